#include "app/MainForm.h"

#include "app/AboutBox.h"
#include "app/ChipSettings.h"
#include "app/Dialogs.h"
#include "app/HintSwitch.h"
#include "app/IniFile.h"
#include "app/ModalRunner.h"
#include "bands/BandList.h"
#include "bands/FormEditBands.h"
#include "chip/ConfigurePage.h"
#include "chip/DdsChip.h"
#include "chip/LptPorts.h"
#include "database/FrequencyDataBase.h"
#include "inputs/EnterComboBox.h"
#include "inputs/PixelFont.h"
#include "inputs/RadioGroup.h"
#include "remote/RemoteControl.h"
#include "tuning/BandControl.h"
#include "tuning/DdsControlPage.h"
#include "tuning/FrequencyEntry.h"
#include "tuning/PreferencesPage.h"
#include "tuning/SweepControl.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(493, 229);
constexpr int TabStripHeight = 18;
const QString Quilmo = QStringLiteral("QUILMO");
const QString Port = QStringLiteral("PORT");

} // namespace

TMainForm::TMainForm(const MainFormContext &context, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      context(context), dialogs(*context.dialogs), numbers(dialogs),
      chip(std::make_unique<TDdsChip>(context.decimalSeparator, context.ports))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("DDS chip controller V1.02"));
    setWindowIconText(Quilmo);
    setFont(pixelFont(QStringLiteral("Arial"), 13));
    setToolTip(QStringLiteral("This page controls the DDS chips operation"));

    // A port problem is shown once the current load has finished, never in the middle of one.
    context.ports->setProblemReport([this](const QString &message) {
        QMetaObject::invokeMethod(
            this, [this, message] { dialogs.showError(message); }, Qt::QueuedConnection);
    });
    applyChipDesign();
    buildMenus();
    buildPages();
    entry = new FrequencyEntry(*chip, numbers, *ddsPage, this);
    sweep = new SweepControl(*chip, numbers, *ddsPage, *preferencesPage, *entry, this);
    band = new BandControl(*chip, dialogs, *ddsPage, *entry, *sweep, this);
    remote = new RemoteControl(*chip, *entry, *sweep, *preferencesPage, dialogs, this);
    chipSettings =
        std::make_unique<ChipSettings>(*chip, numbers, *configurePage->RadioDivMul, *entry);
    bandList = std::make_unique<BandList>(*ddsPage->BandBox, dialogs);
    buildPopupMenu();
    configurePage->linkChip();
    entry->linkChip();
    band->linkChip();
    new HintSwitch(this);
    FormCreate();
    createOtherWindows();
}

// In this order: the about box, the database window, the band editor.
void TMainForm::createOtherWindows()
{
    aboutBox = new TAboutBox(this);
    database = std::make_unique<TFrequencyDataBase>(*chip, numbers, *entry, dialogs, dbPlacement,
                                                    files.DbFileName);
    connect(ddsPage->ButtonDbAdd, &QPushButton::clicked, database.get(),
            &TFrequencyDataBase::ButtonDbAddClick);
    editBands = new TFormEditBands(this);
    database->setHintSource(this);
    editBands->setHintSource(this);
    // Both carry help context 1.
    for (QWidget *window :
         {static_cast<QWidget *>(database.get()), static_cast<QWidget *>(editBands)})
        new QShortcut(QKeySequence(Qt::Key_F1), window, [this] { help.showContext(1); });
}

TMainForm::~TMainForm()
{
    FormDestroy();
    context.ports->setProblemReport({});
}

// The designed values reach the chip through its setters before any control is linked.
void TMainForm::applyChipDesign()
{
    chip->SetQuartz(55000);
    chip->SetDivMul(tDivMul::Divide);
    chip->SetDivider(1);
    chip->SetBits(32);
    chip->SetFrequency1(1);
    chip->SetFrequency0(1);
}

void TMainForm::buildMenus()
{
    struct Entry {
        const char *menu;
        const char *text; // empty: a separator
        const char *name;
        QKeySequence shortcut;
        std::function<void()> handler;
    };
    const Entry entries[] = {
        {"&File", "&Exit", "Exit1", {}, [this] { Exit1Click(); }},
        {"D&ata base", "&Open", "Database1", Qt::Key_F2, [this] { database->Database1Click(); }},
        {"&Help", "&Contents", "Contents1", Qt::Key_F1, [this] { Contents1Click(); }},
        {"&Help", "", "", {}, {}},
        {"&Help", "&About", "About1", {}, [this] { About1Click(); }},
    };
    QMenu *menu = nullptr;
    for (const Entry &entry : entries) {
        if (!menu || menu->title() != QLatin1String(entry.menu))
            menu = menuBar()->addMenu(QString::fromLatin1(entry.menu));
        if (!*entry.text) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QString::fromLatin1(entry.text), this, entry.handler);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setShortcut(entry.shortcut);
    }
}

void TMainForm::buildPages()
{
    auto *client = new QWidget;
    client->setFixedSize(ClientSize);
    auto *layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Notebook1 = new QStackedWidget;
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    ddsPage = new DdsControlPage;
    configurePage = new ConfigurePage(*chip, *context.ports, numbers, dialogs);
    preferencesPage = new PreferencesPage;
    for (QWidget *page : {static_cast<QWidget *>(ddsPage), static_cast<QWidget *>(configurePage),
                          static_cast<QWidget *>(preferencesPage)})
        Notebook1->addWidget(page);
    layout->addWidget(Notebook1);

    TabSet1 = new QTabBar;
    TabSet1->setObjectName(QStringLiteral("TabSet1"));
    TabSet1->setShape(QTabBar::RoundedSouth);
    TabSet1->setFont(pixelFont(QStringLiteral("MS Sans Serif"), 11));
    TabSet1->setToolTip(QStringLiteral("Select a control page"));
    TabSet1->setFixedHeight(TabStripHeight);
    TabSet1->setExpanding(false);
    TabSet1->setDrawBase(false);
    for (const char *tab : {"DDS-Control", "Configure", "Preferences"})
        TabSet1->addTab(QString::fromLatin1(tab));
    layout->addWidget(TabSet1);

    setCentralWidget(client);
    this->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::buildPopupMenu()
{
    PopupMenuMain = new QMenu(this);
    PopupMenuMain->setObjectName(QStringLiteral("PopupMenuMain"));
    PopupMenuMain->setToolTipsVisible(true);
    PopupMenuHints =
        PopupMenuMain->addAction(QStringLiteral("Show hints"), this, &TMainForm::Hints);
    PopupMenuHints->setObjectName(QStringLiteral("PopupMenuHints"));
    PopupMenuHints->setCheckable(true);
    PopupMenuHints->setChecked(true);
    QAction *editBandsEntry =
        PopupMenuMain->addAction(QStringLiteral("Edit bands"), this, &TMainForm::EditBandClick);
    editBandsEntry->setObjectName(QStringLiteral("Editbands1"));
    editBandsEntry->setToolTip(QStringLiteral("Edit frequency band list"));

    // No control has a popup menu of its own: a right click anywhere opens this one.
    for (QWidget *control : findChildren<QWidget *>())
        control->setContextMenuPolicy(Qt::NoContextMenu);
}

void TMainForm::FormCreate()
{
    sweep->Sweeping = false;
    configurePage->addPortEntries();
    TabSet1->setCurrentIndex(DdsControl);
    Notebook1->setCurrentIndex(DdsControl);
    connect(TabSet1, &QTabBar::currentChanged, this, &TMainForm::TabSet1Click);

    // Once more through the setters, so that the linked controls show the configuration.
    chip->SetQuartz(chip->Quartz());
    chip->SetDivider(chip->Divider());
    chip->SetBits(chip->Bits());
    chip->SetDivMul(chip->DivMul());

    files = FileNames::forExecutable(context.executablePath);
    help.setHelpFile(files.HelpFileName);

    QString error;
    std::optional<IniFile> ini = IniFile::load(files.IniFileName, &error);
    if (!ini) {
        dialogs.showError(QStringLiteral("The settings file %1 cannot be read: %2.\nQUILMO starts "
                                         "with its default settings and leaves that file alone.")
                              .arg(files.IniFileName, error));
        ini.emplace(files.IniFileName);
    }
    readSettings(*ini);
}

void TMainForm::readSettings(const IniFile &ini)
{
    readPortAndPosition(ini);
    dbPlacement.read(ini);
    bandList->load(files.BandFileName);
    chipSettings->read(ini);
    PopupMenuHints->setChecked(ini.readBool(Quilmo, QStringLiteral("showhint"), true));
    setShowHint(PopupMenuHints->isChecked());
    sweep->readSettings(ini);
    remote->readSettings(ini);
}

void TMainForm::readPortAndPosition(const IniFile &ini)
{
    for (int port = 1; port <= LptPorts::Count; ++port) {
        context.ports->setDeviceName(port, ini.readString(Port, QStringLiteral("LPT%1").arg(port),
                                                          LptPorts::defaultDeviceName(port)));
    }
    // A negative entry has no meaning; it is read as LPT1 like a missing one.
    const int portEntry = std::max<int>(ini.readInteger(Quilmo, QStringLiteral("lptport"), 0), 0);
    configurePage->RadioGroupLPT->SetItemIndex(portEntry);
    chip->SetLptPort(configurePage->RadioGroupLPT->ItemIndex() + 1);

    const int left = ini.readInteger(Quilmo, QStringLiteral("mainLeft"), -1);
    const int top = ini.readInteger(Quilmo, QStringLiteral("mainTop"), -1);
    centreWhenShown = left == -1 || top == -1;
    if (!centreWhenShown)
        move(left, top);
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    dbPlacement.DbVisible = database->isVisible();
    database->FormCloseQuery(canClose);
}

void TMainForm::FormDestroy()
{
    // Opened anew, so that what the user changed in the file meanwhile stays.
    QString error;
    std::optional<IniFile> ini = IniFile::load(files.IniFileName, &error);
    if (ini) {
        writeSettings(*ini);
        if (!ini->save(&error))
            ini.reset();
    }
    if (!ini) {
        dialogs.showError(QStringLiteral("The settings could not be saved to %1: %2.")
                              .arg(files.IniFileName, error));
    }
    bandList->save();
    help.quit();
}

void TMainForm::writeSettings(IniFile &ini) const
{
    writePortAndPosition(ini);
    dbPlacement.write(ini);
    sweep->writeStepBox(ini);
    chipSettings->write(ini);
    sweep->writePreferences(ini);
    ini.writeBool(Quilmo, QStringLiteral("showhint"), PopupMenuHints->isChecked());
    for (int port = 1; port <= LptPorts::Count; ++port)
        ini.writeString(Port, QStringLiteral("LPT%1").arg(port), context.ports->deviceName(port));
    remote->writeSettings(ini);
}

void TMainForm::writePortAndPosition(IniFile &ini) const
{
    ini.writeString(Quilmo, QStringLiteral("IniFile"), files.IniFileName);
    ini.writeString(Quilmo, QStringLiteral("DbFile"), files.DbFileName);
    ini.writeString(Quilmo, QStringLiteral("BandFile"), files.BandFileName);
    ini.writeString(Quilmo, QStringLiteral("HelpFile"), files.HelpFileName);
    ini.writeInteger(Quilmo, QStringLiteral("LptPort"), configurePage->RadioGroupLPT->ItemIndex());
    ini.writeInteger(Quilmo, QStringLiteral("mainLeft"), x());
    ini.writeInteger(Quilmo, QStringLiteral("mainTop"), y());
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::TabSet1Click()
{
    const int oldPage = Notebook1->currentIndex();
    const int newPage = TabSet1->currentIndex();
    if (oldPage != Configure && newPage == Configure)
        configurePage->takeSnapshot();
    if (oldPage == Configure && newPage != Configure)
        configurePage->restoreSnapshot();
    Notebook1->setCurrentIndex(newPage);
}

void TMainForm::EditBandClick()
{
    editBands->setBands(bandList->bands());
    if (context.modal->run(*editBands) == QDialog::Accepted)
        bandList->replace(editBands->bands());
}

void TMainForm::Hints()
{
    setShowHint(!ShowHint());
    PopupMenuHints->setChecked(ShowHint());
}

bool TMainForm::ShowHint() const
{
    return HintSwitch::shown(this);
}

void TMainForm::setShowHint(bool shown)
{
    HintSwitch::setShown(this, shown);
}

void TMainForm::About1Click()
{
    context.modal->run(*aboutBox);
}

void TMainForm::Contents1Click()
{
    help.showContents();
}

void TMainForm::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenuMain->popup(event->globalPos());
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    database->hide(); // the program ends with its main window
    event->accept();
}

void TMainForm::showEvent(QShowEvent *event)
{
    if (centreWhenShown && screen()) {
        centreWhenShown = false;
        QRect frame = frameGeometry();
        frame.moveCenter(screen()->availableGeometry().center());
        move(frame.topLeft());
    }
    QMainWindow::showEvent(event);
}

#include "app/MainForm.h"

#include "app/Dialogs.h"
#include "chip/ConfigurePage.h"
#include "chip/DdsChip.h"
#include "chip/LptPorts.h"
#include "inputs/RadioGroup.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(493, 229);
constexpr int TabStripHeight = 18;

QFont pixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

QFrame *panel(const QString &name, const QString &hint)
{
    auto *frame = new QFrame;
    frame->setObjectName(name);
    frame->setToolTip(hint);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

} // namespace

TMainForm::TMainForm(const MainFormContext &context, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      context(context), numbers(*context.dialogs),
      chip(std::make_unique<TDdsChip>(context.decimalSeparator, context.ports))
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("DDS chip controller V1.02"));
    setWindowIconText(QStringLiteral("QUILMO"));
    setFont(pixelFont(QStringLiteral("Arial"), 13));
    setToolTip(QStringLiteral("This page controls the DDS chips operation"));

    applyChipDesign();
    buildMenus();
    buildPages();
    configurePage->linkChip();
    FormCreate();
}

TMainForm::~TMainForm()
{
    FormDestroy();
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
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Exit"), this, &TMainForm::Exit1Click)
        ->setObjectName(QStringLiteral("Exit1"));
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
    configurePage = new ConfigurePage(*chip, *context.ports, numbers, *context.dialogs);
    Notebook1->addWidget(panel(QStringLiteral("MainPanel"),
                               QStringLiteral("This page controls the DDS chips operation")));
    Notebook1->addWidget(configurePage);
    Notebook1->addWidget(
        panel(QStringLiteral("Panel2"), QStringLiteral("Enter your persolally preferences")));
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

void TMainForm::FormCreate()
{
    Sweeping = false;
    configurePage->addPortEntries();
    TabSet1->setCurrentIndex(DdsControlPage);
    Notebook1->setCurrentIndex(DdsControlPage);
    connect(TabSet1, &QTabBar::currentChanged, this, &TMainForm::TabSet1Click);

    // Once more through the setters, so that the linked controls show the configuration.
    chip->SetQuartz(chip->Quartz());
    chip->SetDivider(chip->Divider());
    chip->SetBits(chip->Bits());
    chip->SetDivMul(chip->DivMul());

    files = FileNames::forExecutable(context.executablePath);

    configurePage->RadioGroupLPT->SetItemIndex(0);
    chip->SetLptPort(configurePage->RadioGroupLPT->ItemIndex() + 1);
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    canClose = true;
}

void TMainForm::FormDestroy() {}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::TabSet1Click()
{
    const int oldPage = Notebook1->currentIndex();
    const int newPage = TabSet1->currentIndex();
    if (oldPage != ConfigurationPage && newPage == ConfigurationPage)
        configurePage->takeSnapshot();
    if (oldPage == ConfigurationPage && newPage != ConfigurationPage)
        configurePage->restoreSnapshot();
    Notebook1->setCurrentIndex(newPage);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

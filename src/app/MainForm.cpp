// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "app/ChipSettings.h"
#include "app/FrameSettings.h"
#include "app/LanguageSettings.h"
#include "core/Dialogs.h"
#include "core/Version.h"
#include "core/bands/BandList.h"
#include "core/chip/DdsChip.h"
#include "core/chip/TransmitBound.h"
#include "core/files/IniFile.h"
#include "core/ports/PortDevices.h"
#include "gui/bands/FormEditBands.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/database/FrequencyDataBase.h"
#include "gui/inputs/AccessibleFactory.h"
#include "gui/inputs/AltChordGuard.h"
#include "gui/inputs/AltTypingGuard.h"
#include "gui/inputs/PixelFont.h"
#include "gui/inputs/PressGuard.h"
#include "gui/inputs/SelectOnFocus.h"
#include "gui/remote/RemoteControl.h"
#include "gui/shell/AboutBox.h"
#include "gui/shell/HintSwitch.h"
#include "gui/shell/MenuTable.h"
#include "gui/shell/ModalRunner.h"
#include "gui/shell/PageBook.h"
#include "gui/shell/WindowPlacement.h"
#include "gui/tuning/BandControl.h"
#include "gui/tuning/DdsControlPage.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/PreferencesPage.h"
#include "gui/tuning/SweepControl.h"
#include "gui/tuning/TuningAnnouncer.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLayout>
#include <QMenuBar>
#include <QShortcut>

namespace {

const QString Quilmo = QStringLiteral("QUILMO");

// One failure line in the form "what to path: reason".
QString notWritten(const QString &what, const QString &path, const QString &reason)
{
    return TMainForm::tr("%1 to %2: %3").arg(what, path, reason);
}

// Gathers every failure line into a single text, one per line, so the whole end of the run needs
// only one message.
QString notWrittenMessage(const QStringList &failures)
{
    return TMainForm::tr("QUILMO could not save everything at its end:\n%1\nThese files keep "
                         "what they held before.")
        .arg(failures.join(u'\n'));
}

} // namespace

// The order of the steps below matters. The chip exists before the pages that show it. The pages
// exist before the controls built on them. Every control exists before linkChip, and the settings
// are read in FormCreate before the announcer starts listening.
TMainForm::TMainForm(const MainFormContext &context, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      m_context(context), m_dialogs(*m_context.dialogs), m_numbers(m_dialogs),
      m_chip(new TDdsChip(m_context.decimalSeparator, m_context.ports, this))
{
    installAccessibleFactory(); // before any control of the windows is made
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(tr("DDS chip controller V%1").arg(QLatin1String(QuilmoVersion)));
    setWindowIconText(Quilmo);
    setFont(pixelFont(QStringLiteral("Arial"), 13));
    setToolTip(tr("This page controls the DDS chips operation"));

    // A port problem or a load the chip refused is shown once the current load has finished,
    // never in the middle of one.
    m_context.ports->setProblemReport([this](const QString &message) {
        // The message is captured by value, because the queued call runs after the report has
        // returned.
        QMetaObject::invokeMethod(
            this, [this, message] { m_dialogs.showError(message); }, Qt::QueuedConnection);
    });
    // Queued like the port report, so a refusal raised inside a load is shown after that load has
    // finished.
    connect(
        m_chip, &TDdsChip::loadRefused, this,
        [this](const QString &why) { m_dialogs.showError(why); }, Qt::QueuedConnection);
    applyChipDesign();
    buildMenus();
    buildPages();
    // Needs m_ddsPage, which buildPages has just made.
    m_entry = new FrequencyEntry(*m_chip, m_numbers, m_dialogs, *m_ddsPage, this);
    m_sweep = new SweepControl(*m_chip, m_numbers, *m_ddsPage, *m_preferencesPage, *m_entry, this);
    m_bandList = new BandList(m_dialogs, this);
    m_band = new BandControl(*m_chip, m_dialogs, *m_bandList, *m_ddsPage, *m_entry, *m_sweep, this);
    m_remote = new RemoteControl(*m_chip, *m_bandList, *m_preferencesPage, m_dialogs, this);
    // Whoever must end a running sweep says so; the sweep stops it.
    connect(m_entry, &FrequencyEntry::StopSweep, m_sweep, &SweepControl::StopSweep);
    connect(m_remote, &RemoteControl::StopSweep, m_sweep, &SweepControl::StopSweep);
    // Made before m_chipSettings, which keeps a reference to it.
    m_transmitBound = new TransmitBound(*m_chip, m_dialogs, this);
    connect(m_chip, &TDdsChip::transmittingChanged, m_ddsPage, &DdsControlPage::showTransmitting);
    m_chipSettings =
        std::make_unique<ChipSettings>(*m_chip, *m_configurePage, m_dialogs, *m_transmitBound);
    // Must precede FrameSettings, which dereferences m_showHintsEntry; that entry is created here.
    buildPopupMenu();
    m_frameSettings = std::make_unique<FrameSettings>(*this, *m_chip, *m_context.ports,
                                                      *m_configurePage, *m_showHintsEntry);
    m_configurePage->linkChip();
    m_entry->linkChip();
    m_band->linkChip();
    new HintSwitch(this);
    new PressGuard(this);
    new AltTypingGuard(this);
    new AltChordGuard(this);
    new SelectOnFocus(this);
    FormCreate();
    // Must follow FormCreate: the database window is built on m_files.DbFileName and
    // m_dbPlacement, which FormCreate sets and reads.
    createOtherWindows();
    // Listening from here on: what the start restored is no change to speak.
    m_announcer = new TuningAnnouncer(*m_chip, *m_sweep, *this, this);
    // F3 speaks the frequencies from the main window and from the database window alike;
    // m_database exists only after createOtherWindows.
    for (QWidget *window : {static_cast<QWidget *>(this), static_cast<QWidget *>(m_database.get())})
        new QShortcut(QKeySequence(Qt::Key_F3), window, [this] { m_announcer->sayFrequencies(); });
}

// In this order: the about box, the database window, the band editor.
void TMainForm::createOtherWindows()
{
    m_aboutBox = new TAboutBox(this);
    m_database = std::make_unique<TFrequencyDataBase>(*m_chip, m_numbers, *m_entry, m_dialogs,
                                                      m_dbPlacement, m_files.DbFileName);
    connect(m_ddsPage, &DdsControlPage::storeClicked, m_database.get(),
            &TFrequencyDataBase::ButtonDbAddClick);
    m_editBands = new TFormEditBands(this);
    m_database->setHintSource(this);
    m_editBands->setHintSource(this);
    // Both carry help context 1.
    for (QWidget *window :
         {static_cast<QWidget *>(m_database.get()), static_cast<QWidget *>(m_editBands)})
        new QShortcut(QKeySequence(Qt::Key_F1), window, [this] { m_help.showContext(1); });
}

TMainForm::~TMainForm()
{
    // Clearing the report afterwards stops the ports from queuing calls into a window that is
    // being destroyed.
    FormDestroy();
    m_context.ports->setProblemReport({});
}

// The chip's designed clock, and both frequencies at 1 kHz, reach the chip through its setters
// before any control is linked.
void TMainForm::applyChipDesign()
{
    // Each value is fed back through its own setter, unchanged, so the chip applies it.
    m_chip->SetQuartz(m_chip->Quartz());
    m_chip->SetDivMul(m_chip->DivMul());
    m_chip->SetDivider(m_chip->Divider());
    m_chip->SetBits(m_chip->Bits());
    m_chip->SetFrequency1(1);
    m_chip->SetFrequency0(1);
}

void TMainForm::buildMenus()
{
    const char *file = QT_TR_NOOP("&File");
    const char *database = QT_TR_NOOP("D&ata base");
    const char *help = QT_TR_NOOP("&Help");
    addMenus(
        *menuBar(), *this,
        {{file, QT_TR_NOOP("&Exit"), "Exit1", {}, [this] { Exit1Click(); }},
         {database, QT_TR_NOOP("&Open"), "Database1", Qt::Key_F2,
          [this] { m_database->Database1Click(); }},
         {database, QT_TR_NOOP("&Import…"), "Import1", {}, [this] { m_database->ImportClick(); }},
         {database, QT_TR_NOOP("&Export…"), "Export1", {}, [this] { m_database->ExportClick(); }},
         {help, QT_TR_NOOP("&Contents"), "Contents1", Qt::Key_F1, [this] { Contents1Click(); }},
         {help, "", "", {}, {}},
         {help, QT_TR_NOOP("&About"), "About1", {}, [this] { About1Click(); }}});
}

void TMainForm::buildPages()
{
    m_ddsPage = new DdsControlPage(m_context.decimalSeparator);
    m_configurePage =
        new ConfigurePage(*m_chip, *m_context.ports, m_numbers, m_dialogs, *m_context.modal);
    m_preferencesPage = new PreferencesPage(m_context.decimalSeparator);
    m_pages = new PageBook(m_ddsPage, m_configurePage, m_preferencesPage);
    setCentralWidget(m_pages);
    // The window takes its size from the layout and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TMainForm::buildPopupMenu()
{
    m_popupMenu = new QMenu(this);
    m_popupMenu->setObjectName(QStringLiteral("PopupMenuMain"));
    m_popupMenu->setToolTipsVisible(true);
    m_showHintsEntry = m_popupMenu->addAction(tr("Show hints"), this, &TMainForm::Hints);
    m_showHintsEntry->setObjectName(QStringLiteral("PopupMenuHints"));
    m_showHintsEntry->setCheckable(true);
    m_showHintsEntry->setChecked(true);
    QAction *editBandsEntry =
        m_popupMenu->addAction(tr("Edit bands"), this, &TMainForm::EditBandClick);
    editBandsEntry->setObjectName(QStringLiteral("Editbands1"));
    editBandsEntry->setToolTip(tr("Edit frequency band list"));

    // No control has a popup menu of its own: a right click anywhere opens this one.
    for (QWidget *control : findChildren<QWidget *>())
        control->setContextMenuPolicy(Qt::NoContextMenu);
}

void TMainForm::FormCreate()
{
    // The order matters: sweep state is cleared and port entries are added before the first page
    // shows.
    m_sweep->clearSweeping();
    m_configurePage->addPortEntries();
    m_pages->selectFirstPage();

    // Once more through the setters, so that the linked controls show the configuration.
    m_chip->SetQuartz(m_chip->Quartz());
    m_chip->SetDivider(m_chip->Divider());
    m_chip->SetBits(m_chip->Bits());
    m_chip->SetDivMul(m_chip->DivMul());

    // Paths follow the executable. The help file follows the language chosen at the start, not the
    // one in the settings file.
    m_files = FileNames::forExecutable(m_context.executablePath);
    m_help.setHelpFile(FileNames::helpFileIn(m_files.HelpFileName, m_context.language));

    QString error;
    std::optional<IniFile> ini = IniFile::load(m_files.IniFileName, &error);
    // On a read failure the settings are read from an IniFile built on the name alone. writeFiles
    // loads the file again at the end, so a file that still cannot be read is reported, not
    // overwritten.
    if (!ini) {
        m_dialogs.showError(tr("The settings file %1 cannot be read: %2.\nQUILMO starts "
                               "with its default settings and leaves that file alone.")
                                .arg(m_files.IniFileName, error));
        ini.emplace(m_files.IniFileName);
    }
    readSettings(*ini);
}

void TMainForm::readSettings(const IniFile &ini)
{
    // The returned flag is used by showEvent to centre the window once.
    m_centreWhenShown = m_frameSettings->readPortAndPosition(ini);
    m_dbPlacement.read(ini);
    m_bandList->load(m_files.BandFileName);
    // This may show dialogs: a wrong model, a bad number, an uncarried keying line.
    m_chipSettings->read(ini);
    m_frameSettings->readHints(ini);
    m_sweep->readSettings(ini);
    m_remote->readSettings(ini);
    readLanguage(ini, *m_preferencesPage);
}

void TMainForm::FormCloseQuery(bool &canClose)
{
    // Records whether the database window was open, for its placement, before the database may
    // refuse the close by clearing canClose.
    m_dbPlacement.DbVisible = m_database->isVisible();
    m_database->FormCloseQuery(canClose);
}

// Receive before anything else, and for good: the end of the program must never leave the
// transmitter on, nor let a client key it again while a message waits.
void TMainForm::FormDestroy()
{
    // The transmitter goes off and the remote clients are shut out first, even if files are
    // written later.
    m_chip->closeTransmitter();
    m_remote->shutDown();
    // Skipped when writeFiles has already run, for example after endBySignal.
    if (!m_filesWritten) {
        // One message for the whole end, however many files the disk refused.
        if (const QStringList failures = writeFiles(); !failures.isEmpty())
            m_dialogs.showError(notWrittenMessage(failures));
    }
    m_help.quit();
}

// Follows the same order as FormDestroy. Where FormDestroy would rely on the close query, unsaved
// database entries are kept without asking, and failures go to the warning output.
void TMainForm::endBySignal()
{
    m_chip->closeTransmitter();
    m_remote->shutDown();
    if (m_filesWritten)
        return;
    QStringList failures;
    QString error;
    // No close query runs on this path, so the database window's visibility is recorded here.
    m_dbPlacement.DbVisible = m_database->isVisible();
    if (!m_database->keepUnsaved(&error))
        failures << notWritten(tr("the unsaved data base entries"), m_database->unsavedFileName(),
                               error);
    failures << writeFiles();
    if (!failures.isEmpty())
        qWarning("%s", qPrintable(notWrittenMessage(failures)));
}

QStringList TMainForm::writeFiles()
{
    // Set before anything is tried, so the files are written at most once per run, even when this
    // attempt fails.
    m_filesWritten = true;
    QStringList failures;
    // Opened anew, so that what the user changed in the file meanwhile stays.
    QString error;
    std::optional<IniFile> ini = IniFile::load(m_files.IniFileName, &error);
    if (ini) {
        writeSettings(*ini);
        // A failed save drops ini, so the check below reports a failed load and a failed save
        // alike, each with its own error text.
        if (!ini->save(&error))
            ini.reset();
    }
    if (!ini)
        failures << notWritten(tr("the settings"), m_files.IniFileName, error);
    // The bands are saved whatever happened to the settings file.
    if (!m_bandList->save(&error))
        failures << notWritten(tr("the bands"), m_files.BandFileName, error);
    return failures;
}

// In the order of the rows of the settings table (core/files/SettingsTable.h).
void TMainForm::writeSettings(IniFile &ini) const
{
    m_frameSettings->writePathsPortAndPosition(ini, m_files);
    m_dbPlacement.write(ini);
    m_sweep->writeStepBox(ini);
    m_chipSettings->write(ini);
    m_sweep->writePreferences(ini);
    m_frameSettings->writeHints(ini);
    writeLanguage(ini, *m_preferencesPage);
    m_frameSettings->writeDevices(ini);
    m_remote->writeSettings(ini);
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::EditBandClick()
{
    // The editor works on a copy; the list is replaced only when the dialog is accepted.
    m_editBands->setBands(m_bandList->bands());
    if (m_context.modal->run(*m_editBands) == QDialog::Accepted)
        m_bandList->replace(m_editBands->bands());
}

void TMainForm::Hints()
{
    // The window's state is toggled first; the check mark then follows it, not the other way
    // round.
    HintSwitch::setShown(this, !showsHints());
    m_showHintsEntry->setChecked(showsHints());
}

bool TMainForm::showsHints() const
{
    return HintSwitch::shown(this);
}

void TMainForm::About1Click()
{
    m_context.modal->run(*m_aboutBox);
}

void TMainForm::Contents1Click()
{
    m_help.showContents();
}

void TMainForm::contextMenuEvent(QContextMenuEvent *event)
{
    m_popupMenu->popup(event->globalPos());
}

// The transmitter goes off before anything is asked, and stays off while it is.
void TMainForm::closeEvent(QCloseEvent *event)
{
    m_chip->closeTransmitter();
    bool canClose = true;
    FormCloseQuery(canClose);
    // A signal meanwhile has ended the program for good.
    if (!canClose && !m_filesWritten) {
        m_chip->reopenTransmitter();
        event->ignore();
        return;
    }
    m_database->hide(); // the program ends with its main window
    event->accept();
}

void TMainForm::showEvent(QShowEvent *event)
{
    // Centred at the first show only, and only when no position was stored.
    if (m_centreWhenShown) {
        m_centreWhenShown = false;
        centreOnScreen(*this);
    }
    QMainWindow::showEvent(event);
    // Asked where the user works, once the window is there.
    if (!m_unsavedOffered) {
        m_unsavedOffered = true;
        // Queued, so the database's question comes after the main window has appeared.
        QMetaObject::invokeMethod(
            m_database.get(), [this] { m_database->offerUnsaved(); }, Qt::QueuedConnection);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/database/DatabasePlacement.h"
#include "core/files/FileNames.h"
#include "core/language/Languages.h"
#include "core/tuning/NumberConverter.h"
#include "gui/shell/HelpViewer.h"

#include <QMainWindow>

#include <memory>

class BandControl;
class HintSwitch;
class QAction;
class TAboutBox;
class BandList;
class ChipSettings;
class ConfigurePage;
class FrameSettings;
class DdsControlPage;
class Dialogs;
class FrequencyEntry;
class IniFile;
class PortDevices;
class ModalRunner;
class QMenu;
class PageBook;
class PreferencesPage;
class RemoteControl;
class SweepControl;
class TDdsChip;
class TFrequencyDataBase;
class TFormEditBands;
class TransmitBound;
class TuningAnnouncer;

// What the main window is built on; tests hand in fakes and a temporary executable path.
struct MainFormContext {
    QString executablePath;
    Dialogs *dialogs = nullptr;
    PortDevices *ports = nullptr;
    ModalRunner *modal = nullptr;
    QChar decimalSeparator = QLatin1Char(',');
    // The language the texts were translated into at the start; the help follows it.
    QString language = SourceLanguage;
};

// The main window: its chip, its pages, its menus, and the order of start-up and shutdown.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(const MainFormContext &context, QWidget *parent = nullptr);
    ~TMainForm() override;

    bool showsHints() const;

    void FormCreate();
    void FormCloseQuery(bool &canClose);
    void FormDestroy();
    // The end of the run by a signal from the system, which cannot wait for an answer: writes
    // what the end of a run writes, asks nothing and shows no message (the reasons of files not
    // written go to the error output). Unsaved database entries are kept for the next start.
    void endBySignal();
    void Exit1Click();
    void EditBandClick();
    void Hints();
    void About1Click();
    void Contents1Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyChipDesign();
    void buildMenus();
    void buildPages();
    void buildPopupMenu();
    void createOtherWindows();
    void readSettings(const IniFile &ini);
    void writeSettings(IniFile &ini) const;
    // Writes the settings and the bands; returns one line for each file not written.
    QStringList writeFiles();

    MainFormContext m_context;
    Dialogs &m_dialogs;
    NumberConverter m_numbers;
    TDdsChip *m_chip; // a component of the window, as its pages are
    FileNames m_files;
    bool m_centreWhenShown = true;
    bool m_unsavedOffered = false;
    bool m_filesWritten = false;

    PageBook *m_pages = nullptr;
    DdsControlPage *m_ddsPage = nullptr;
    ConfigurePage *m_configurePage = nullptr;
    PreferencesPage *m_preferencesPage = nullptr;
    FrequencyEntry *m_entry = nullptr;
    SweepControl *m_sweep = nullptr;
    BandControl *m_band = nullptr;
    RemoteControl *m_remote = nullptr;
    TransmitBound *m_transmitBound = nullptr;
    TuningAnnouncer *m_announcer = nullptr;
    std::unique_ptr<ChipSettings> m_chipSettings;
    std::unique_ptr<FrameSettings> m_frameSettings;
    BandList *m_bandList = nullptr;
    QMenu *m_popupMenu = nullptr;
    QAction *m_showHintsEntry = nullptr;
    HelpViewer m_help;
    TAboutBox *m_aboutBox = nullptr;
    DatabasePlacement m_dbPlacement;
    // A window of its own beside the main window, not one kept above it.
    std::unique_ptr<TFrequencyDataBase> m_database;
    TFormEditBands *m_editBands = nullptr;
};

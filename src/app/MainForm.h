#pragma once

#include "app/FileNames.h"
#include "tuning/NumberConverter.h"

#include <QMainWindow>

#include <memory>

class ConfigurePage;
class Dialogs;
class LptPorts;
class QStackedWidget;
class QTabBar;
class TDdsChip;

// What the main window is built on; tests hand in fakes and a temporary executable path.
struct MainFormContext {
    QString executablePath;
    Dialogs *dialogs = nullptr;
    LptPorts *ports = nullptr;
    QChar decimalSeparator = QLatin1Char(',');
};

// The main window: its chip, its pages, its menus, and the order of start-up and shutdown.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    enum Page { DdsControlPage = 0, ConfigurationPage = 1, PreferencesPage = 2 };

    explicit TMainForm(const MainFormContext &context, QWidget *parent = nullptr);
    ~TMainForm() override;

    TDdsChip &DdsChip() { return *chip; }
    const FileNames &Files() const { return files; }
    const NumberConverter &Numbers() const { return numbers; }

    void FormCreate();
    void FormCloseQuery(bool &canClose);
    void FormDestroy();
    void Exit1Click();
    void TabSet1Click();

    bool Sweeping = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void applyChipDesign();
    void buildMenus();
    void buildPages();

    MainFormContext context;
    NumberConverter numbers;
    std::unique_ptr<TDdsChip> chip;
    FileNames files;

    QTabBar *TabSet1 = nullptr;
    QStackedWidget *Notebook1 = nullptr;
    ConfigurePage *configurePage = nullptr;
};

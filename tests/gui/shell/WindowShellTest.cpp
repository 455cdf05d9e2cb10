// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "gui/bands/FormEditBands.h"
#include "gui/database/FrequencyDataBase.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/AboutBox.h"
#include "gui/shell/FileChoiceDialog.h"
#include "gui/shell/HelpViewer.h"
#include "gui/shell/HintSwitch.h"
#include "gui/shell/QtDialogs.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>

// The frame of the main window: hints, popup menu, help and about box.
class WindowShellTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showHintsSwitchesAndSurvivesARestart();
    void otherWindowsTakeOverTheHintSettingWhenActivated();
    void hintsShowOnlyWhileSwitchedOn();
    void rightClickAnywhereOpensThePopupMenu_data();
    void rightClickAnywhereOpensThePopupMenu();
    void f1ShowsTheContentsAndTheOtherWindowsContextOne();
    void missingHelpFileIsReportedByTheViewer();
    void helpWindowClosesWithTheProgram();
    void programEndsWithItsMainWindowWhateverElseIsOpen();
    void aboutBoxIsShownModally();
    void saveChoiceAddsTheFormatsExtension_data();
    void saveChoiceAddsTheFormatsExtension();
    void fileDialogsTellTypesByNameWithoutReadingFiles();

private:
    QMenu *popup() { return f->form->findChild<QMenu *>("PopupMenuMain"); }
    QAction *hintsEntry() { return f->find<QAction>("PopupMenuHints"); }
    void clickShowHints() { QVERIFY(f->chooseFromPopupMenu("PopupMenuHints")); }
    void writeHelp()
    {
        QByteArray text = "<html><body><h1>Top</h1>";
        for (int i = 0; i < 200; ++i)
            text += "<p>filler line</p>";
        text += "<h2><a name=\"context-1\"></a>The main window</h2><p>topic</p>";
        for (int i = 0; i < 200; ++i)
            text += "<p>more</p>";
        f->writeFile(".HLP", text + "</body></html>");
    }

    std::unique_ptr<MainFormFixture> f;
};

void WindowShellTest::init()
{
    f = std::make_unique<MainFormFixture>();
}

void WindowShellTest::cleanup()
{
    f.reset();
}

void WindowShellTest::showHintsSwitchesAndSurvivesARestart()
{
    f->start();
    f->showActive();
    QVERIFY(f->form->showsHints());
    QVERIFY(hintsEntry()->isChecked());
    clickShowHints();
    QVERIFY(!f->form->showsHints());
    QVERIFY(!hintsEntry()->isChecked());
    clickShowHints();
    QVERIFY(f->form->showsHints());
    QVERIFY(hintsEntry()->isChecked());

    clickShowHints();
    f->restart();
    QVERIFY(!f->form->showsHints());
    QVERIFY(!hintsEntry()->isChecked());
    f->stop();
    QVERIFY(f->readFile(".INI").contains("\nshowhint=0\n"));
}

void WindowShellTest::otherWindowsTakeOverTheHintSettingWhenActivated()
{
    f->start();
    f->showActive();
    clickShowHints();
    TFrequencyDataBase &database = f->database();
    TFormEditBands &editor = f->bandEditor();
    QVERIFY(HintSwitch::shown(&database));
    database.show();
    QApplication::setActiveWindow(&database);
    QTRY_VERIFY(!HintSwitch::shown(&database));
    editor.FormActivate();
    QVERIFY(!HintSwitch::shown(&editor));
}

void WindowShellTest::hintsShowOnlyWhileSwitchedOn()
{
    f->start();
    f->showActive();
    auto *freq1 = f->find<TEnterEdit>("Freq1");
    auto askForHint = [&] {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), freq1->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(freq1, &event);
    };
    askForHint();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString("Receiver frequency"));
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    clickShowHints();
    askForHint();
    QTest::qWait(50);
    QVERIFY(!QToolTip::isVisible());
}

void WindowShellTest::rightClickAnywhereOpensThePopupMenu_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("slider") << "FreqScrollBar";
    QTest::newRow("panel") << "MainPanel";
    QTest::newRow("edit field") << "Freq1";
    QTest::newRow("band box") << "BandBox";
    QTest::newRow("sweep button") << "SpeedButtonUp";
}

void WindowShellTest::rightClickAnywhereOpensThePopupMenu()
{
    QFETCH(QString, control);
    f->start();
    f->showActive();
    auto *widget = f->find<QWidget>(control);
    const QPoint at = widget->mapTo(f->form.get(), QPoint(3, 3));
    const QWidget *hit = f->form->childAt(at);
    QVERIFY(hit == widget || widget->isAncestorOf(hit));
    QCOMPARE(f->rightClick(at), popup());
    QStringList entries;
    for (QAction *action : popup()->actions())
        entries << action->text();
    QCOMPARE(entries, QStringList({"Show hints", "Edit bands"}));
    const QMenu *other = nullptr;
    for (QMenu *menu : f->form->findChildren<QMenu *>()) {
        if (menu != popup() && menu->isVisible())
            other = menu;
    }
    QVERIFY(!other);
    popup()->hide();
}

void WindowShellTest::f1ShowsTheContentsAndTheOtherWindowsContextOne()
{
    writeHelp();
    f->start();
    f->showActive();
    QTest::keyClick(f->find<TEnterEdit>("Freq1"), Qt::Key_F1);
    QTextBrowser *browser = f->helpWindow();
    QVERIFY(browser && browser->isVisible());
    QVERIFY(browser->toPlainText().startsWith("Top"));
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    QVERIFY(f->dialogs.errors.isEmpty());

    TFrequencyDataBase &database = f->database();
    database.show();
    QApplication::setActiveWindow(&database);
    QVERIFY(QTest::qWaitForWindowActive(&database));
    QTest::keyClick(&database, Qt::Key_F1);
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
}

void WindowShellTest::missingHelpFileIsReportedByTheViewer()
{
    f->start();
    f->showActive();
    QVERIFY(f->chooseFromMenuBar(Qt::Key_H, Qt::Key_C));
    QTextBrowser *browser = f->helpWindow();
    QVERIFY(browser);
    QVERIFY(
        browser->toPlainText().contains("The help file " + f->path(".HLP") + " cannot be opened"));
    QVERIFY(f->dialogs.errors.isEmpty());
}

void WindowShellTest::helpWindowClosesWithTheProgram()
{
    writeHelp();
    f->start();
    f->showActive();
    QTest::keyClick(f->form.get(), Qt::Key_F1);
    QPointer<QTextBrowser> browser = f->helpWindow();
    QVERIFY(browser);
    f->stop();
    QVERIFY(!browser);
}

void WindowShellTest::programEndsWithItsMainWindowWhateverElseIsOpen()
{
    writeHelp();
    f->start();
    f->showActive();
    auto *freq1 = f->find<TEnterEdit>("Freq1");
    QTest::keyClick(freq1, Qt::Key_F2);
    QTest::keyClick(freq1, Qt::Key_F1);
    QVERIFY(f->database().isVisible());
    QVERIFY(f->helpWindow()->isVisible());

    // File > Exit from the keyboard, once the event loop runs.
    QTimer::singleShot(0, f->form.get(), [this] {
        QApplication::setActiveWindow(f->form.get());
        QVERIFY(f->chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    });
    bool stillRunning = false;
    QTimer::singleShot(5000, qApp, [&stillRunning] {
        stillRunning = true;
        QApplication::quit();
    });
    QApplication::exec();
    QVERIFY(!stillRunning);
    QVERIFY(!f->form->isVisible());
}

void WindowShellTest::aboutBoxIsShownModally()
{
    f->start();
    QString product, version;
    f->modal.script.push_back([&](QDialog &dialog) {
        product = dialog.findChild<QLabel *>("ProductName")->text();
        version = dialog.findChild<QLabel *>("Version")->text();
        return QDialog::Accepted;
    });
    f->showActive();
    QVERIFY(f->chooseFromMenuBar(Qt::Key_H, Qt::Key_A));
    QCOMPARE(f->modal.shown, QStringList{"AboutBox"});
    QCOMPARE(product, QString("Program: QUILMO"));
    QCOMPARE(version, QString("Version:  1.02"));
    // The design's width; the notices of the licence between the panel and the button make it
    // taller than the design's 295 pixels, by as much as their text needs.
    const TAboutBox &box = f->aboutBox();
    const QRect panel = box.findChild<QFrame *>("Panel1")->geometry();
    const QRect notices = box.findChild<QLabel *>("Notices")->geometry();
    const QRect ok = box.findChild<QPushButton *>("Button1")->geometry();
    QCOMPARE(box.width(), 288);
    QCOMPARE(panel, QRect(8, 8, 272, 243));
    QVERIFY(notices.top() > panel.bottom() && ok.top() > notices.bottom());
    QCOMPARE(ok.size(), QSize(252, 33));
    QVERIFY(box.height() > 295 && ok.bottom() < box.height());
}

void WindowShellTest::saveChoiceAddsTheFormatsExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downsInTypeBox");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("format");

    QTest::newRow("bare name") << "mem" << 0 << "mem.csv" << 0;
    QTest::newRow("own extension kept") << "mem.txt" << 0 << "mem.txt" << 0;
    QTest::newRow("second format") << "gqrx" << 1 << "gqrx.csv" << 1;
}

// The real file dialog, typed into as a user does.
void WindowShellTest::saveChoiceAddsTheFormatsExtension()
{
    QFETCH(QString, typed);
    QFETCH(int, downsInTypeBox);
    QFETCH(QString, chosen);
    QFETCH(int, format);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The first dialog opens in the working folder: an empty one offers no completions.
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    bool answered = false;
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *types = dialog ? dialog->findChild<QComboBox *>("fileTypeCombo") : nullptr;
        auto *name = dialog ? dialog->findChild<QLineEdit *>("fileNameEdit") : nullptr;
        if (!types || !name) {
            if (dialog)
                dialog->reject();
            return;
        }
        types->setFocus();
        for (int i = 0; i < downsInTypeBox; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        name->setFocus();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
        answered = true;
        if (dialog->isVisible())
            dialog->reject();
    });
    QtDialogs dialogs;
    const std::optional<FileChoice> choice =
        dialogs.askSaveFileName("Export", {"CSV files (*.csv)", "Gqrx bookmarks (*.csv)"});
    QDir::setCurrent(before);
    QVERIFY(answered);
    QVERIFY(choice);
    QCOMPARE(QFileInfo(choice->fileName).fileName(), chosen);
    QCOMPARE(choice->filter, format);
}

// A file whose reading blocks (/proc/kmsg) froze the dialog that read it to tell its type.
void WindowShellTest::fileDialogsTellTypesByNameWithoutReadingFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString unnamed = folder.filePath("kmsg");
    QFile file(unnamed);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n"); // content that Qt's default would recognise
    file.close();

    for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
        FileChoiceDialog dialog(nullptr, "Import", {"CSV files (*.csv)"}, mode);
        QVERIFY(dialog.iconProvider());
        const QString type = dialog.iconProvider()->type(QFileInfo(unnamed));
        QVERIFY2(!type.contains("PDF"), qPrintable(type));
        QVERIFY(!dialog.iconProvider()->type(QFileInfo(folder.filePath("a.csv"))).isEmpty());
    }
}

QTEST_MAIN(WindowShellTest)
#include "WindowShellTest.moc"

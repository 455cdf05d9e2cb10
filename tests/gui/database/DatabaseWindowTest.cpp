// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bytes.h"
#include "MainFormFixture.h"
#include "ReadOnlyFolder.h"
#include "gui/database/FrequencyDataBase.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/tuning/FrequencyEntry.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>

// The database window with its file, on the whole program.
class DatabaseWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function, and before each data row of a data-driven test, so every
    // case starts from a fresh fixture with its own folder and dialog queues.
    void init();
    void cleanup();
    void firstStartCreatesAnEmptyFile();
    void storingBuildsTheLineAndKeepsTheOrder_data();
    void storingBuildsTheLineAndKeepsTheOrder();
    void storingTheSameLineInOtherCaseKeepsOne();
    void cancelStoresNothing();
    void recallWidensTheBandOnlyWhenNeeded_data();
    void recallWidensTheBandOnlyWhenNeeded();
    void linesStoredWithAPointRecallTheirWholeFrequency();
    void deleteSelectsTheNextLineAndCountsAsAChange_data();
    void deleteSelectsTheNextLineAndCountsAsAChange();
    void closingAsksOnceAndSavesOnYes_data();
    void closingAsksOnceAndSavesOnYes();
    void failedSaveKeepsTheWindowTheChangesAndTheOldFile();
    void savedLinesLoadBackUnchanged();
    void fileWithLineFeedsOnlyKeepsEveryEntry();
    void fileThatCannotBeOpenedIsReportedAndNeverReplaced();
    void f2ShowsTheHiddenWindowWithoutTouchingFreq1();
    void openingBringsTheWindowToTheFrontWithTheFocus_data();
    void openingBringsTheWindowToTheFrontWithTheFocus();
    void windowSpringsBackToItsSmallestSize();
    void linesAreSixteenPixelsApartAndOnlyWholeOnesShow();
    void entriesKeptAtASignalAreOfferedOnceAtTheNextStart_data();
    void entriesKeptAtASignalAreOfferedOnceAtTheNextStart();
    void placementAndVisibilitySurviveARestart();
    void importAddsByTheRuleOfStoringAndReports_data();
    void importAddsByTheRuleOfStoringAndReports();
    void exportWritesTheChosenFormatAndChangesNothing_data();
    void exportWritesTheChosenFormatAndChangesNothing();
    void fileThatCannotBeReadOrWrittenGivesOneMessage();
    void spreadsheetCsvKeepsItsFrequencies_data();
    void spreadsheetCsvKeepsItsFrequencies();
    void lineBreaksInADescriptionBecomeBlanks();
    void oldAndWindowsFilesAreReadWholeAndSavedAsUtf8_data();
    void oldAndWindowsFilesAreReadWholeAndSavedAsUtf8();
    void fileReadInPartIsToldOnceAndKeptBeforeTheFirstSave_data();
    void fileReadInPartIsToldOnceAndKeptBeforeTheFirstSave();
    void fileReadInPartIsNotWrittenOverWhenItCannotBeKept();
    void reimportingAnExportAddsNoDoubles();
    void fileThatIsNoListIsRefusedWhole_data();
    void fileThatIsNoListIsRefusedWhole();

private:
    // The database window is reached through the fixture on every call rather than cached, so it
    // still works after `f->restart()`.
    TFrequencyDataBase &db() { return f->database(); }
    // The list's current text lines in display order. Each line holds a frequency right-aligned in
    // 12 characters, three blanks, then the description.
    QStringList lines() { return db().lines(); }
    // The window's controls, found by their names.
    template <typename Control> Control *control(const char *name)
    {
        // `qFatal` ends the whole test run rather than failing one case, because a renamed control
        // would break every test that uses it.
        auto *found = db().findChild<Control *>(QLatin1String(name));
        if (!found)
            qFatal("the data base window has no %s", name);
        return found;
    }
    QListView *listBox() { return control<QListView>("ListBox"); }
    QString records() { return control<QLabel>("Records")->text(); }
    // "> Store" is on the main window, which must show for the click.
    void store(long double frequency, const QString &description)
    {
        // The description is queued before the click, so the prompt that "> Store" opens takes it
        // as its answer. An empty `QString` queued here acts as Cancel, as `cancelStoresNothing`
        // shows.
        f->form->show();
        f->entry().TuneFreq1(frequency);
        f->dialogs.textAnswers.push_back(description);
        QTest::mouseClick(f->find<QPushButton>("ButtonDbAdd"), Qt::LeftButton);
    }
    // A button of the database window, which must show for the click.
    void click(const char *name)
    {
        // Checking visibility first makes a hidden window fail the test here instead of silently
        // ignoring the click.
        auto *button = control<QPushButton>(name);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Qt 6.4's QTest::mouseDClick alone sends only the double-click event, without the first
    // click's press and release that a real double click brings.
    void doubleClickLine(int row)
    {
        // Mouse events for list items go to the viewport. The point is the centre of the row's
        // visual rectangle, so the click lands on that row whatever its height.
        QWidget *viewport = listBox()->viewport();
        const QPoint at = listBox()->visualRect(listBox()->model()->index(row, 0)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    // `rows` may be empty, which leaves nothing selected while `current` still marks a row.
    void selectRows(const QList<int> &rows, int current)
    {
        QItemSelectionModel *selection = listBox()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(listBox()->model()->index(row, 0), QItemSelectionModel::Select);
        // `NoUpdate` moves the current row without adding it to the selection. In the "nothing
        // selected" row, row 2 therefore becomes current but stays unselected.
        selection->setCurrentIndex(listBox()->model()->index(current, 0),
                                   QItemSelectionModel::NoUpdate);
    }

    // Data base > Import… or Export… from the keyboard, on the shown main window.
    void chooseDatabaseMenu(Qt::Key entry)
    {
        // The keys are the menu bar's accelerator for Data base and then the item's key, so the
        // main window has to be shown and active first.
        f->showActive();
        QVERIFY(f->chooseFromMenuBar(Qt::Key_A, entry));
    }
    QString outsideFile(const QString &name, const QByteArray &contents = {})
    {
        // A null `contents` (the default) writes nothing and only returns the path. Export targets
        // and the missing file use this. A file that cannot be opened is skipped without a
        // message.
        const QString path = f->folder.filePath(name);
        QFile file(path);
        if (!contents.isNull() && file.open(QIODevice::WriteOnly))
            file.write(contents);
        return path;
    }

    std::unique_ptr<MainFormFixture> f;
};

void DatabaseWindowTest::init()
{
    f = std::make_unique<MainFormFixture>();
}

void DatabaseWindowTest::cleanup()
{
    f.reset();
}

void DatabaseWindowTest::firstStartCreatesAnEmptyFile()
{
    // On a first start the `.DB` file is created with zero bytes, the list is empty, the record
    // label reads 0 and no error is shown.
    f->start();
    QVERIFY(lines().isEmpty());
    QVERIFY(QFileInfo::exists(f->path(".DB")));
    QCOMPARE(QFileInfo(f->path(".DB")).size(), 0);
    QCOMPARE(records(), QString("0"));
    QVERIFY(f->dialogs.errors.isEmpty());
}

void DatabaseWindowTest::storingBuildsTheLineAndKeepsTheOrder_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("point") << QChar('.');
}

void DatabaseWindowTest::storingBuildsTheLineAndKeepsTheOrder()
{
    QFETCH(QChar, separator);
    // The separator is set before `start()` so the program formats frequencies with it from the
    // beginning. `f->freq` turns the comma in the expected texts into the same separator.
    f->separator = separator;
    f->start();
    store(3703, "Test");
    // The line is 4 blanks plus "3703,000" (12 characters), then 3 blanks and the description.
    QCOMPARE(lines(), QStringList{"    " + f->freq("3703,000") + "   Test"});
    QVERIFY(db().Changed());
    // Widens the tuning limits so that 14000 and 950 can be tuned before storing.
    f->chip().SetUserLimits(1, 21999);
    store(14000, "CW");
    store(950, "AM");
    store(3703, "Net");
    store(3703, QString(100, 'd'));
    // The 950 line comes first because it has more leading blanks. The three 3703 lines follow in
    // the order "ddd…", "Net", "Test", which is not character-code order. The 100-character
    // description is kept as 80.
    QCOMPARE(lines(), QStringList({"     " + f->freq("950,000") + "   AM",
                                   "    " + f->freq("3703,000") + "   " + QString(80, 'd'),
                                   "    " + f->freq("3703,000") + "   Net",
                                   "    " + f->freq("3703,000") + "   Test",
                                   "   " + f->freq("14000,000") + "   CW"}));
    QCOMPARE(records(), QString("5"));
}

void DatabaseWindowTest::storingTheSameLineInOtherCaseKeepsOne()
{
    f->start();
    db().show();
    store(3703, "Test");
    // After a save the window counts as unchanged, so the final `!Changed()` shows that the later
    // stores added nothing.
    click("ButSave");
    QCOMPARE(f->dialogs.errors, QStringList());
    // Both stores match the saved line apart from letter case, so no second line appears and the
    // window stays unchanged.
    store(3703, "TEST");
    store(3703, "Test");
    QCOMPARE(lines().size(), 1);
    QCOMPARE(records(), QString("1"));
    QVERIFY(!db().Changed());
}

void DatabaseWindowTest::cancelStoresNothing()
{
    f->start();
    f->form->show();
    f->dialogs.textAnswers.push_back(QString()); // Cancel
    QTest::mouseClick(f->find<QPushButton>("ButtonDbAdd"), Qt::LeftButton);
    // Cancel must still have shown exactly one prompt, with this title, an empty prompt text, an
    // empty initial text and a limit of 255.
    QCOMPARE(f->dialogs.prompts.size(), 1);
    const TextPrompt &asked = f->dialogs.prompts.front();
    QCOMPARE(asked.title, QString("Please enter a description"));
    QCOMPARE(asked.prompt, QString());
    QCOMPARE(asked.initialText, QString());
    QCOMPARE(asked.maxLength, 255);
    QVERIFY(lines().isEmpty());
    QVERIFY(!db().Changed());
}

void DatabaseWindowTest::recallWidensTheBandOnlyWhenNeeded_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<double>("tuned");
    QTest::addColumn<double>("bandTop");
    QTest::addColumn<QStringList>("messages");
    // The frequency lies inside the default band, whose top of 4000 is left as it was.
    QTest::newRow("inside the band")
        << QByteArray("    3750,500   in") << 3750.5 << 4000.0 << QStringList();
    // 7040 lies above 4000, so recalling it must raise the band top, which this row expects to be
    // 22000.
    QTest::newRow("outside the band")
        << QByteArray("    7040,000   out") << 7040.0 << 22000.0 << QStringList();
    // Told, and nothing tuned: no 0 kHz from a line that cannot be read.
    QTest::newRow("not a number") << QByteArray("1,2,3   odd") << 3703.0 << 4000.0
                                  << QStringList{"Decimal number needed"};
}

void DatabaseWindowTest::recallWidensTheBandOnlyWhenNeeded()
{
    QFETCH(QByteArray, line);
    QFETCH(double, tuned);
    QFETCH(double, bandTop);
    QFETCH(QStringList, messages);
    // The file is written before `start()`, so the program loads this single line as row 0.
    f->writeFile(".DB", line + "\r\n");
    f->start();
    db().show();
    // Recalling is done by double-clicking a line. The checks then read the chip's frequency and
    // upper limit and the error list.
    doubleClickLine(0);
    QCOMPARE(double(f->chip().Frequency1()), tuned);
    QCOMPARE(double(f->chip().GetUserMax()), bandTop);
    QCOMPARE(f->dialogs.errors, messages);
}

void DatabaseWindowTest::linesStoredWithAPointRecallTheirWholeFrequency()
{
    f->separator = QChar('.');
    f->start();
    db().show();
    // 3703.625 has three decimals. The test checks that after saving and a restart the recall
    // tunes exactly 3703.625, not a rounded or comma-only reading.
    store(3703.625L, "fine");
    click("ButSave");
    QCOMPARE(f->dialogs.errors, QStringList());
    f->restart();
    QCOMPARE(lines(), QStringList{"    3703.625   fine"});
    // Tunes elsewhere first, so the later comparison can only pass if the recall itself set the
    // frequency.
    f->entry().TuneFreq1(3500);
    db().show();
    doubleClickLine(0);
    QCOMPARE(f->chip().Frequency1(), 3703.625L);
}

void DatabaseWindowTest::deleteSelectsTheNextLineAndCountsAsAChange_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("selectedAfter");
    // Deleting row 1 ("b") of four leaves a, c, d. The selection stays at row 1, which is now "c",
    // the line that followed.
    QTest::newRow("the middle line") << QList<int>{1} << 1 << QStringList{"a", "c", "d"} << 1;
    // Deleting the last row leaves three, and the selection moves to the new last row, 2.
    QTest::newRow("the last line") << QList<int>{3} << 3 << QStringList{"a", "b", "c"} << 2;
    // Three lines go and only "b" is left, selected at row 0.
    QTest::newRow("several lines") << QList<int>{0, 2, 3} << 2 << QStringList{"b"} << 0;
    // With nothing selected, Delete removes nothing, does not mark a change, and row 2 is expected
    // to be selected.
    QTest::newRow("nothing selected") << QList<int>{} << 2 << QStringList{"a", "b", "c", "d"} << 2;
}

void DatabaseWindowTest::deleteSelectsTheNextLineAndCountsAsAChange()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(QStringList, left);
    QFETCH(int, selectedAfter);
    // The short lines load as "           1   a" and so on: the frequency right-aligned in 12
    // characters, then 3 blanks.
    f->writeFile(".DB", "1 a\r\n2 b\r\n3 c\r\n4 d\r\n");
    f->start();
    db().show();
    // The window is made active so the check that the list has the focus after Delete is
    // meaningful.
    QApplication::setActiveWindow(&db());
    selectRows(selected, current);
    click("ButtonDelete");
    QStringList descriptions;
    for (const QString &line : lines())
        descriptions << line.mid(15);
    QCOMPARE(descriptions, left);
    QCOMPARE(records(), QString::number(left.size()));
    QCOMPARE(db().Changed(), !selected.isEmpty());
    QVERIFY(listBox()->selectionModel()->isRowSelected(selectedAfter, {}));
    QVERIFY(listBox()->hasFocus());
}

void DatabaseWindowTest::closingAsksOnceAndSavesOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void DatabaseWindowTest::closingAsksOnceAndSavesOnYes()
{
    QFETCH(bool, yes);
    f->start();
    db().show();
    store(3703, "Test");
    // The answer is queued before `close()`, which asks whether to save because a line was stored.
    f->dialogs.yesNoAnswers.push_back(yes);
    db().close();
    QCOMPARE(f->dialogs.questions, QStringList{"Data base has changed. Save now?"});
    QVERIFY(db().isHidden());
    QCOMPARE(lines().size(), 1);
    // Only Yes writes the file. With No the file keeps its empty content from the first start, and
    // the line remains in the list.
    QCOMPARE(f->readFile(".DB"), yes ? QByteArray("    3703,000   Test\r\n") : QByteArray());
    // Reopening, closing and stopping must ask nothing more, whether the answer was Yes or No, so
    // the count stays at one question.
    db().show();
    db().close();
    f->stop();
    QCOMPARE(f->dialogs.questions.size(), 1);
}

void DatabaseWindowTest::failedSaveKeepsTheWindowTheChangesAndTheOldFile()
{
    f->writeFile(".DB", "    3500,000   old\r\n");
    f->start();
    f->form->show();
    db().show();
    store(3703, "new");
    {
        ReadOnlyFolder locked(f->folder.path());
        // Some systems cannot make a folder read-only. The case is skipped there rather than
        // reported as failed.
        if (!locked.isLocked())
            QSKIP("the folder cannot be made read-only here");
        // Yes to "Save now?" while the folder is read-only. The save fails, so closing the main
        // window is refused, both windows stay shown and the change is kept.
        f->dialogs.yesNoAnswers.push_back(true);
        QVERIFY(!f->form->close());
        QVERIFY(f->form->isVisible());
        QVERIFY(db().isVisible());
        QVERIFY(db().Changed());
        QCOMPARE(f->dialogs.errors.size(), 1);
        QVERIFY(f->dialogs.errors.front().startsWith("The data base " + f->path(".DB") +
                                                     " could not be saved: "));
    }
    // The old file must be unchanged by the failed save.
    QCOMPARE(f->readFile(".DB"), QByteArray("    3500,000   old\r\n"));
    // With the folder writable again, stopping asks once more, and Yes appends the new line after
    // the old one.
    f->dialogs.yesNoAnswers.push_back(true);
    f->stop();
    QCOMPARE(f->readFile(".DB"), QByteArray("    3500,000   old\r\n    3703,000   new\r\n"));
}

void DatabaseWindowTest::savedLinesLoadBackUnchanged()
{
    f->start();
    db().show();
    f->chip().SetUserLimits(1, 21999);
    store(3703, "Test");
    store(14074, "FT8");
    // An empty description is stored too. Its saved line ends after the three blanks, and it loads
    // back with those blanks.
    store(7040, "");
    click("ButSave");
    // Lines are saved in list order with CR LF after each, and 7040 sorts between 3703 and 14074.
    QCOMPARE(f->readFile(".DB"),
             QByteArray("    3703,000   Test\r\n    7040,000   \r\n   14074,000   FT8\r\n"));
    click("ButLoad");
    QCOMPARE(lines(),
             QStringList({"    3703,000   Test", "    7040,000    ", "   14074,000   FT8"}));
    QVERIFY(!db().Changed());
    QCOMPARE(f->dialogs.errors, QStringList());

    // After every line is deleted and saved, the file is zero bytes long and loads back as an
    // empty list without errors.
    listBox()->selectAll();
    click("ButtonDelete");
    click("ButSave");
    QCOMPARE(f->readFile(".DB"), QByteArray());
    click("ButLoad");
    QVERIFY(lines().isEmpty());
    QCOMPARE(f->dialogs.errors, QStringList());
}

void DatabaseWindowTest::fileWithLineFeedsOnlyKeepsEveryEntry()
{
    // The lines end in LF only. The Ctrl-Z character ends the text, so the junk after it is not
    // listed and three entries remain.
    f->writeFile(".DB", "3703,5 one\n7040 two\nthree\n\x1a junk after the end\n");
    f->start();
    // Right-aligned texts of other lengths keep text order, not number order.
    QCOMPARE(lines(),
             QStringList({"               three", "        7040   two", "      3703,5   one"}));
    QCOMPARE(records(), QString("3"));
}

void DatabaseWindowTest::fileThatCannotBeOpenedIsReportedAndNeverReplaced()
{
    // A folder in place of the data base file makes reading fail. The program must report it once,
    // go on working, and never replace the folder with a file.
    QVERIFY(QDir(f->folder.path()).mkdir("quilmo.DB"));
    f->start();
    QCOMPARE(f->dialogs.errors.size(), 1);
    QVERIFY(f->dialogs.errors.front().startsWith("The data base " + f->path(".DB") +
                                                 " could not be read"));
    QVERIFY(lines().isEmpty());
    store(3703, "still works");
    QCOMPARE(lines().size(), 1);
    // Still a folder after a store, so nothing has written over it.
    QVERIFY(QFileInfo(f->path(".DB")).isDir());
}

void DatabaseWindowTest::f2ShowsTheHiddenWindowWithoutTouchingFreq1()
{
    f->start();
    f->showActive();
    auto *freq1 = f->find<TEnterEdit>("Freq1");
    freq1->setFocus();
    QVERIFY(db().isHidden());
    // The byte count recorded on `lptBytes[1]` before F2 must stay the same, as F2 only shows the
    // window and sends nothing out.
    const qsizetype loads = f->lptBytes[1].size();
    QTest::keyClick(freq1, Qt::Key_F2);
    QVERIFY(db().isVisible());
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    // F2 in the Freq1 field leaves both the tuned value and the field's text at 3703.
    QCOMPARE(freq1->text(), QString("3703,000"));
    QCOMPARE(f->lptBytes[1].size(), loads);
}

void DatabaseWindowTest::openingBringsTheWindowToTheFrontWithTheFocus_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("minimised, F2") << true << false;
    QTest::newRow("minimised, Data base > Open") << true << true;
    QTest::newRow("behind the main window, F2") << false << false;
    QTest::newRow("behind the main window, Data base > Open") << false << true;
}

void DatabaseWindowTest::openingBringsTheWindowToTheFrontWithTheFocus()
{
    QFETCH(bool, minimised);
    QFETCH(bool, byMenu);
    f->start();
    db().show();
    QVERIFY(QTest::qWaitForWindowExposed(&db()));
    // The geometry is taken after the window is exposed, so the final check shows that bringing it
    // forward neither moves nor resizes it.
    const QRect before = db().geometry();
    if (minimised)
        db().showMinimized();
    f->showActive(); // the main window in front of the database window
    if (byMenu)
        QVERIFY(f->chooseFromMenuBar(Qt::Key_A, Qt::Key_O));
    else
        QTest::keyClick(f->form.get(), Qt::Key_F2);
    QVERIFY(!db().isMinimized());
    QVERIFY(db().isVisible());
    // Activation can arrive later through the window system, so the test waits for it instead of
    // checking once.
    QTRY_COMPARE(QApplication::activeWindow(), &db());
    QVERIFY(db().isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(db().geometry(), before);
}

void DatabaseWindowTest::windowSpringsBackToItsSmallestSize()
{
    f->start();
    db().show();
    db().resize(100, 100);
    // A resize below the smallest size is expected to leave the window at 232 by 150.
    QCOMPARE(db().size(), QSize(232, 150));
}

void DatabaseWindowTest::linesAreSixteenPixelsApartAndOnlyWholeOnesShow()
{
    QByteArray file;
    // Forty lines, more than any of the tested heights shows at once.
    for (int i = 0; i < 40; ++i)
        file += QByteArray::number(3500 + i) + ",000   station " + QByteArray::number(i) + "\r\n";
    f->writeFile(".DB", file);
    f->start();
    db().show();
    QVERIFY(QTest::qWaitForWindowExposed(&db()));
    QListView *list = listBox();
    const QWidget *place = list->parentWidget();
    // Heights such as 301 and 333 are not multiples of 16. The viewport must still end up a whole
    // number of 16-pixel rows high.
    for (const int height : {150, 200, 275, 301, 333, 480}) {
        db().resize(300, height);
        QTRY_COMPARE(db().height(), height);
        QTRY_COMPARE(list->viewport()->height() % 16, 0);
        // Row tops at 0, 16 and 80 for rows 0, 1 and 5 show that every row is exactly 16 pixels
        // high, with no gap between rows.
        for (int row : {0, 1, 5}) {
            const QRect line = list->visualRect(list->model()->index(row, 0));
            QCOMPARE(line.top(), row * 16);
            QCOMPARE(line.height(), 16);
        }
        // As many whole lines as the list's place holds: less than a line of it stays empty.
        QVERIFY(place->rect().contains(list->geometry()));
        // The list fits inside its parent, and the parent's unused height stays below one 16-pixel
        // line.
        QVERIFY2(place->height() - list->height() < 16,
                 qPrintable(QString("%1 in %2").arg(list->height()).arg(place->height())));
    }
}

void DatabaseWindowTest::entriesKeptAtASignalAreOfferedOnceAtTheNextStart_data()
{
    QTest::addColumn<bool>("takeBack");
    QTest::newRow("taken back") << true;
    QTest::newRow("discarded") << false;
}

void DatabaseWindowTest::entriesKeptAtASignalAreOfferedOnceAtTheNextStart()
{
    QFETCH(bool, takeBack);
    const QByteArray saved("    3600,000   old\r\n");
    const QByteArray kept("    3600,000   old\r\n    3703,000   Net\r\n");
    f->writeFile(".DB", saved);
    // `.DB.unsaved` holds the entries kept from an earlier run. The program offers them instead of
    // the saved file when the user agrees.
    f->writeFile(".DB.unsaved", kept);
    f->start();
    // The question is only asked once the main window is shown and active, so nothing is asked
    // during `start()`.
    QVERIFY(f->dialogs.questions.isEmpty()); // asked where the user works, not before
    f->dialogs.yesNoAnswers.push_back(takeBack);
    f->showActive();
    QTRY_COMPARE(f->dialogs.questions.size(), 1);
    QVERIFY(f->dialogs.questions[0].contains(f->path(".DB.unsaved")));
    // Either way the kept file is removed after the question, so it is never offered a second
    // time.
    QVERIFY(!QFileInfo::exists(f->path(".DB.unsaved")));
    // Taking them back replaces the list with the two kept lines and marks a change. The `.DB`
    // file itself stays as saved.
    QCOMPARE(lines().join("\r\n") + "\r\n", QString(takeBack ? kept : saved));
    QCOMPARE(db().Changed(), takeBack);
    QCOMPARE(records(), takeBack ? QString("2") : QString("1"));
    QCOMPARE(f->readFile(".DB"), saved); // until the user saves

    f->restart();
    f->showActive();
    QTest::qWait(50);
    // After a restart nothing is offered again. With "taken back" the unsaved change makes the
    // close ask "Save now?", giving 2 questions, while "discarded" stays at 1.
    QCOMPARE(f->dialogs.questions.size(), takeBack ? 2 : 1); // only "Save now?" at the close
}

void DatabaseWindowTest::placementAndVisibilitySurviveARestart()
{
    f->start();
    db().show();
    // The window is moved and resized before the restart, which must restore the position, size
    // and visibility from the `[DATABASE]` section of the `.INI` file.
    db().move(40, 30);
    db().resize(300, 400);
    f->restart();
    QVERIFY(db().isVisible());
    QCOMPARE(db().pos(), QPoint(40, 30));
    QCOMPARE(db().size(), QSize(300, 400));
    const QByteArray ini = f->readFile(".INI");
    // The test expects the keys in this order, each followed by a line feed.
    QVERIFY(ini.contains("[DATABASE]\nLeft=40\nTop=30\nWidth=300\nHeight=400\nVisible=1\n"));
}

void DatabaseWindowTest::importAddsByTheRuleOfStoringAndReports_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("badLine");
    const QByteArray csv = "frequency_khz,name\r\n"
                           "3703.000,NET\r\n"
                           "14074.125,\"FT8, \"\"digital\"\"\"\r\n"
                           "7040,5,comma\r\n"
                           "950,AM\r\n";
    // As Gqrx writes it.
    const QByteArray gqrx = "# Tag name          ;  color\n"
                            "Untagged            ; #c0c0c0\n"
                            "\n"
                            "# Frequency ; Name                     ; Modulation          ;  "
                            "Bandwidth; Tags\n"
                            "     3703000; NET                      ; LSB                 ;  "
                            "     2800; Untagged\n"
                            "    14074125; FT8, \"digital\"            ; USB                 ;  "
                            "     2800; Untagged\n"
                            "     7040000; missing fields\n"
                            "      950000; AM                       ; AM                  ;  "
                            "    10000; Untagged\n";
    for (const QChar separator : {QChar(','), QChar('.')}) {
        QTest::addRow("csv %c", separator.toLatin1()) << separator << csv << 4;
        QTest::addRow("gqrx %c", separator.toLatin1()) << separator << gqrx << 7;
    }
}

void DatabaseWindowTest::importAddsByTheRuleOfStoringAndReports()
{
    QFETCH(QChar, separator);
    QFETCH(QByteArray, file);
    QFETCH(int, badLine);
    f->separator = separator;
    // The stored line uses the row's separator, so it matches the imported "NET" whatever the
    // separator.
    const QByteArray saved = "    3703" + QByteArray(1, separator.toLatin1()) + "000   Net\r\n";
    f->writeFile(".DB", saved);
    f->start();
    QVERIFY(!db().Changed());
    // The open dialog's answer is queued before the menu is chosen. `outsideFile` writes the
    // import file into the fixture's folder.
    f->dialogs.openAnswers.push_back(outsideFile("memories.csv", file));
    chooseDatabaseMenu(Qt::Key_I);

    QCOMPARE(f->dialogs.informations,
             QStringList(QString("2 added, 1 skipped as duplicates, 1 refused.\r"
                                 "The first refused line is line %1.")
                             .arg(badLine)));
    // Imported entries are inserted in frequency order among the stored ones. The Gqrx frequency
    // in hertz, 14074125, lists as 14074,125.
    QCOMPARE(lines(), QStringList({"     " + f->freq("950,000") + "   AM",
                                   "    " + f->freq("3703,000") + "   Net",
                                   "   " + f->freq("14074,125") + "   FT8, \"digital\""}));
    QCOMPARE(records(), QString("3"));
    QCOMPARE(f->dialogs.errors, QStringList());
    // Unsaved, as stored entries are: closing asks, the file is as it was.
    QVERIFY(db().Changed());
    QCOMPARE(f->readFile(".DB"), saved);
}

void DatabaseWindowTest::exportWritesTheChosenFormatAndChangesNothing_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("expected");
    // In the list's order.
    const QByteArray csv = "frequency_khz,name\r\n"
                           "950.000,AM\r\n"
                           "3703.500,\"Net, \"\"local\"\"\"\r\n"
                           "14074.000,FT8 (digital)\r\n";
    // Gqrx frequencies are written in hertz, for example 3703,500 kHz as 3703500. The names are
    // padded into fixed columns.
    const QByteArray gqrx =
        "# Tag name          ;  color\n"
        "Untagged            ; #c0c0c0\n"
        "\n"
        "# Frequency ; Name                     ; Modulation          ;  "
        "Bandwidth; Tags\n"
        "      950000; AM                       ; USB                 ;       2800; Untagged\n"
        "     3703500; Net, \"local\"             ; USB                 ;       2800; Untagged\n"
        "    14074000; FT8 (digital)            ; USB                 ;       2800; Untagged\n";
    for (const QChar separator : {QChar(','), QChar('.')}) {
        // Filter 0 picks the plain CSV format and filter 1 the Gqrx format, in the order of the
        // offered filters checked below.
        QTest::addRow("csv %c", separator.toLatin1()) << separator << 0 << csv;
        QTest::addRow("gqrx %c", separator.toLatin1()) << separator << 1 << gqrx;
    }
}

void DatabaseWindowTest::exportWritesTheChosenFormatAndChangesNothing()
{
    QFETCH(QChar, separator);
    QFETCH(int, filter);
    QFETCH(QByteArray, expected);
    f->separator = separator;
    // As the program writes its lines, so that they read back as duplicates.
    f->writeFile(".DB", ("     " + f->freq("950,000") + "   AM\r\n    " + f->freq("3703,500") +
                         "   Net, \"local\"\r\n   " + f->freq("14074,000") +
                         "   FT8 (digital)\r\nBeacon\r\n")
                            .toUtf8());
    f->start();
    const QStringList before = lines();
    // The export target does not exist yet, since `outsideFile` without contents only returns its
    // path.
    f->dialogs.saveAnswers.push_back(FileChoice{outsideFile("out.csv"), filter});
    chooseDatabaseMenu(Qt::Key_E);

    QCOMPARE(f->dialogs.saveFilters, QStringList({"CSV files (*.csv)", "Gqrx bookmarks (*.csv)"}));
    QFile written(outsideFile("out.csv"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected);
    QCOMPARE(f->dialogs.informations,
             QStringList("3 exported to " + outsideFile("out.csv") +
                         ".\r1 left out: its frequency could not be read."));
    QCOMPARE(lines(), before);
    QVERIFY(!db().Changed());

    // Read back, the export holds nothing new.
    f->dialogs.informations.clear();
    f->dialogs.openAnswers.push_back(outsideFile("out.csv"));
    // Importing the export again adds nothing: all 3 entries match existing lines, whether in CSV
    // or Gqrx form.
    chooseDatabaseMenu(Qt::Key_I);
    QCOMPARE(f->dialogs.informations, QStringList("0 added, 3 skipped as duplicates, 0 refused."));
    QCOMPARE(lines(), before);
    QVERIFY(!db().Changed());
    QCOMPARE(f->dialogs.errors, QStringList());
}

void DatabaseWindowTest::fileThatCannotBeReadOrWrittenGivesOneMessage()
{
    f->writeFile(".DB", "3703,000 Net\r\n");
    f->start();
    const QStringList before = lines();
    // Cancel asks nothing more.
    chooseDatabaseMenu(Qt::Key_I);
    chooseDatabaseMenu(Qt::Key_E);
    QCOMPARE(f->dialogs.fileChoices, QStringList({"Import", "Export"}));
    QVERIFY(f->dialogs.errors.isEmpty() && f->dialogs.informations.isEmpty());

    // The missing file is never written, so the import must fail on reading and report it once.
    const QString missing = outsideFile("missing.csv");
    f->dialogs.openAnswers.push_back(missing);
    chooseDatabaseMenu(Qt::Key_I);
    QCOMPARE(f->dialogs.errors.size(), 1);
    QVERIFY2(f->dialogs.errors.front().startsWith("The file " + missing + " could not be read: "),
             qPrintable(f->dialogs.errors.front()));

    // The folder does not exist, so writing fails. The export must leave no file and add just one
    // error.
    const QString nowhere = outsideFile("no such folder/out.csv");
    f->dialogs.saveAnswers.push_back(FileChoice{nowhere, 0});
    chooseDatabaseMenu(Qt::Key_E);
    QCOMPARE(f->dialogs.errors.size(), 2);
    QVERIFY2(f->dialogs.errors.back().startsWith("The file " + nowhere + " could not be written: "),
             qPrintable(f->dialogs.errors.back()));
    QVERIFY(!QFileInfo::exists(nowhere));

    // Neither failure may report a count or change the list.
    QVERIFY(f->dialogs.informations.isEmpty());
    QCOMPARE(lines(), before);
    QVERIFY(!db().Changed());
}

void DatabaseWindowTest::spreadsheetCsvKeepsItsFrequencies_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    for (const QChar separator : {QChar(','), QChar('.')}) {
        const char s = separator.toLatin1();
        // Fields are split by semicolons and the decimal mark is a comma. The header row is
        // optional.
        QTest::addRow("header %c", s)
            << separator << QByteArray("frequency_khz;name\r\n7074,125;FT8 40m\r\n3703;Net\r\n")
            << "FT8 40m";
        QTest::addRow("no header %c", s)
            << separator << QByteArray("7074,125;FT8 40m\r\n3703;Net\r\n") << "FT8 40m";
        // The single byte for ü is read as windows-1252, so the name lists as "München".
        QTest::addRow("windows-1252 %c", s)
            << separator << QByteArray("frequency_khz;name\r\n7074,125;M\xfcnchen\r\n3703;Net\r\n")
            << QString::fromUtf8("München");
    }
}

// As a spreadsheet saves it where the decimal mark is a comma.
void DatabaseWindowTest::spreadsheetCsvKeepsItsFrequencies()
{
    QFETCH(QChar, separator);
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    f->separator = separator;
    f->start();
    // Widens the limits so that 7074,125 can be added.
    f->chip().SetUserLimits(1, 21999);
    f->dialogs.openAnswers.push_back(outsideFile("spreadsheet.csv", file));
    chooseDatabaseMenu(Qt::Key_I);
    QCOMPARE(f->dialogs.informations, QStringList("2 added, 0 skipped as duplicates, 0 refused."));
    QCOMPARE(lines(), QStringList({"    " + f->freq("3703,000") + "   Net",
                                   "    " + f->freq("7074,125") + "   " + name}));
    QCOMPARE(f->dialogs.errors, QStringList());
}

void DatabaseWindowTest::lineBreaksInADescriptionBecomeBlanks()
{
    f->start();
    db().show();
    // Each CR, LF and tab becomes one blank, so "Net\r\n" ends in two blanks. The same holds for a
    // tab inside a quoted CSV field.
    store(3703, "Net\r\n"); // pasted with its line end
    store(3710, "two\nlines\tand a tab");
    f->dialogs.openAnswers.push_back(outsideFile("tab.csv", "3720.000,\"in\tquotes\"\r\n"));
    chooseDatabaseMenu(Qt::Key_I);
    const QStringList expected{"    3703,000   Net  ", "    3710,000   two lines and a tab",
                               "    3720,000   in quotes"};
    QCOMPARE(lines(), expected);
    click("ButSave");
    // The saved file and the reloaded list match the list exactly, so the blanks survive a save
    // and a load.
    QCOMPARE(f->readFile(".DB"), (expected.join("\r\n") + "\r\n").toUtf8());
    click("ButLoad");
    QCOMPARE(lines(), expected);
    QCOMPARE(records(), QString("3"));

    // A control character written into the file by another program.
    f->writeFile(".DB", "3703 a\x01"
                        "b\x1b[1m\r\n");
    click("ButLoad");
    QCOMPARE(lines(), QStringList{"        3703   a b [1m"});
    QCOMPARE(f->dialogs.errors, QStringList());
}

void DatabaseWindowTest::oldAndWindowsFilesAreReadWholeAndSavedAsUtf8_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("listed");
    const QString text = QString::fromUtf8("    3703,000   München €\r\n   14074,000   “FT8”\r\n");
    const QStringList listed{QString::fromUtf8("    3703,000   München €"),
                             QString::fromUtf8("   14074,000   “FT8”")};
    QTest::newRow("windows-1252") << QByteArray(
                                         "    3703,000   M\xfcnchen \x80\r\n   14074,000   \x93"
                                         "FT8\x94\r\n")
                                  << listed;
    // `utf16Bytes` builds the same text as UTF-16 in either byte order. All the rows must list the
    // same two lines.
    QTest::newRow("utf-16 little endian") << utf16Bytes(text, true) << listed;
    QTest::newRow("utf-16 big endian") << utf16Bytes(text, false) << listed;
    QTest::newRow("utf-8 with a mark") << "\xef\xbb\xbf" + text.toUtf8() << listed;
}

void DatabaseWindowTest::oldAndWindowsFilesAreReadWholeAndSavedAsUtf8()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, listed);
    f->writeFile(".DB", file);
    f->start();
    QCOMPARE(lines(), listed);
    db().show();
    click("ButSave");
    // Saving always writes UTF-8 with CR LF. No `.bak` copy is made, because the old file was read
    // whole.
    QCOMPARE(f->readFile(".DB"), (listed.join("\r\n") + "\r\n").toUtf8());
    QVERIFY(!QFileInfo::exists(f->path(".DB.bak")));
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->dialogs.informations, QStringList());
}

void DatabaseWindowTest::fileReadInPartIsToldOnceAndKeptBeforeTheFirstSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("read");
    // A Ctrl-Z at the very start leaves 0 lines, and the report says why.
    QTest::newRow("ctrl-z at the start")
        << QByteArray("\x1a    3703,000   Net\r\n   14074,000   FT8\r\n") << QStringList()
        << "0 lines. The text ends at a Ctrl-Z character; what follows it was not read.";
    // The 300-character line is cut to 255 characters: 15 for the frequency and the three blanks,
    // plus 240 'x'.
    QTest::newRow("a line too long") << "    3703,000   " + QByteArray(300, 'x') + "\r\n"
                                     << QStringList{"    3703,000   " + QString(240, 'x')}
                                     << "1 line. 1 line longer than 255 characters was cut.";
}

void DatabaseWindowTest::fileReadInPartIsToldOnceAndKeptBeforeTheFirstSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, listed);
    QFETCH(QString, read);
    const QString backup = f->path(".DB.bak");
    f->writeFile(".DB", file);
    f->start();
    QCOMPARE(lines(), listed);
    QCOMPARE(f->dialogs.informations,
             QStringList("Only part of the data base " + f->path(".DB") +
                         " could be read: " + read + "\rThe whole file is kept as " + backup +
                         " before QUILMO writes over it."));
    // The backup is only written at the first save, not at start.
    QVERIFY(!QFileInfo::exists(backup));

    db().show();
    store(3710, "new");
    click("ButSave");
    // The first save first copies the original bytes to `.DB.bak`, then writes the list.
    QCOMPARE(f->readFile(".DB.bak"), file);
    QVERIFY(f->readFile(".DB").contains("    3710,000   new\r\n"));

    // Once the whole list is saved, the file is the list's: no copy is kept any more.
    QVERIFY(QFile::remove(backup));
    store(3720, "newer");
    click("ButSave");
    QVERIFY(!QFileInfo::exists(backup));
    f->restart();
    // The test expects exactly one message after the restart, and no errors.
    QCOMPARE(f->dialogs.informations.size(), 1);
    QCOMPARE(f->dialogs.errors, QStringList());
}

void DatabaseWindowTest::fileReadInPartIsNotWrittenOverWhenItCannotBeKept()
{
    const QByteArray file = "    3703,000   Net\r\n\x1a   14074,000   FT8\r\n";
    f->writeFile(".DB", file);
    // A folder named like the backup blocks the copy. The save must then fail, leave the partly
    // read file unchanged and keep the change.
    QVERIFY(QDir(f->folder.path()).mkdir("quilmo.DB.bak")); // in the copy's way
    f->start();
    db().show();
    store(3710, "new");
    click("ButSave");
    QCOMPARE(f->readFile(".DB"), file);
    QVERIFY(db().Changed());
    QCOMPARE(f->dialogs.errors.size(), 1);
    QVERIFY2(f->dialogs.errors.front().startsWith("The data base " + f->path(".DB") +
                                                  " could not be saved: the whole file could "
                                                  "not be kept as " +
                                                  f->path(".DB.bak") + " first: "),
             qPrintable(f->dialogs.errors.front()));
}

// The hand-written 3703,5 beside the export's 3703.500, and a line saved where the separator
// was a point: the same entries.
void DatabaseWindowTest::reimportingAnExportAddsNoDoubles()
{
    // The first line uses a comma with one decimal. The second was saved with a point as the
    // separator.
    f->writeFile(".DB", "3703,5 Net\r\n    3710.000   QRP\r\n");
    f->start();
    const QStringList before = lines();
    f->dialogs.saveAnswers.push_back(FileChoice{outsideFile("out.csv"), 0});
    chooseDatabaseMenu(Qt::Key_E);
    f->dialogs.openAnswers.push_back(outsideFile("out.csv"));
    chooseDatabaseMenu(Qt::Key_I);
    // One message is from the export and the second from the import. The import adds nothing, as
    // both entries count as duplicates.
    QCOMPARE(f->dialogs.informations.size(), 2);
    QCOMPARE(f->dialogs.informations.back(),
             QString("0 added, 2 skipped as duplicates, 0 refused."));
    QCOMPARE(lines(), before);
    QVERIFY(!db().Changed());
}

void DatabaseWindowTest::fileThatIsNoListIsRefusedWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("why");
    // Random bytes, with lines among them that read as entries.
    QByteArray binary(1 << 20, Qt::Uninitialized);
    // A fixed seed gives the same bytes on every run.
    QRandomGenerator random(12);
    for (char &b : binary)
        b = char(random.bounded(256));
    // With a step of 4096 in 1 << 20 bytes, 256 lines that read as entries are planted among the
    // random bytes. The file must still be refused as not being text.
    for (qsizetype at = 0; at + 16 < binary.size(); at += 4096)
        binary.replace(at, 16, "\n7040,junk     \n");
    QTest::newRow("binary") << binary << "it is not a text file.";
    QByteArray letter;
    for (int i = 0; i < 40; ++i)
        letter += "Dear Sir, this is line " + QByteArray::number(i) + " of my letter.\r\n";
    // The letter has 40 lines plus 2 entries, 42 lines in all. The test expects that too few of
    // them read as entries, so the whole file is refused.
    QTest::newRow("hardly a line of entries")
        << letter + "7040,QRP\r\n3703,Net\r\n"
        << "only 2 of its 42 lines could be read as a frequency and a name.";
}

void DatabaseWindowTest::fileThatIsNoListIsRefusedWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, why);
    f->writeFile(".DB", "    3703,000   Net\r\n");
    f->start();
    const QStringList before = lines();
    const QString path = outsideFile("not-a-list.csv", file);
    f->dialogs.openAnswers.push_back(path);
    chooseDatabaseMenu(Qt::Key_I);
    // Exactly one error giving the reason, no report, and the list stays unchanged.
    QCOMPARE(f->dialogs.errors, QStringList("The file " + path + " was not imported: " + why));
    QCOMPARE(f->dialogs.informations, QStringList());
    QCOMPARE(lines(), before);
    QVERIFY(!db().Changed());
}

QTEST_MAIN(DatabaseWindowTest)
#include "DatabaseWindowTest.moc"

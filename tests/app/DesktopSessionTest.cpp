// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedChip.h"
#include "RigctlAsk.h"
#include "core/chip/DdsChip.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

// The real program on a virtual X display with a window manager, driven by xdotool as a person
// drives it: real clicks, keys and wheel notches reach it through the X server. What it did is
// read from the port trace and the files it writes at the end.
class DesktopSessionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void programEndsWithItsMainWindowWhileHelpIsOpen_data();
    void programEndsWithItsMainWindowWhileHelpIsOpen();
    void menuBarTakesNoFocusFromTheField();
    void listOpenedAndDismissedAppliesNothing();
    void wheelOverTheBoxesChangesNothing();
    void pressInTheTroughWithLettersInTheStepBoxGivesOneMessage();
    void wheelOverFreq1StepsIt();
    void windowReturnsWhereItWasLeft();
    void firstTypedFrequencyReplacesTheShownOne();
    void bandBoxGoesOnFromTheShownBand();
    void frequencyTypedDuringASweepIsTuned();
    void middleButtonPasteIsCutToTheFieldsLength();
    void windowFrameStandsWhereItWasLeftAtEveryStart();
    void signalEndsTheProgramAtOnceAndKeepsUnsavedEntries_data();
    void signalEndsTheProgramAtOnceAndKeepsUnsavedEntries();
    void signalDuringAStartMessageEndsTheProgramAtOnce();
    void signalWhileTransmittingDropsTheKeyingLine();
    void windowCarriesTheIconAndTheClassOfItsDesktopEntry();
    void openingBringsTheDatabaseWindowFromBehindTheMainWindow();

private:
    QString xdo(const QStringList &arguments);
    void key(const QString &keys) { xdo({"key", "--clearmodifiers", keys}); }
    void type(const QString &text, int delay = 30)
    {
        xdo({"type", "--delay", QString::number(delay), text});
    }
    // Typed at a person's speed.
    void typeSlowly(const QString &text) { type(text, 200); }
    // A point of the first page, in the page's own pixels as its design gives them.
    void clickPage(int x, int y, const QString &button = "1");
    void movePage(int x, int y);
    int visibleWindows(const QString &name);
    void launchProgram();
    // Without activation when a question will take the focus from the main window at once.
    void startProgram(bool activate = true);
    // Ends the program as the window manager's close box does; false if it keeps running.
    bool closeByWindowManager();
    bool waitForEnd();
    QByteArray trace() const;
    SimulatedChip decoded() const { return decodedChip(trace()); }
    // The frequency last loaded into a register, in kHz, for the designed clock of 55000 kHz.
    double loaded(int registerNumber) const
    {
        return double(decoded().frequency(registerNumber, 55000));
    }
    QByteArray settings() const;
    QByteArray file(const QString &name) const;
    bool addSettings(const QByteArray &lines) const;
    // Where the window manager put the main window's frame, as the X server has it.
    QPoint mainWindowFrame();
    // Sends the signal and waits for the end; false when the program took a second or more.
    bool endsAtOnceOn(int signal);
    // Waits for the program's one question and answers it with Enter (its first button, Yes).
    void answerYes();
    // The window the window manager stacks on top of all others, as xdotool names windows.
    QString topWindow();

    QProcess xvfb;
    QProcess windowManager;
    QString display;
    std::optional<QTemporaryDir> folder;
    QProcess program;
    QString mainWindow;
    int pageTop = 0; // the first page's top within the main window
};

QString DesktopSessionTest::xdo(const QStringList &arguments)
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    xdotool.setProcessEnvironment(environment);
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(20000);
    QTest::qWait(150); // the program takes each input in turn
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

void DesktopSessionTest::clickPage(int x, int y, const QString &button)
{
    xdo({"mousemove", "--window", mainWindow, QString::number(x), QString::number(pageTop + y),
         "click", button});
}

void DesktopSessionTest::movePage(int x, int y)
{
    xdo({"mousemove", "--window", mainWindow, QString::number(x), QString::number(pageTop + y)});
}

int DesktopSessionTest::visibleWindows(const QString &name)
{
    const QString found = xdo({"search", "--onlyvisible", "--name", name});
    return found.isEmpty() ? 0 : static_cast<int>(found.split('\n').size());
}

void DesktopSessionTest::initTestCase()
{
    for (const char *tool : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(
                QString("%1 is not installed (scripts/setup.sh --tests installs it)").arg(tool)));
    }
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 20000);
    display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    windowManager.setProcessEnvironment(environment);
    windowManager.start("openbox", {});
    QVERIFY(windowManager.waitForStarted());
    QTest::qWait(1000);
}

void DesktopSessionTest::cleanupTestCase()
{
    windowManager.kill();
    windowManager.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
}

void DesktopSessionTest::init()
{
    folder.emplace();
    QVERIFY(QFile::copy(QUILMO_EXECUTABLE, folder->filePath("quilmo")));
    const QString help = QFileInfo(QUILMO_EXECUTABLE).dir().filePath("quilmo.HLP");
    QVERIFY(QFile::copy(help, folder->filePath("quilmo.HLP")));
    QFile ini(folder->filePath("quilmo.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[PORT]\nLPT1=file:" + folder->filePath("trace").toUtf8() + "\n");
}

void DesktopSessionTest::cleanup()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    folder.reset();
}

void DesktopSessionTest::launchProgram()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    // English texts whatever the machine's language, and a decimal comma.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        environment.remove(variable);
    environment.insert("LANG", "C");
    environment.insert("LC_NUMERIC", "de_DE.UTF-8");
    environment.remove("QT_QPA_PLATFORM");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(folder->filePath("quilmo"), {});
    QVERIFY(program.waitForStarted());
}

void DesktopSessionTest::startProgram(bool activate)
{
    launchProgram();
    QTRY_VERIFY_WITH_TIMEOUT(
        !(mainWindow = xdo({"search", "--onlyvisible", "--name", "^DDS chip controller"}))
             .isEmpty(),
        30000);
    mainWindow = mainWindow.section('\n', 0, 0);
    if (activate)
        xdo({"windowactivate", "--sync", mainWindow});
    // The pages fill the bottom 229 pixels of the window; the menu bar lies above them.
    const QString geometry = xdo({"getwindowgeometry", "--shell", mainWindow});
    const int height = geometry.section("HEIGHT=", 1).section('\n', 0, 0).toInt();
    pageTop = height - 229;
    QVERIFY2(pageTop > 0, qPrintable(geometry));
    QTRY_VERIFY_WITH_TIMEOUT(trace().size() > 0, 10000);
}

bool DesktopSessionTest::closeByWindowManager()
{
    xdo({"windowactivate", "--sync", mainWindow});
    key("alt+F4");
    return waitForEnd();
}

bool DesktopSessionTest::waitForEnd()
{
    // It may have ended already, while this test waited for its own input to be taken.
    if (program.state() != QProcess::NotRunning && !program.waitForFinished(20000)) {
        qWarning("the program is still running");
        return false;
    }
    if (program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        qWarning("the program ended with status %d, code %d", int(program.exitStatus()),
                 program.exitCode());
        return false;
    }
    return true;
}

QByteArray DesktopSessionTest::trace() const
{
    QFile file(folder->filePath("trace"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray DesktopSessionTest::settings() const
{
    return file("quilmo.INI");
}

QByteArray DesktopSessionTest::file(const QString &name) const
{
    QFile file(folder->filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DesktopSessionTest::addSettings(const QByteArray &lines) const
{
    QFile ini(folder->filePath("quilmo.INI"));
    return ini.open(QIODevice::Append) && ini.write(lines) == lines.size();
}

QPoint DesktopSessionTest::mainWindowFrame()
{
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start("xwininfo", {"-id", mainWindow});
    tool.waitForFinished(20000);
    const QString info = QString::fromUtf8(tool.readAllStandardOutput());
    const auto number = [&info](const QString &label) {
        return QRegularExpression(label + ":\\s*(-?\\d+)").match(info).captured(1).toInt();
    };
    const QPoint inside(number("Absolute upper-left X"), number("Absolute upper-left Y"));
    tool.start("xprop", {"-id", mainWindow, "_NET_FRAME_EXTENTS"});
    tool.waitForFinished(20000);
    // left, right, top, bottom
    const QStringList extents = QString::fromUtf8(tool.readAllStandardOutput())
                                    .section('=', 1)
                                    .split(',', Qt::SkipEmptyParts);
    if (extents.size() != 4)
        return inside;
    return inside - QPoint(extents[0].trimmed().toInt(), extents[2].trimmed().toInt());
}

bool DesktopSessionTest::endsAtOnceOn(int signal)
{
    QElapsedTimer ending;
    ending.start();
    ::kill(static_cast<pid_t>(program.processId()), signal);
    if (!program.waitForFinished(20000) || !waitForEnd())
        return false;
    if (ending.elapsed() >= 1000) {
        qWarning("the program took %lld ms to end", ending.elapsed());
        return false;
    }
    return true;
}

void DesktopSessionTest::answerYes()
{
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO$"), 1, 10000);
    const QString question = xdo({"search", "--onlyvisible", "--name", "^QUILMO$"});
    xdo({"windowactivate", "--sync", question});
    key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO$"), 0, 10000);
}

QString DesktopSessionTest::topWindow()
{
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    xprop.setProcessEnvironment(environment);
    xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished(20000);
    // "..._STACKING(WINDOW): window id # 0x400007, 0x600008", bottom to top
    const QString top =
        QString::fromUtf8(xprop.readAllStandardOutput()).trimmed().section(", ", -1);
    return QString::number(top.section('#', -1).trimmed().toULongLong(nullptr, 16));
}

void DesktopSessionTest::programEndsWithItsMainWindowWhileHelpIsOpen_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("close box") << "close";
    QTest::newRow("SIGTERM") << "term";
}

void DesktopSessionTest::programEndsWithItsMainWindowWhileHelpIsOpen()
{
    QFETCH(QString, ending);
    startProgram();
    key("F1");
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO Help$"), 1, 10000);
    if (ending == "close") {
        QVERIFY(closeByWindowManager());
    } else {
        ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
        QVERIFY(waitForEnd());
    }
    QVERIFY(settings().contains("Freq1=3703,000\n"));
    QVERIFY(QFile::exists(folder->filePath("quilmo.BND")));

    // The chip got its words as a chip on the data lines takes them: whole loads, the first
    // one from the resting lines (hex 60) with register 1 selected.
    const QByteArray bytes = trace();
    QCOMPARE(bytes.size() % 101, 0);
    QCOMPARE(quint8(bytes.at(0)), quint8(0x68));
    TDdsChip model(QLatin1Char(','), nullptr);
    QCOMPARE(decoded().reg(1).word, quint32(model.tuningWord(3703)));
    QCOMPARE(decoded().reg(0).word, quint32(model.tuningWord(3750)));
}

void DesktopSessionTest::menuBarTakesNoFocusFromTheField()
{
    startProgram();
    clickPage(143, 54); // into Freq1
    key("ctrl+a");
    type("abc");
    const QByteArray before = trace();
    key("alt");
    key("Escape");
    key("alt+f");
    key("Escape");
    key("Escape");
    QCOMPARE(visibleWindows("^QUILMO$"), 0); // no message: nothing was committed
    QCOMPARE(trace(), before);

    key("alt+f");
    key("e"); // File > Exit
    QVERIFY(waitForEnd());
    QCOMPARE(trace(), before);
    const QByteArray written = settings();
    QVERIFY2(written.contains("Freq1=3703,000\n") && written.contains("UserMin=3500,000\n"),
             written.constData());
}

void DesktopSessionTest::listOpenedAndDismissedAppliesNothing()
{
    startProgram();
    clickPage(469, 34); // the band box's arrow; Freq1 loses the focus and is loaded again
    QTest::qWait(700);
    key("Escape");
    QCOMPARE(decoded().reg(1).word, quint32(TDdsChip(',', nullptr).tuningWord(3703)));

    clickPage(343, 188); // into the step box; the band box applies its band on leaving
    key("ctrl+a");
    type("x");
    clickPage(394, 188); // its arrow
    QTest::qWait(700);
    QCOMPARE(visibleWindows("^QUILMO$"), 0); // the letters were not read
    key("Escape");
    QCOMPARE(visibleWindows("^QUILMO$"), 0);
    QVERIFY(closeByWindowManager());
}

void DesktopSessionTest::wheelOverTheBoxesChangesNothing()
{
    startProgram();
    clickPage(148, 179); // into Freq0
    const QByteArray before = trace();
    for (const auto &[x, y] : {std::pair{420, 34}, std::pair{343, 188}}) {
        movePage(x, y);
        for (const char *notch : {"4", "4", "5", "5", "5"})
            xdo({"click", notch});
    }
    QCOMPARE(trace(), before);
    QVERIFY(closeByWindowManager());
    const QByteArray written = settings();
    QVERIFY2(written.contains("UserMin=3500,000\n") && written.contains("StepBoxIndex=3\n"),
             written.constData());
}

void DesktopSessionTest::pressInTheTroughWithLettersInTheStepBoxGivesOneMessage()
{
    startProgram();
    clickPage(343, 188); // into the step box
    key("ctrl+a");
    type("x");
    movePage(440, 95); // the slider's trough, right of the thumb
    xdo({"mousedown", "1"});
    QTest::qWait(1500); // held past the slider's repeat delay
    xdo({"mouseup", "1"});
    QTest::qWait(500);
    QCOMPARE(visibleWindows("^QUILMO$"), 1);
    key("Return");
    QTest::qWait(1000);
    QCOMPARE(visibleWindows("^QUILMO$"), 0);
    QVERIFY(closeByWindowManager()); // and the program can be closed
}

void DesktopSessionTest::wheelOverFreq1StepsIt()
{
    startProgram();
    movePage(143, 54); // over Freq1; the focus stays where it is
    for (const char *notch : {"4", "4", "4", "5"})
        xdo({"click", notch});
    TDdsChip model(QLatin1Char(','), nullptr);
    QTRY_COMPARE(decoded().reg(1).word, quint32(model.tuningWord(3705)));
    QVERIFY(closeByWindowManager());
    QVERIFY(settings().contains("Freq1=3705,000\n"));
}

// Under a window manager that puts the frame around the window, each start brought the window
// back one title bar higher than it was left.
void DesktopSessionTest::windowReturnsWhereItWasLeft()
{
    const auto placeOfLastRun = [this] {
        const QRegularExpression place("mainLeft=(-?\\d+)\nmainTop=(-?\\d+)\n");
        const QRegularExpressionMatch match = place.match(QString::fromUtf8(settings()));
        return match.hasMatch() ? match.captured(1) + "," + match.captured(2) : QString();
    };
    startProgram();
    QVERIFY(closeByWindowManager());
    const QString first = placeOfLastRun();
    QVERIFY(!first.isEmpty());
    for (int run = 0; run < 2; ++run) {
        startProgram();
        QVERIFY(closeByWindowManager());
        QCOMPARE(placeOfLastRun(), first);
    }
}

// At the first start Freq1 holds 3703,000 and the focus: the number typed replaces it.
void DesktopSessionTest::firstTypedFrequencyReplacesTheShownOne()
{
    startProgram();
    typeSlowly("7074");
    key("Return");
    QVERIFY(closeByWindowManager());
    QVERIFY2(settings().contains("Freq1=7074,000\n"), settings().constData());
}

// The first start shows 3500-4000; the list opens at it and Down goes to the next band.
void DesktopSessionTest::bandBoxGoesOnFromTheShownBand()
{
    startProgram();
    clickPage(469, 34); // the band box's arrow
    QTest::qWait(700);
    key("Return"); // the highlighted band, applied as a pick: Freq1 to its bottom, Freq0 stays
    TDdsChip model(QLatin1Char(','), nullptr);
    QTRY_COMPARE(decoded().reg(1).word, quint32(model.tuningWord(3500)));
    QCOMPARE(decoded().reg(0).word, quint32(model.tuningWord(3750)));
    key("Down");
    QTRY_COMPARE(decoded().reg(1).word, quint32(model.tuningWord(6001)));
    QVERIFY(closeByWindowManager());
    const QByteArray written = settings();
    QVERIFY2(written.contains("UserMin=6001,000\nUserMax=6900,000\n"), written.constData());
}

void DesktopSessionTest::frequencyTypedDuringASweepIsTuned()
{
    startProgram();
    clickPage(343, 188); // the step box: 0,01 kHz sweeps every 50 ms
    key("ctrl+a");
    type("0,01");
    key("Return");
    clickPage(365, 150); // "Up": the sweep starts, the focus in Freq1
    QTRY_VERIFY(loaded(1) > 3703.02);
    key("ctrl+a");
    typeSlowly("3750");
    QVERIFY(loaded(1) < 3704); // the chip followed the sweep meanwhile
    key("Return");
    QTRY_VERIFY(loaded(1) > 3750.02); // and goes on from the typed frequency
    clickPage(365, 150);              // "Up" again stops it
    QVERIFY(closeByWindowManager());
    const QByteArray written = settings();
    const QRegularExpression typedAndSweptOn("Freq1=375\\d,\\d{3}\n");
    QVERIFY2(typedAndSweptOn.match(QString::fromUtf8(written)).hasMatch(), written.constData());
}

// The middle button pastes what is selected anywhere on the display, as far as it fits.
void DesktopSessionTest::middleButtonPasteIsCutToTheFieldsLength()
{
    startProgram();
    key("alt+s"); // "> Store" asks for a description: a field to select a long text in
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^Please enter a description$"), 1, 10000);
    type("0000003750999");
    key("ctrl+a");
    key("Escape");
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^Please enter a description$"), 0, 10000);
    clickPage(143, 54); // into Freq1
    xdo({"key", "--clearmodifiers", "End", "BackSpace", "BackSpace", "BackSpace", "BackSpace",
         "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
    clickPage(143, 54, "2");
    key("Return");
    QVERIFY(closeByWindowManager());
    QVERIFY2(settings().contains("Freq1=3750,000\n"), settings().constData());
}

// A window manager frames a new window some time after Qt shows it; a place decided before the
// frame was known left one start in about ten with the window a title bar too high.
void DesktopSessionTest::windowFrameStandsWhereItWasLeftAtEveryStart()
{
    for (const char *tool : {"xwininfo", "xprop"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            QSKIP(qPrintable(
                QString("%1 is not installed (scripts/setup.sh --tests installs it)").arg(tool)));
    }
    QVERIFY(addSettings("[QUILMO]\nmainLeft=200\nmainTop=150\n"));
    for (int start = 1; start <= 25; ++start) {
        startProgram();
        QTRY_COMPARE_WITH_TIMEOUT(mainWindowFrame(), QPoint(200, 150), 3000);
        QTest::qWait(200); // and it stays there
        QCOMPARE(mainWindowFrame(), QPoint(200, 150));
        // Ended both ways: the place is read from the shown window and from the closed one.
        QVERIFY(start % 2 == 0 ? closeByWindowManager() : endsAtOnceOn(SIGTERM));
        const QByteArray written = settings();
        QVERIFY2(written.contains("mainLeft=200\nmainTop=150\n"), written.constData());
    }
}

void DesktopSessionTest::signalEndsTheProgramAtOnceAndKeepsUnsavedEntries_data()
{
    QTest::addColumn<bool>("questionOpen");
    QTest::newRow("nothing open") << false;
    QTest::newRow("Save now? waiting for an answer") << true;
}

// The session ends the program with SIGTERM (and, a moment later, SIGKILL): nothing may wait
// for an answer then, and an entry not yet saved must not be lost.
void DesktopSessionTest::signalEndsTheProgramAtOnceAndKeepsUnsavedEntries()
{
    QFETCH(bool, questionOpen);
    startProgram();
    clickPage(452, 162); // "> Store"
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^Please enter a description$"), 1, 10000);
    type("Net");
    key("Return");
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^Please enter a description$"), 0, 10000);
    if (questionOpen) {
        xdo({"windowactivate", "--sync", mainWindow});
        key("alt+F4");
        QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO$"), 1, 10000);
    }
    QVERIFY(endsAtOnceOn(SIGTERM));
    QVERIFY(settings().contains("Freq1=3703,000\n"));
    QVERIFY(QFile::exists(folder->filePath("quilmo.BND")));
    QCOMPARE(file("quilmo.DB"), QByteArray());
    const QByteArray entry("    3703,000   Net\r\n");
    QCOMPARE(file("quilmo.DB.unsaved"), entry);

    // The next start asks once; ended while it asks, the entries wait for the start after.
    startProgram(false);
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO$"), 1, 10000);
    QVERIFY(endsAtOnceOn(SIGINT));
    QCOMPARE(file("quilmo.DB.unsaved"), entry);

    startProgram(false);
    answerYes(); // take them back
    QVERIFY(!QFile::exists(folder->filePath("quilmo.DB.unsaved")));
    xdo({"windowactivate", "--sync", mainWindow});
    key("alt+F4");
    answerYes(); // Data base has changed. Save now?
    QVERIFY(waitForEnd());
    QCOMPARE(file("quilmo.DB"), entry);
}

// A message before the main window exists (a stored number that is none) waits for no signal
// either; what was read is written back.
void DesktopSessionTest::signalDuringAStartMessageEndsTheProgramAtOnce()
{
    QVERIFY(addSettings("[CHIP]\nfreq0=abc\nfreq1=3650,000\n"));
    launchProgram();
    QTRY_COMPARE_WITH_TIMEOUT(visibleWindows("^QUILMO$"), 1, 30000); // "Decimal number needed"
    QCOMPARE(visibleWindows("^DDS chip controller"), 0);
    QVERIFY(endsAtOnceOn(SIGTERM));
    // Freq0 read as its default after the message, and kept as the user wrote it.
    const QByteArray written = settings();
    QVERIFY2(written.contains("freq1=3650,000\n") && written.contains("freq0=abc\n"),
             written.constData());
}

// A dock shows a window under the entry whose StartupWMClass is the window's class, and with
// the icon the window carries (not the window manager's stand-in for a window without one).
void DesktopSessionTest::windowCarriesTheIconAndTheClassOfItsDesktopEntry()
{
    if (QStandardPaths::findExecutable("xprop").isEmpty())
        QSKIP("xprop is not installed (scripts/setup.sh --tests installs it)");
    startProgram();
    QProcess xprop;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    xprop.setProcessEnvironment(environment);
    xprop.start("xprop",
                {"-id", mainWindow, "-f", "_NET_WM_ICON", "32c", "WM_CLASS", "_NET_WM_ICON"});
    QVERIFY(xprop.waitForFinished(20000));
    const QString properties = QString::fromUtf8(xprop.readAllStandardOutput());

    QFile entry(QUILMO_DESKTOP_ENTRY);
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString wmClass =
        QRegularExpression("^StartupWMClass=(.*)$", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(entry.readAll()))
            .captured(1);
    QVERIFY2(!wmClass.isEmpty(), "the desktop entry names no StartupWMClass");
    QVERIFY2(properties.contains(QString("WM_CLASS(STRING) = \"quilmo\", \"%1\"").arg(wmClass)),
             qPrintable(properties));

    // The icon's images, each its width, its height and its pixels (ARGB); in the 32-pixel one,
    // the square's dark blue shows above the wave.
    const QString icon = properties.section("_NET_WM_ICON(CARDINAL) = ", 1).section('\n', 0, 0);
    const QStringList numbers = icon.split(", ", Qt::SkipEmptyParts);
    std::optional<quint32> topMiddle;
    for (qsizetype at = 0; at + 2 <= numbers.size();) {
        const int width = numbers[at].toInt();
        const int height = numbers[at + 1].toInt();
        if (width == 32 && height == 32 && at + 2 + 32 * 32 <= numbers.size())
            topMiddle = numbers[at + 2 + 3 * 32 + 16].toUInt();
        at += 2 + qsizetype(width) * height;
    }
    QVERIFY2(topMiddle, qPrintable("no 32-pixel image in the icon: " + icon.left(80)));
    QCOMPARE(*topMiddle, 0xff1f3a5fu);
    QVERIFY(closeByWindowManager());
}

// A client keys the transmitter over rigctld, with the keying line on D7, and the session ends
// the program: the last byte on the port has the line low again.
void DesktopSessionTest::signalWhileTransmittingDropsTheKeyingLine()
{
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    QVERIFY(addSettings(
        QString("[REMOTE]\nEnabled=1\nPort=%1\n[PTT]\nKeyingBit=7\n").arg(port).toUtf8()));
    startProgram(false);
    QTcpSocket client;
    QCOMPARE(askRigctl(client, port, "T 1\nt\n", 2), QByteArray("RPRT 0\n1\n"));
    const auto keyed = [this] {
        const QByteArray bytes = trace();
        return !bytes.isEmpty() && (static_cast<quint8>(bytes.back()) & 0x80) != 0;
    };
    QVERIFY(QTest::qWaitFor(keyed, 2000));
    QVERIFY(endsAtOnceOn(SIGTERM));
    QVERIFY(!keyed());
}

// F2 on a database window that the main window covers brings it to the front, with the focus.
void DesktopSessionTest::openingBringsTheDatabaseWindowFromBehindTheMainWindow()
{
    if (QStandardPaths::findExecutable("xprop").isEmpty())
        QSKIP("xprop is not installed (scripts/setup.sh --tests installs it)");
    startProgram();
    key("F2");
    QString database;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(database = xdo({"search", "--onlyvisible", "--name", "^Data base$"})).isEmpty(), 10000);
    database = database.section('\n', 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(topWindow(), database, 5000);
    xdo({"windowactivate", "--sync", mainWindow});
    QTRY_COMPARE_WITH_TIMEOUT(topWindow(), mainWindow, 5000);

    key("F2");
    QTRY_COMPARE_WITH_TIMEOUT(topWindow(), database, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(xdo({"getactivewindow"}), database, 5000);
    QVERIFY(closeByWindowManager());
}

QTEST_GUILESS_MAIN(DesktopSessionTest)
#include "DesktopSessionTest.moc"

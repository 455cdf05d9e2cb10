// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program, started with no files beside it and ended as the system would end it; under
// de_DE it speaks German.
class ProgramStartTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each of these tests once for every row that its matching _data slot adds, and
    // names each run after that row.
    void firstStartWritesItsFilesWhenItEnds_data();
    void firstStartWritesItsFilesWhenItEnds();
    void installedProgramKeepsItsFilesInTheConfigurationFolder();
    void everyEndingSignalLowersTheKeyFirst_data();
    void everyEndingSignalLowersTheKeyFirst();
    void commandLineIsAnsweredBeforeAnyWindow_data();
    void commandLineIsAnsweredBeforeAnyWindow();
};

// Each row pairs a locale with the decimal separator the program should use when it writes numbers
// into its settings.
void ProgramStartTest::firstStartWritesItsFilesWhenItEnds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("separator");
    QTest::newRow("decimal comma") << "de_DE.UTF-8"
                                   << ",";
    QTest::newRow("decimal point") << "en_US.UTF-8"
                                   << ".";
}

// The executable is copied into an empty temporary folder, and the program writes its files beside
// itself, so every file this test later reads was made by this one run.
void ProgramStartTest::firstStartWritesItsFilesWhenItEnds()
{
    QFETCH(QString, locale);
    QFETCH(QString, separator);
    QTemporaryDir folder;
    const QString program = folder.filePath("quilmo");
    QVERIFY(QFile::copy(QStringLiteral(QUILMO_EXECUTABLE), program));

    QProcess quilmo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the windows be built without any display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", locale);
    quilmo.setProcessEnvironment(environment);
    quilmo.start(program, {});
    QVERIFY(quilmo.waitForStarted());
    // The database file is created empty once the windows are built.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder.filePath("quilmo.DB")), 20000);
    // The settings file must still be absent here, so any settings file found later was written
    // while the program was ending.
    QVERIFY(!QFile::exists(folder.filePath("quilmo.INI")));

    ::kill(static_cast<pid_t>(quilmo.processId()), SIGTERM);
    // A process killed by a signal it does not handle is reported as CrashExit, so NormalExit with
    // code 0 shows that SIGTERM led to an orderly end.
    QVERIFY(quilmo.waitForFinished(20000));
    QCOMPARE(quilmo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quilmo.exitCode(), 0);

    QFile ini(folder.filePath("quilmo.INI"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    // The expected lines are written with commas, and the loop swaps in the row's separator, so
    // the en_US row looks for "Freq1=3703.000".
    for (const char *setting : {"Freq1=3703,000", "Freq0=3750,000", "UserMin=3500,000",
                                "UserMax=4000,000", "Quartz=55000,000"}) {
        // If a check fails, the whole settings text is printed with it.
        QVERIFY2(settings.contains(QString(setting).replace(",", separator).toUtf8()),
                 settings.constData());
    }
    // The language follows the locale without a key of its own; keys stay English.
    QVERIFY2(!settings.contains("Language"), settings.constData());
    QFile bands(folder.filePath("quilmo.BND"));
    QVERIFY(bands.open(QIODevice::ReadOnly));
    // This counts CRLF pairs, so the band file must have 11 lines and each must end in CRLF; a
    // file with LF line ends alone would count 0.
    QCOMPARE(bands.readAll().count("\r\n"), 11);
    // No entry has been stored, so the database stays at zero bytes.
    QCOMPARE(QFile(folder.filePath("quilmo.DB")).size(), 0);
}

// The installed tree's bin folder can be written by whoever runs the tests, as /usr/bin can by
// root; the program writes nothing there all the same.
void ProgramStartTest::installedProgramKeepsItsFilesInTheConfigurationFolder()
{
    // The install prefix comes from the build; the help file path is expected to be inside it.
    const QString prefix = QStringLiteral(QUILMO_INSTALLED);
    const QDir bin(prefix + "/bin");
    // This fails with a message instead of going on when no installed tree exists.
    QVERIFY2(bin.exists("quilmo"), "the build is not installed");
    QTemporaryDir home;
    const QString config = home.filePath(".config/quilmo");

    QProcess quilmo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LC_ALL", "de_DE.UTF-8");
    environment.insert("HOME", home.path());
    // With XDG_CONFIG_HOME removed and HOME set to the temporary folder, the configuration folder
    // falls back to HOME/.config, so all files should land under config.
    environment.remove("XDG_CONFIG_HOME");
    quilmo.setProcessEnvironment(environment);
    quilmo.start(bin.filePath("quilmo"), {});
    QVERIFY(quilmo.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config + "/quilmo.DB"), 20000);
    ::kill(static_cast<pid_t>(quilmo.processId()), SIGTERM);
    QVERIFY(quilmo.waitForFinished(20000));
    QCOMPARE(quilmo.exitCode(), 0);

    QVERIFY(QFile::exists(config + "/quilmo.BND"));
    QFile ini(config + "/quilmo.INI");
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray settings = ini.readAll();
    // The trailing newline makes sure the stored path ends right after quilmo.HLP.
    QVERIFY2(settings.contains("HelpFile=" + prefix.toUtf8() + "/share/quilmo/quilmo.HLP\n"),
             settings.constData());
    // Hidden is included so that dot-files count too; the executable must stay the only file in
    // bin.
    QCOMPARE(bin.entryList(QDir::Files | QDir::Hidden), QStringList{"quilmo"});
}

// One row for each signal that usually ends a program; each row must end with a normal exit and
// the key released.
void ProgramStartTest::everyEndingSignalLowersTheKeyFirst_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, the session ending") << int(SIGTERM);
    QTest::newRow("SIGINT, Ctrl+C") << int(SIGINT);
    QTest::newRow("SIGHUP, the terminal gone") << int(SIGHUP);
    QTest::newRow("SIGQUIT, Ctrl+\\") << int(SIGQUIT);
}

// Keyed by a client on D5 of a port traced to a file: whatever signal ends the program, the last
// byte on the port has the key low, and the program ends as a program ends, not with a core.
void ProgramStartTest::everyEndingSignalLowersTheKeyFirst()
{
    QFETCH(int, signal);
    QTemporaryDir folder;
    const QString program = folder.filePath("quilmo");
    QVERIFY(QFile::copy(QStringLiteral(QUILMO_EXECUTABLE), program));
    // Listening on LocalHost without a port lets the system choose a free one, and the probe is
    // closed so that the program can listen on that port.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    const quint16 port = probe.serverPort();
    probe.close();
    const QString trace = folder.filePath("lpt1.trace");
    QFile ini(folder.filePath("quilmo.INI"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // KeyingBit=5 puts the key on mask 1<<5 = 0x20 of each byte written to the LPT1 trace file;
    // REMOTE turns on the rigctld listener on the chosen port.
    ini.write(QStringLiteral("[PORT]\nLPT1=file:%1\n[PTT]\nKeyingBit=5\n[REMOTE]\nEnabled=1\n"
                             "Port=%2\n")
                  .arg(trace)
                  .arg(port)
                  .toUtf8());
    ini.close();

    QProcess quilmo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    quilmo.setProcessEnvironment(environment);
    quilmo.start(program, {});
    QVERIFY(quilmo.waitForStarted());
    QTcpSocket client;
    // The program may not be listening yet, so the connection is retried every 200 ms for up to 20
    // s; connectToHost is called only when the socket is unconnected, so an attempt still in
    // progress is not restarted.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            if (client.state() == QAbstractSocket::UnconnectedState)
                client.connectToHost(QHostAddress::LocalHost, port);
            return client.waitForConnected(200);
        }(),
        20000);
    // This is the rigctld command to turn PTT on; "RPRT 0" is the success reply.
    client.write("T 1\n");
    QByteArray reply;
    // Each retry adds what has arrived so far, so a reply split over several reads is put back
    // together before it is compared.
    QTRY_VERIFY_WITH_TIMEOUT((reply += client.readAll()).contains('\n'), 5000);
    QCOMPARE(reply, QByteArray("RPRT 0\n"));
    // A missing or empty trace gives 0xff; that value has bit 0x20 set, so it can never pass as
    // the key being low.
    const auto lastByte = [&trace] {
        QFile file(trace);
        return file.open(QIODevice::ReadOnly) && file.size() > 0 ? quint8(file.readAll().back())
                                                                 : quint8(0xff);
    };
    // After "T 1" the last byte written has bit 5 high, so the key is down.
    QCOMPARE(lastByte() & 0x20, 0x20);

    ::kill(static_cast<pid_t>(quilmo.processId()), signal);
    QVERIFY(quilmo.waitForFinished(20000));
    QCOMPARE(quilmo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quilmo.exitCode(), 0);
    // After the signal the last byte has 0x20 clear, which shows the key was lowered while the
    // program was ending.
    QCOMPARE(lastByte() & 0x20, 0);
}

void ProgramStartTest::commandLineIsAnsweredBeforeAnyWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("locale"); // LC_ALL, where not the tests' own
    QTest::addColumn<QString>("answer"); // its first line; the whole message on an error
    // Success rows compare only the first line of the output; error rows compare the whole
    // message.
    const QString usage = "Usage: quilmo [OPTION]";
    const QString version = QString("quilmo ") + QUILMO_VERSION;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << QString() << usage;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << QString() << usage;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << QString() << version;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << QString() << version;
    // Qt removes its own options such as -platform before the program reads its arguments, so
    // --version after them is still answered.
    QTest::newRow("after a Qt option")
        << QStringList{"-platform", "xcb", "--version"} << 0 << QString() << version;
    // Qt takes its own options; what is left is none of the program's.
    const QStringList unknown{"-platform", "offscreen", "--frequency=7074"};
    // An unknown argument gives exit status 2 and a two-line message on standard error.
    QTest::newRow("unknown") << unknown << 2 << QString()
                             << "quilmo: unknown argument --frequency=7074\nTry quilmo --help.\n";
    QTest::newRow("--help in German") << QStringList{"--help"} << 0 << "de_DE.UTF-8"
                                      << "Aufruf: quilmo [OPTION]";
    QTest::newRow("unknown in German")
        << unknown << 2 << "de_DE.UTF-8"
        << "quilmo: unbekanntes Argument --frequency=7074\nVersuchen Sie quilmo --help.\n";
}

// As on a text console or over ssh: no X display, no Wayland, no platform chosen for Qt.
void ProgramStartTest::commandLineIsAnsweredBeforeAnyWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, locale);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    const QString program = folder.filePath("quilmo");
    QVERIFY(QFile::copy(QStringLiteral(QUILMO_EXECUTABLE), program));

    QProcess quilmo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With no display variables and no platform set, any attempt to open a window would fail, so
    // success shows that the answer comes first.
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(display);
    // An empty locale leaves the test's own environment as it is.
    if (!locale.isEmpty())
        environment.insert("LC_ALL", locale);
    quilmo.setProcessEnvironment(environment);
    quilmo.start(program, arguments);
    // If the program cannot be started, this wait also returns false.
    QVERIFY(quilmo.waitForFinished(20000));
    QCOMPARE(quilmo.exitStatus(), QProcess::NormalExit);
    QCOMPARE(quilmo.exitCode(), status);
    const QString output = QString::fromUtf8(quilmo.readAllStandardOutput());
    const QString error = QString::fromUtf8(quilmo.readAllStandardError());
    if (status == 0) {
        QCOMPARE(error, QString());
        QCOMPARE(output.section('\n', 0, 0), answer);
        // More than three newlines means the help or version text is at least four lines long and
        // ends with a line break.
        QVERIFY2(output.endsWith('\n') && output.count('\n') > 3, qPrintable(output));
    } else {
        QCOMPARE(output, QString());
        // After whatever Qt tells of its own (XDG_RUNTIME_DIR as root).
        QVERIFY2(error == answer || error.endsWith('\n' + answer), qPrintable(error));
    }
    // Answered before the program set up its files.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"quilmo"});
}

// The test process itself needs no GUI; the program under test runs as a separate process.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "ProgramStartTest.moc"

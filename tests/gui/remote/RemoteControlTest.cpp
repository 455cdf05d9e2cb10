// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/remote/RemoteControl.h"

#include "FloodProbe.h"
#include "MainFormFixture.h"
#include "RigctlAsk.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/PageBook.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/SweepControl.h"
#include "remote/RigctlLimits.h"
#include "remote/RigctlServer.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <array>

// A request of one client and the reply it gets; an empty request: that client hangs up.
struct ClientStep {
    int client;
    QByteArray request;
    QByteArray reply;
};
Q_DECLARE_METATYPE(QList<ClientStep>)

// Other programs tuning QUILMO over the rigctld protocol, on the whole program.
class RemoteControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offByDefault();
    void aClientFrequencyTakesThePathOfATypedFrequency();
    void aFrequencyOutsideTheBandPicksAListedBand_data();
    void aFrequencyOutsideTheBandPicksAListedBand();
    void settingTheTransmitFrequencyKeepsTheReceiveFrequency();
    void aTransmitFrequencySetByAClientStaysOnFreq0_data();
    void aTransmitFrequencySetByAClientStaysOnFreq0();
    void clientsSeeTheDialOfAFrequencyPlan();
    void aClientStopsARunningSweep();
    void severalClientsAtOnce();
    void aFloodLeavesTheWindowAndOtherClientsTheirTurns();
    void aShutdownAmidManyClientsWritesTheSettings();
    void portInUseIsReportedOnceAndTheProgramGoesOn();
    void switchingOnThePreferencesPageTakesEffectAtOnce();
    void theRealRigctlClientTunesTheChip();
    void aClientSwitchesTransmitAndTheWindowShowsIt();
    void losingTheClientThatSwitchedTransmitOnReturnsToReceive_data();
    void losingTheClientThatSwitchedTransmitOnReturnsToReceive();
    void theRealRigctlClientTransmitsOnlyWhileConnected();
    void aClientToldSplitIsOffTransmitsWhereTheUserTuned();

private:
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    void startEnabled(const QByteArray &otherSettings = {})
    {
        port = freePort();
        f->writeFile(".INI",
                     QString("[REMOTE]\nEnabled=1\nPort=%1\n").arg(port).toUtf8() + otherSettings);
        f->start();
        QVERIFY(f->remote().isListening());
    }
    QByteArray ask(QTcpSocket &client, const QByteArray &request, int lines)
    {
        return askRigctl(client, port, request, lines);
    }

    std::unique_ptr<MainFormFixture> f;
    quint16 port = 0;
};

void RemoteControlTest::init()
{
    f = std::make_unique<MainFormFixture>();
}

void RemoteControlTest::cleanup()
{
    f.reset();
}

void RemoteControlTest::offByDefault()
{
    f->start();
    QVERIFY(!f->remote().isListening());
    QVERIFY(!f->find<QCheckBox>("CheckRemote")->isChecked());
    QCOMPARE(f->find<TEnterEdit>("EditRemotePort")->text(), QString("4532"));
}

void RemoteControlTest::aClientFrequencyTakesThePathOfATypedFrequency()
{
    startEnabled();
    QTcpSocket client;
    // Freq0 (3750) differs from Freq1 (3703), yet split is off: F moves both.
    QCOMPARE(ask(client, "s\nF 3600000\nf\ni\n", 5),
             QByteArray("0\nVFOA\nRPRT 0\n3600000\n3600000\n"));
    QCOMPARE(f->chip().Frequency1(), 3600.0L);
    QCOMPARE(f->chip().Frequency0(), 3600.0L);
    QCOMPARE(f->find<TEnterEdit>("Freq1")->text(), QString("3600,000"));
    QCOMPARE(f->find<TEnterEdit>("Freq0")->text(), QString("3600,000"));
    QCOMPARE(f->find<QScrollBar>("FreqScrollBar")->value(), 2000); // 100 of the band's 500 kHz
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(3600)));
    QCOMPARE(f->decoded().reg(0).word, quint32(f->chip().tuningWord(3600)));
}

// A band that must change to hold the frequencies is the narrowest listed one that holds both
// registers, so that neither is clamped, applied as the band box would ("1-22000" becomes
// 1-21999); the hardware range only when none does. The first start has the band 3500-4000,
// Freq1 3703 and Freq0 3750.
void RemoteControlTest::aFrequencyOutsideTheBandPicksAListedBand_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("band");
    QTest::addColumn<double>("freq1");
    QTest::addColumn<double>("freq0");
    QTest::newRow("inside the band")
        << QByteArray("F 3900000\n") << "3500-4000" << 3900.0 << 3900.0;
    QTest::newRow("listed band") << QByteArray("F 7074000\n") << "7000-7200" << 7074.0 << 7074.0;
    QTest::newRow("narrowest listed band")
        << QByteArray("F 21074000\n") << "21000-21450" << 21074.0 << 21074.0;
    QTest::newRow("in no listed band") << QByteArray("F 500\n") << "0-22000" << 0.5 << 0.5;
    QTest::newRow("split keeps Freq0")
        << QByteArray("S 1 VFOB\nF 14074000\n") << "1-21999" << 14074.0 << 3750.0;
    QTest::newRow("transmit keeps Freq1")
        << QByteArray("I 7074000\n") << "1-21999" << 3703.0 << 7074.0;
}

void RemoteControlTest::aFrequencyOutsideTheBandPicksAListedBand()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, band);
    QFETCH(double, freq1);
    QFETCH(double, freq0);
    startEnabled();
    QTcpSocket client;
    const int commands = static_cast<int>(request.count('\n'));
    QCOMPARE(ask(client, request, commands), QByteArray("RPRT 0\n").repeated(commands));
    QCOMPARE(f->find<TEnterComboBox>("BandBox")->currentText(), band);
    QCOMPARE(f->chip().Frequency1(), static_cast<long double>(freq1));
    QCOMPARE(f->chip().Frequency0(), static_cast<long double>(freq0));
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(freq1)));
    QCOMPARE(f->decoded().reg(0).word, quint32(f->chip().tuningWord(freq0)));
}

// A 9 MHz IF above the dial on Freq1: the chip ends at 22000 kHz, so the dial at 13000 kHz.
void RemoteControlTest::clientsSeeTheDialOfAFrequencyPlan()
{
    startEnabled("[PLAN]\nOffset1=9000\n");
    QTcpSocket client;
    QCOMPARE(ask(client, "F 14000000\nf\n", 2), QByteArray("RPRT -1\n3703000\n"));
    QCOMPARE(ask(client, "F 12000000\nf\n", 2), QByteArray("RPRT 0\n12000000\n"));
    QCOMPARE(f->chip().Frequency1(), 12000.0L);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(21000)));
    QCOMPARE(f->decoded().reg(0).word, quint32(f->chip().tuningWord(12000)));
}

void RemoteControlTest::settingTheTransmitFrequencyKeepsTheReceiveFrequency()
{
    startEnabled();
    QTcpSocket client;
    QCOMPARE(ask(client, "I 14074000\n", 1), QByteArray("RPRT 0\n"));
    QCOMPARE(f->chip().Frequency0(), 14074.0L);
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->decoded().reg(0).word, quint32(f->chip().tuningWord(14074)));
    QCOMPARE(ask(client, "s\n", 2), QByteArray("0\nVFOA\n")); // split stays as the client left it
}

// gpredict's full-duplex radio sends the downlink with F and the uplink with I at every Doppler
// step and never sends S; WSJT-X's split operation None sends F only. The loads are every word
// each register latched, so that a frequency held for a moment shows. The first start has Freq1
// 3703 and Freq0 3750 kHz in the band 3500-4000.
void RemoteControlTest::aTransmitFrequencySetByAClientStaysOnFreq0_data()
{
    QTest::addColumn<QList<ClientStep>>("steps");
    using Hz = QList<qint64>;
    QTest::addColumn<Hz>("freq1Loads");
    QTest::addColumn<Hz>("freq0Loads");
    const QByteArray twoDone = "RPRT 0\nRPRT 0\n";
    QTest::newRow("full duplex tracking")
        << QList<ClientStep>{{0, "F 3950000\nI 3600000\n", twoDone},
                             {0, "F 3950010\nI 3599990\n", twoDone},
                             {0, "F 3950020\nI 3599980\n", twoDone},
                             {0, "f\ni\ns\n", "3950020\n3599980\n0\nVFOA\n"}}
        << Hz{3950000, 3950010, 3950020} << Hz{3950000, 3600000, 3599990, 3599980};
    QTest::newRow("split operation None")
        << QList<ClientStep>{{0, "F 3573000\n", "RPRT 0\n"},
                             {0, "F 3575000\nf\ni\n", "RPRT 0\n3575000\n3575000\n"}}
        << Hz{3573000, 3575000} << Hz{3573000, 3575000};
    QTest::newRow("a refused uplink holds nothing")
        << QList<ClientStep>{{0, "I 30000000\nF 3950000\n", "RPRT -1\nRPRT 0\n"}} << Hz{3950000}
        << Hz{3950000};
    QTest::newRow("split set by another client ends the hold")
        << QList<ClientStep>{{0, "F 3950000\nI 3600000\n", twoDone},
                             {1, "S 0 VFOA\n", "RPRT 0\n"},
                             {0, "F 3950010\n", "RPRT 0\n"}}
        << Hz{3950000, 3950010} << Hz{3950000, 3600000, 3950000, 3950010};
    QTest::newRow("held until that client leaves")
        << QList<ClientStep>{{0, "I 3600000\n", "RPRT 0\n"},
                             {1, "F 3950000\n", "RPRT 0\n"},
                             {0, {}, {}},
                             {1, "F 3950010\n", "RPRT 0\n"}}
        << Hz{3950000, 3950010} << Hz{3600000, 3950010};
}

void RemoteControlTest::aTransmitFrequencySetByAClientStaysOnFreq0()
{
    QFETCH(QList<ClientStep>, steps);
    QFETCH(QList<qint64>, freq1Loads);
    QFETCH(QList<qint64>, freq0Loads);
    startEnabled();
    const RigctlServer *server = f->remote().findChild<RigctlServer *>();
    QVERIFY(server);
    const std::array<QList<quint32>, 2> before = decodedLoads(f->lptBytes[1]);
    std::array<QTcpSocket, 2> clients;
    for (const ClientStep &step : steps) {
        QTcpSocket &client = clients.at(step.client);
        if (step.request.isEmpty()) {
            const qsizetype staying = server->clientCount() - 1;
            client.disconnectFromHost();
            QVERIFY(QTest::qWaitFor([&] { return server->clientCount() == staying; }, 2000));
            continue;
        }
        QCOMPARE(ask(client, step.request, static_cast<int>(step.reply.count('\n'))), step.reply);
    }
    const auto words = [&](const QList<qint64> &hertz) {
        QList<quint32> result;
        for (const qint64 hz : hertz)
            result << quint32(f->chip().tuningWord(static_cast<long double>(hz) / 1000));
        return result;
    };
    const std::array<QList<quint32>, 2> loads = decodedLoads(f->lptBytes[1]);
    QCOMPARE(loads[1].mid(before[1].size()), words(freq1Loads));
    QCOMPARE(loads[0].mid(before[0].size()), words(freq0Loads));
}

void RemoteControlTest::aClientStopsARunningSweep()
{
    startEnabled();
    f->showActive();
    QTest::mouseClick(f->find<QWidget>("SpeedButtonUp"), Qt::LeftButton);
    QVERIFY(f->sweep().Sweeping());
    QTcpSocket client;
    QCOMPARE(ask(client, "F 3600000\n", 1), QByteArray("RPRT 0\n"));
    QVERIFY(!f->sweep().Sweeping());
}

void RemoteControlTest::severalClientsAtOnce()
{
    startEnabled();
    QTcpSocket first, second;
    QCOMPARE(ask(first, "V VFOB\n", 1), QByteArray("RPRT 0\n"));
    QCOMPARE(ask(second, "v\n", 1), QByteArray("VFOA\n")); // each connection has its own VFO
    QCOMPARE(ask(first, "v\n", 1), QByteArray("VFOB\n"));
    first.write("F 70"); // a line left unfinished costs the others nothing
    QCOMPARE(ask(second, "f\n", 1), QByteArray("3703000\n"));
    first.abort();
    QCOMPARE(ask(second, "f\n", 1), QByteArray("3703000\n"));
}

// 100 000 commands in one burst: the window's timer keeps ticking and another client is
// answered all along.
void RemoteControlTest::aFloodLeavesTheWindowAndOtherClientsTheirTurns()
{
    startEnabled();
    f->showActive();
    constexpr qsizetype Commands = 100000;
    const FloodProbe::Figures figures = FloodProbe(port).run(
        QByteArray("F 7074000\nF 7075000\n").repeated(Commands / 2), Commands, 60000);
    QVERIFY(figures.finished);
    // Turns, not times: a server that ran the flood to its end first would answer the other
    // client once and let no timer tick meanwhile. How long each waited is a figure
    // (tests/bench/RigctlFlood), never a reason to fail on a busy machine.
    QVERIFY2(figures.probes >= 10, qPrintable(QString("%1 answers").arg(figures.probes)));
    QVERIFY2(figures.ticks >= 2, qPrintable(QString("%1 timer ticks").arg(figures.ticks)));
    qInfo("the other client waited %.1f ms at worst, the timer %.1f ms",
          double(figures.worstWaitNs) / 1e6, double(figures.worstTickGapNs) / 1e6);
    QCOMPARE(f->chip().Frequency1(), 7075.0L);
}

// More clients than the server takes, one flooding and one taking no replies, when the program
// ends: it ends as always, with the frequency a client set in its settings.
void RemoteControlTest::aShutdownAmidManyClientsWritesTheSettings()
{
    startEnabled();
    QTcpSocket tuner;
    QCOMPARE(ask(tuner, "F 7040000\n", 1), QByteArray("RPRT 0\n"));
    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < RigctlLimits().maxClients + 8; ++i) {
        crowd.push_back(std::make_unique<QTcpSocket>());
        crowd.back()->connectToHost(QHostAddress::LocalHost, port);
    }
    crowd[0]->write(QByteArray("f\n").repeated(100000));
    crowd[1]->setReadBufferSize(1024);
    crowd[1]->write(QByteArray("\\dump_state\n").repeated(10000));
    QTest::qWait(300);
    f->stop();
    QVERIFY(f->readFile(".INI").contains("Freq1=7040,000"));
}

void RemoteControlTest::portInUseIsReportedOnceAndTheProgramGoesOn()
{
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    f->writeFile(".INI",
                 QString("[REMOTE]\nEnabled=1\nPort=%1\n").arg(other.serverPort()).toUtf8());
    f->start();
    QVERIFY(!f->remote().isListening());
    QCOMPARE(f->dialogs.errors.size(), 1);
    QVERIFY(f->dialogs.errors.front().startsWith(
        QString("Remote control cannot listen on 127.0.0.1 port %1").arg(other.serverPort())));
    QCOMPARE(f->find<QLabel>("LabelRemoteStatus")->text(), QString("not listening"));
    f->entry().TuneFreq1(3600);
    QCOMPARE(f->chip().Frequency1(), 3600.0L);
}

void RemoteControlTest::switchingOnThePreferencesPageTakesEffectAtOnce()
{
    f->start();
    port = freePort();
    f->find<TEnterEdit>("EditRemotePort")->setText(QString::number(port));
    f->find<QCheckBox>("CheckRemote")->setChecked(true);
    QVERIFY(f->remote().isListening());
    QCOMPARE(f->remote().listeningPort(), port);
    QCOMPARE(f->find<QLabel>("LabelRemoteStatus")->text(),
             QString("listening on 127.0.0.1:%1").arg(port));

    const quint16 moved = freePort();
    f->find<TEnterEdit>("EditRemotePort")->setText(QString::number(moved));
    f->remote().apply();
    QCOMPARE(f->remote().listeningPort(), moved);

    f->find<QCheckBox>("CheckRemote")->setChecked(false);
    QVERIFY(!f->remote().isListening());
    f->find<QCheckBox>("CheckRemote")->setChecked(true);
    f->restart();
    QVERIFY(f->remote().isListening());
    QCOMPARE(f->remote().listeningPort(), moved);
    QVERIFY(f->dialogs.errors.isEmpty());
}

void RemoteControlTest::theRealRigctlClientTunesTheChip()
{
    const QString rigctl = QStandardPaths::findExecutable("rigctl");
    if (rigctl.isEmpty())
        QSKIP("rigctl (Debian's libhamlib-utils) is not installed");
    startEnabled();
    QProcess client;
    client.start(rigctl, {"-m", "2", "-r", QString("127.0.0.1:%1").arg(port), "F", "7040000", "f"});
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2000));
    QCOMPARE(client.exitCode(), 0);
    QCOMPARE(client.readAllStandardOutput(), QByteArray("7040000\n"));
    QCOMPARE(f->chip().Frequency1(), 7040.0L);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(7040)));

    // Above the hardware range: the client hears of the failure and the frequency stays.
    client.start(rigctl,
                 {"-m", "2", "-r", QString("127.0.0.1:%1").arg(port), "F", "28074000", "f"});
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2000));
    const QByteArray out = client.readAllStandardOutput();
    QVERIFY2(out.startsWith("set_freq: error") && out.contains("Invalid parameter"), out);
    QVERIFY2(out.endsWith("\n7040000\n"), out);
    QCOMPARE(f->chip().Frequency1(), 7040.0L);
}

void RemoteControlTest::aClientSwitchesTransmitAndTheWindowShowsIt()
{
    startEnabled();
    const auto *sign = f->find<QLabel>("LabelTransmit");
    QVERIFY(!sign->isVisibleTo(f->form.get()));
    // The two-register chip keeps both registers loaded: without a keying line no byte moves,
    // with split on (off, the transmitter would come to the dial first).
    QTcpSocket client;
    QCOMPARE(ask(client, "S 1 VFOB\n", 1), QByteArray("RPRT 0\n"));
    const QByteArray bytes = f->lptBytes[1];
    QCOMPARE(ask(client, "T 1\nt\n", 2), QByteArray("RPRT 0\n1\n"));
    QVERIFY(f->chip().transmitting());
    QVERIFY(sign->isVisibleTo(f->form.get()));
    QCOMPARE(sign->text(), QString("TX"));
    QCOMPARE(ask(client, "T 0\nt\n", 2), QByteArray("RPRT 0\n0\n"));
    QVERIFY(!f->chip().transmitting());
    QVERIFY(!sign->isVisibleTo(f->form.get()));
    QCOMPARE(f->lptBytes[1], bytes);
}

void RemoteControlTest::losingTheClientThatSwitchedTransmitOnReturnsToReceive_data()
{
    QTest::addColumn<QString>("loss");
    QTest::newRow("hangs up") << "hang up";
    QTest::newRow("connection torn") << "abort";
    QTest::newRow("quits") << "quit";
    QTest::newRow("remote control switched off") << "switch off";
}

// A second client, polling, stays connected throughout: only the one that keyed counts.
void RemoteControlTest::losingTheClientThatSwitchedTransmitOnReturnsToReceive()
{
    QFETCH(QString, loss);
    startEnabled();
    QTcpSocket keyer, poller;
    QCOMPARE(ask(keyer, "T 1\n", 1), QByteArray("RPRT 0\n"));
    QCOMPARE(ask(poller, "t\n", 1), QByteArray("1\n"));
    QVERIFY(f->chip().transmitting());
    if (loss == "hang up")
        keyer.disconnectFromHost();
    else if (loss == "abort")
        keyer.abort();
    else if (loss == "quit")
        keyer.write("q\n");
    else {
        f->showActive();
        QVERIFY(f->clickTab(PageBook::Preferences));
        QTest::mouseClick(f->find<QCheckBox>("CheckRemote"), Qt::LeftButton);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!f->chip().transmitting(), 2000);
    QVERIFY(!f->find<QLabel>("LabelTransmit")->isVisibleTo(f->form.get()));
    if (loss != "switch off")
        QCOMPARE(ask(poller, "t\n", 1), QByteArray("0\n"));
}

// rigctl connects, runs its commands and goes: the transmit it switched on ends with it.
void RemoteControlTest::theRealRigctlClientTransmitsOnlyWhileConnected()
{
    const QString rigctl = QStandardPaths::findExecutable("rigctl");
    if (rigctl.isEmpty())
        QSKIP("rigctl (Debian's libhamlib-utils) is not installed");
    startEnabled();
    QList<bool> switches;
    connect(&f->chip(), &TDdsChip::transmittingChanged, [&switches](bool on) { switches << on; });
    QProcess client;
    client.start(rigctl, {"-m", "2", "-r", QString("127.0.0.1:%1").arg(port), "T", "1", "t"});
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2000));
    QCOMPARE(client.exitCode(), 0);
    QCOMPARE(client.readAllStandardOutput(), QByteArray("1\n"));
    QTRY_COMPARE_WITH_TIMEOUT(switches, (QList<bool>{true, false}), 2000);
}

// WSJT-X with split None and PTT by CAT: it reads f and s, and its T 1 transmits on the
// frequency it read, though the user typed a new Freq1 into the window after its F.
void RemoteControlTest::aClientToldSplitIsOffTransmitsWhereTheUserTuned()
{
    startEnabled();
    f->showActive();
    QTcpSocket wsjtx;
    QCOMPARE(ask(wsjtx, "S 0 VFOA\nF 14074000\n", 2), QByteArray("RPRT 0\nRPRT 0\n"));
    auto *freq1 = f->find<TEnterEdit>("Freq1");
    freq1->setFocus();
    freq1->selectAll();
    QTest::keyClicks(freq1, "14076.5");
    QTest::keyClick(freq1, Qt::Key_Return);
    QCOMPARE(f->chip().Frequency0(), 14074.0L);
    QCOMPARE(ask(wsjtx, "f\ns\nT 1\n", 4), QByteArray("14076500\n0\nVFOA\nRPRT 0\n"));
    QVERIFY(f->chip().transmitting());
    QCOMPARE(f->chip().Frequency0(), 14076.5L);
    QCOMPARE(f->decoded().reg(0).word, 0x41850ba8u); // 14076.5 kHz at 55 MHz
}

QTEST_MAIN(RemoteControlTest)
#include "RemoteControlTest.moc"

#include "remote/RemoteControl.h"

#include "MainFormFixture.h"
#include "inputs/EnterComboBox.h"
#include "inputs/EnterEdit.h"
#include "tuning/FrequencyEntry.h"
#include "tuning/SweepControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

// Other programs tuning QUILMO over the rigctld protocol, on the whole program.
class RemoteControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void offByDefault();
    void settingFreq1TakesThePathOfATypedFrequency();
    void settingTheTransmitFrequencyKeepsTheReceiveFrequency();
    void aClientStopsARunningSweep();
    void severalClientsAtOnce();
    void portInUseIsReportedOnceAndTheProgramGoesOn();
    void switchingOnThePreferencesPageTakesEffectAtOnce();
    void theRealRigctlClientTunesTheChip();

private:
    // Listening on port 0 lets the system choose an unused port. The probe closes on return, so
    // the port is free again for the program to listen on.
    static quint16 freePort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        return probe.serverPort();
    }
    void startEnabled()
    {
        port = freePort();
        // The INI is written before start so the form reads Enabled and Port while it starts up.
        f->writeFile(".INI", QString("[REMOTE]\nEnabled=1\nPort=%1\n").arg(port).toUtf8());
        f->start();
        QVERIFY(f->form->Remote().isListening());
    }
    // Sends a request and waits, on the event loop, for as many reply lines.
    QByteArray ask(QTcpSocket &client, const QByteArray &request, int lines)
    {
        // A socket connects only on its first request. Later calls reuse the connection, so
        // per-connection state such as the chosen VFO carries over between asks.
        if (client.state() != QAbstractSocket::ConnectedState) {
            client.connectToHost(QHostAddress::LocalHost, port);
            if (!QTest::qWaitFor([&] { return client.state() == QAbstractSocket::ConnectedState; }))
                return "not connected";
        }
        client.write(request);
        QByteArray reply;
        QTest::qWaitFor([&] {
            reply += client.readAll();
            return reply.count('\n') >= lines;
        });
        return reply;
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
    QVERIFY(!f->form->Remote().isListening());
    QVERIFY(!f->find<QCheckBox>("CheckRemote")->isChecked());
    // The preferences page shows port 4532 while remote control is off.
    QCOMPARE(f->find<TEnterEdit>("EditRemotePort")->text(), QString("4532"));
}

void RemoteControlTest::settingFreq1TakesThePathOfATypedFrequency()
{
    startEnabled();
    QTcpSocket client;
    // Freq0 (3750) differs from Freq1 (3703): split is on, so F sets Freq1 only.
    QCOMPARE(ask(client, "F 7040000\nf\n", 2), QByteArray("RPRT 0\n7040000\n"));
    QCOMPARE(f->chip().Frequency1(), 7040.0L);
    QCOMPARE(f->chip().GetUserMax(), 22000.0L); // the band opened to the hardware range
    QCOMPARE(f->find<TEnterComboBox>("BandBox")->currentText(), QString("0-22000"));
    // The field shows kHz with three decimals and a comma: 7040000 Hz gives "7040,000".
    QCOMPARE(f->find<TEnterEdit>("Freq1")->text(), QString("7040,000"));
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().TuningWord(7040)));
    // S 0 turns split off and copies Freq1 into Freq0, so i now reads 7040000.
    QCOMPARE(ask(client, "S 0 VFOA\ni\n", 2), QByteArray("RPRT 0\n7040000\n"));
    QCOMPARE(f->chip().Frequency0(), 7040.0L);
}

void RemoteControlTest::settingTheTransmitFrequencyKeepsTheReceiveFrequency()
{
    startEnabled();
    QTcpSocket client;
    QCOMPARE(ask(client, "I 14074000\n", 1), QByteArray("RPRT 0\n"));
    QCOMPARE(f->chip().Frequency0(), 14074.0L);
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->decoded().reg(0).word, quint32(f->chip().TuningWord(14074)));
    QCOMPARE(ask(client, "s\n", 2), QByteArray("1\nVFOB\n"));
}

void RemoteControlTest::aClientStopsARunningSweep()
{
    startEnabled();
    f->showActive();
    QTest::mouseClick(f->find<QWidget>("SpeedButtonUp"), Qt::LeftButton);
    QVERIFY(f->form->Sweep().Sweeping);
    QTcpSocket client;
    // A frequency set by a client ends the sweep started by the click.
    QCOMPARE(ask(client, "F 3600000\n", 1), QByteArray("RPRT 0\n"));
    QVERIFY(!f->form->Sweep().Sweeping);
}

void RemoteControlTest::severalClientsAtOnce()
{
    startEnabled();
    QTcpSocket first, second;
    QCOMPARE(ask(first, "V VFOB\n", 1), QByteArray("RPRT 0\n"));
    QCOMPARE(ask(second, "v\n", 1), QByteArray("VFOA\n")); // each connection has its own VFO
    QCOMPARE(ask(first, "v\n", 1), QByteArray("VFOB\n"));
    // The first client leaves an unfinished line behind. The second is still answered while that
    // line waits.
    first.write("F 70"); // a line left unfinished costs the others nothing
    QCOMPARE(ask(second, "f\n", 1), QByteArray("3703000\n"));
    // abort drops the connection at once, without a clean close, and the server must still serve
    // the second client.
    first.abort();
    QCOMPARE(ask(second, "f\n", 1), QByteArray("3703000\n"));
}

void RemoteControlTest::portInUseIsReportedOnceAndTheProgramGoesOn()
{
    // Another listener holds the port, so the program's own listen fails at start.
    QTcpServer other;
    QVERIFY(other.listen(QHostAddress::LocalHost, 0));
    f->writeFile(".INI",
                 QString("[REMOTE]\nEnabled=1\nPort=%1\n").arg(other.serverPort()).toUtf8());
    f->start();
    QVERIFY(!f->form->Remote().isListening());
    QCOMPARE(f->dialogs.errors.size(), 1);
    QVERIFY(f->dialogs.errors.front().startsWith(
        QString("Remote control cannot listen on 127.0.0.1 port %1").arg(other.serverPort())));
    QCOMPARE(f->find<QLabel>("LabelRemoteStatus")->text(), QString("not listening"));
    // The failed listen leaves tuning by hand working.
    f->form->Entry().TuneFreq1(3600);
    QCOMPARE(f->chip().Frequency1(), 3600.0L);
}

void RemoteControlTest::switchingOnThePreferencesPageTakesEffectAtOnce()
{
    f->start();
    port = freePort();
    f->find<TEnterEdit>("EditRemotePort")->setText(QString::number(port));
    // Checking the box starts listening at once, without a restart.
    f->find<QCheckBox>("CheckRemote")->setChecked(true);
    QVERIFY(f->form->Remote().isListening());
    QCOMPARE(f->form->Remote().listeningPort(), port);
    QCOMPARE(f->find<QLabel>("LabelRemoteStatus")->text(),
             QString("listening on 127.0.0.1:%1").arg(port));

    const quint16 moved = freePort();
    f->find<TEnterEdit>("EditRemotePort")->setText(QString::number(moved));
    // A changed port takes effect on apply, moving the listener.
    f->form->Remote().apply();
    QCOMPARE(f->form->Remote().listeningPort(), moved);

    f->find<QCheckBox>("CheckRemote")->setChecked(false);
    QVERIFY(!f->form->Remote().isListening());
    f->find<QCheckBox>("CheckRemote")->setChecked(true);
    // The restart reads the saved settings: it listens again on the moved port, with no error
    // dialog.
    f->restart();
    QVERIFY(f->form->Remote().isListening());
    QCOMPARE(f->form->Remote().listeningPort(), moved);
    QVERIFY(f->dialogs.errors.isEmpty());
}

void RemoteControlTest::theRealRigctlClientTunesTheChip()
{
    const QString rigctl = QStandardPaths::findExecutable("rigctl");
    if (rigctl.isEmpty())
        QSKIP("rigctl (Debian's libhamlib-utils) is not installed");
    startEnabled();
    QProcess client;
    // Model 2 is Hamlib's NET rigctl. The F's "RPRT 0" is consumed by rigctl, so only f's reply
    // reaches standard output.
    client.start(rigctl, {"-m", "2", "-r", QString("127.0.0.1:%1").arg(port), "F", "7040000", "f"});
    QVERIFY(QTest::qWaitFor([&] { return client.state() == QProcess::NotRunning; }, 2000));
    QCOMPARE(client.exitCode(), 0);
    QCOMPARE(client.readAllStandardOutput(), QByteArray("7040000\n"));
    QCOMPARE(f->chip().Frequency1(), 7040.0L);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().TuningWord(7040)));
}

QTEST_MAIN(RemoteControlTest)
#include "RemoteControlTest.moc"

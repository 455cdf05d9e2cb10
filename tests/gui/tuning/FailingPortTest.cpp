// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeFtdiBus.h"
#include "FakeGpioLines.h"
#include "MainFormFixture.h"
#include "core/ports/SimulatedChip.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/KeySpeedButton.h"
#include "gui/shell/PageBook.h"
#include "gui/tuning/SweepControl.h"

#include <QDir>
#include <QLabel>

// A parallel card, or a USB or GPIO adapter, that fails in the middle of a sweep: one message,
// and the sweep goes on on the simulated chip.
class FailingPortTest : public QObject {
    Q_OBJECT

private slots:
    void portFailingDuringASweepIsReportedOnceAndTheSweepGoesOn();
    void adapterLostDuringASweepIsReportedOnceAndTheSweepGoesOn_data();
    void adapterLostDuringASweepIsReportedOnceAndTheSweepGoesOn();
    void adapterPluggedBackIsTakenWhenThePortIsChosenAgain();
    void missingDriverIsToldOnceWhereTheMachineHasAParallelPort_data();
    void missingDriverIsToldOnceWhereTheMachineHasAParallelPort();
};

void FailingPortTest::portFailingDuringASweepIsReportedOnceAndTheSweepGoesOn()
{
    MainFormFixture f;
    f.start();
    f.showActive();
    QVERIFY(f.dialogs.errors.isEmpty());
    f.failLpt1FromWrite = static_cast<int>(f.lptBytes[1].size()) + 250; // in the third tick
    f.find<TEnterComboBox>("StepBox")->setEditText("1");
    QTest::mouseClick(f.find<TKeySpeedButton>("SpeedButtonUp"), Qt::LeftButton);
    SweepControl &sweep = f.sweep();
    for (int tick = 0; tick < 50; ++tick) {
        sweep.TimerStepTimer();
        QCoreApplication::processEvents();
    }
    QVERIFY(sweep.Sweeping());
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.front().startsWith("Writing to recording device failed"));
    const SimulatedChip *simulated = f.ports->simulation(1);
    QVERIFY(simulated);
    QCOMPARE(simulated->reg(1).word, quint32(f.chip().tuningWord(f.chip().Frequency1())));
}

void FailingPortTest::adapterLostDuringASweepIsReportedOnceAndTheSweepGoesOn_data()
{
    QTest::addColumn<QString>("portValue");
    QTest::addColumn<QString>("driven");
    QTest::addColumn<QString>("message");
    QTest::newRow("FTDI adapter unplugged")
        << "ftdi:A50285BI"
        << "FTDI adapter ftdi:A50285BI"
        << "Writing to FTDI adapter ftdi:A50285BI failed: usb bulk write failed.";
    QTest::newRow("GPIO lines failing")
        << "gpio:gpiochip0:17,27,22,23"
        << "GPIO lines 17,27,22,23 of gpiochip0"
        << "Writing to GPIO lines 17,27,22,23 of gpiochip0 failed: Input/output error.";
}

void FailingPortTest::adapterLostDuringASweepIsReportedOnceAndTheSweepGoesOn()
{
    QFETCH(QString, portValue);
    QFETCH(QString, driven);
    QFETCH(QString, message);
    FakeFtdiState ftdi;
    FakeGpioState gpio;
    MainFormFixture f;
    f.writeFile(".INI", ("[PORT]\nLPT1=" + portValue + "\n").toUtf8());
    f.opener = [&](const QString &name) {
        return openPortDeviceWith(name,
                                  {.ftdi = [&] { return std::make_unique<FakeFtdiBus>(ftdi); },
                                   .gpio = [&] { return std::make_unique<FakeGpioLines>(gpio); }});
    };
    f.start();
    f.showActive();
    QVERIFY(f.dialogs.errors.isEmpty());
    QVERIFY(f.clickTab(PageBook::Configure));
    const auto *devices = f.find<QLabel>("LabelPortDevices");
    QVERIFY(devices->text().startsWith("LPT1: " + driven + "\n"));
    QVERIFY(f.clickTab(PageBook::DdsControl));

    // Lost in the third tick of the sweep.
    ftdi.unpluggedFromWrite = int(ftdi.writes.size()) + 2;
    gpio.failFromSet = int(gpio.values.size()) + 2 * 101 + 40;
    f.find<TEnterComboBox>("StepBox")->setEditText("1");
    QTest::mouseClick(f.find<TKeySpeedButton>("SpeedButtonUp"), Qt::LeftButton);
    SweepControl &sweep = f.sweep();
    for (int tick = 0; tick < 20; ++tick) {
        sweep.TimerStepTimer();
        QCoreApplication::processEvents();
    }
    QVERIFY(sweep.Sweeping());
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors.front().startsWith(message), qPrintable(f.dialogs.errors.front()));
    const SimulatedChip *simulated = f.ports->simulation(1);
    QVERIFY(simulated);
    QCOMPARE(simulated->reg(1).word, quint32(f.chip().tuningWord(f.chip().Frequency1())));
    QVERIFY(f.clickTab(PageBook::Configure));
    // The page tells what the stand-in latched: the sweep's frequency on Freq1.
    const QString lpt1 = "LPT1: simulated chip (" + portValue + " failed): F1 " +
                         f.chip().FreqToStr(f.chip().Frequency1()) + ", F0 ";
    const QString shown = devices->text() + '\n' + devices->toolTip();
    QVERIFY2(shown.contains(lpt1), qPrintable(shown));
}

void FailingPortTest::adapterPluggedBackIsTakenWhenThePortIsChosenAgain()
{
    FakeFtdiState ftdi;
    MainFormFixture f;
    f.writeFile(".INI", "[PORT]\nLPT1=ftdi:A50285BI\nLPT2=sim\n");
    f.opener = [&](const QString &name) {
        return openPortDeviceWith(name, {[&] { return std::make_unique<FakeFtdiBus>(ftdi); },
                                         [] { return std::unique_ptr<GpioLines>(); }});
    };
    f.start();
    f.showActive();
    ftdi.unpluggedFromWrite = int(ftdi.writes.size()) + 1;
    f.find<TEnterComboBox>("StepBox")->setEditText("1");
    auto *up = f.find<TKeySpeedButton>("SpeedButtonUp");
    QTest::mouseClick(up, Qt::LeftButton);
    for (int tick = 0; tick < 5; ++tick) {
        f.sweep().TimerStepTimer();
        QCoreApplication::processEvents();
    }
    QTest::mouseClick(up, Qt::LeftButton); // stops the sweep
    QTRY_COMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.ports->simulation(1));

    // Plugged back in; the user picks LPT2 and then LPT1 again on the Configure page.
    ftdi.unpluggedFromWrite = -1;
    const qsizetype written = ftdi.writes.size();
    QVERIFY(f.clickTab(PageBook::Configure));
    QVERIFY(f.clickEntry(f.find<QWidget>("RadioGroupLPT"), 1));
    QVERIFY(f.clickEntry(f.find<QWidget>("RadioGroupLPT"), 0));
    QCOMPARE(f.ports->describe(1), "FTDI adapter ftdi:A50285BI");
    QVERIFY2(f.find<QLabel>("LabelPortDevices")->text().startsWith("LPT1: FTDI adapter"),
             qPrintable(f.find<QLabel>("LabelPortDevices")->text()));
    QTest::qWait(50);
    QCOMPARE(f.dialogs.errors.size(), 1);

    // The next step reaches the adapter.
    QVERIFY(f.clickTab(PageBook::DdsControl));
    QTest::mouseClick(up, Qt::LeftButton);
    f.sweep().TimerStepTimer();
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE_GT(ftdi.writes.size(), written);
    QCOMPARE(decodedChip(ftdi.writes.back()).reg(1).word,
             quint32(f.chip().tuningWord(f.chip().Frequency1())));
}

void FailingPortTest::missingDriverIsToldOnceWhereTheMachineHasAParallelPort_data()
{
    QTest::addColumn<QStringList>("kernelLists"); // what the kernel's folders hold
    QTest::addColumn<QStringList>("devices");     // the device nodes there are
    QTest::addColumn<bool>("told");
    QTest::newRow("port in sysfs, no ppdev node")
        << QStringList{"sys/class/parport/parport0"} << QStringList{} << true;
    QTest::newRow("port in proc, no ppdev node")
        << QStringList{"proc/sys/dev/parport/default", "proc/sys/dev/parport/parport0"}
        << QStringList{} << true;
    QTest::newRow("no parallel port")
        << QStringList{"proc/sys/dev/parport/default"} << QStringList{} << false;
    QTest::newRow("ppdev loaded, the entry names another port")
        << QStringList{"sys/class/parport/parport2"} << QStringList{"dev/parport2"} << false;
}

void FailingPortTest::missingDriverIsToldOnceWhereTheMachineHasAParallelPort()
{
    QFETCH(QStringList, kernelLists);
    QFETCH(QStringList, devices);
    QFETCH(bool, told);
    MainFormFixture f;
    const QDir machine(f.folder.filePath("machine"));
    for (const QString &folder : kernelLists)
        QVERIFY(QDir().mkpath(machine.filePath(folder)));
    QVERIFY(QDir().mkpath(machine.filePath("dev")));
    for (const QString &device : devices)
        QVERIFY(QFile(machine.filePath(device)).open(QIODevice::WriteOnly));
    KernelParports kernel;
    kernel.folders = {machine.filePath("sys/class/parport"),
                      machine.filePath("proc/sys/dev/parport")};
    const QString lpt1 = machine.filePath("dev/parport0");
    const QString lpt2 = machine.filePath("dev/parport1");
    f.writeFile(".INI", ("[PORT]\nLPT1=" + lpt1 + "\nLPT2=" + lpt2 + "\n").toUtf8());
    f.opener = [&kernel](const QString &name) {
        return openPortDeviceWith(name, AdapterLibraries::system(), kernel);
    };
    f.start();
    f.showActive();
    QTRY_COMPARE(f.dialogs.errors.size(), told ? 1 : 0);
    if (told) {
        const QString &message = f.dialogs.errors.front();
        for (const QString &part : {lpt1, QString("ppdev"), QString("sudo modprobe ppdev"),
                                    QString("/etc/modules-load.d/ppdev.conf")})
            QVERIFY2(message.contains(part), qPrintable(message));
    }

    // The other entry's device is missing as well: the machine's driver is not told again.
    QVERIFY(f.clickTab(PageBook::Configure));
    QVERIFY(f.clickEntry(f.find<QWidget>("RadioGroupLPT"), 1));
    QTest::qWait(50);
    QCOMPARE(f.dialogs.errors.size(), told ? 1 : 0);
    QCOMPARE(f.ports->describe(1), "simulated chip (" + lpt1 + " not found)");
    QCOMPARE(f.ports->describe(2), "simulated chip (" + lpt2 + " not found)");
}

QTEST_MAIN(FailingPortTest)
#include "FailingPortTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeI2cBus.h"
#include "MainFormFixture.h"
#include "RealInput.h"
#include "Si5351Decoded.h"
#include "core/ports/PortDeviceFactory.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/PageBook.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

// The whole window driving an Si5351A on an I2C bus that keeps its registers, as the kernel's
// i2c-stub does. What the outputs carry is worked out from the registers alone.
class Si5351WindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartPutsFreq1OnClk0AndFreq0OnClk1_data();
    void firstStartPutsFreq1OnClk0AndFreq0OnClk1();
    void aQuartzNoCrystalHasIsToldAndLoadsNothing();
    void aWheelStepWritesFewRegistersAndResetsNoPll();
    void transmitSwitchingWritesNothing();
    void aModelOnAPortThatCannotCarryItIsRefusedOnce_data();
    void aModelOnAPortThatCannotCarryItIsRefusedOnce();
    void aRefusedWriteIsToldOnceAndTheNextChangeSetsTheChipUpAnew();
    void configurePageShowsTheBusAndTheSimulatedOutputs();
};

namespace {

const QByteArray Chip = "[CHIP]\nModel=SI5351\nQuartz=25000\nFreq1=7074\nFreq0=14074\n"
                        "UserMin=1000\nUserMax=30000\n";
const QByteArray OnBus = "[PORT]\nLPT1=i2c:1\n" + Chip;

// The window started on these settings: i2c: values (and sim) open on the fake bus, any other
// value is data lines that record their bytes. Port problems are told once the load is done.
struct Station {
    explicit Station(const QByteArray &settings)
    {
        f.opener = [this](const QString &name) {
            if (name.startsWith(QLatin1String("i2c:")) || name == QLatin1String("sim"))
                return openPortDeviceWith(
                    name, {.i2c = [this] { return std::make_unique<FakeI2cBus>(bus); }});
            PortDeviceOpening opening;
            opening.device = std::make_unique<RecordingDevice>(&f.lptBytes[1], nullptr);
            return opening;
        };
        f.writeFile(".INI", settings);
        f.start();
        QCoreApplication::processEvents();
    }

    FakeI2cState bus;
    MainFormFixture f;
};

QStringList writesSince(const FakeI2cState &bus, qsizetype from)
{
    QStringList writes;
    for (qsizetype i = from; i < bus.calls.size(); ++i)
        if (bus.calls[i].startsWith(QLatin1String("write")))
            writes << bus.calls[i];
    return writes;
}

bool near(long double got, long double expected)
{
    return std::fabs(got - expected) <= 0.01L;
}

} // namespace

void Si5351WindowTest::firstStartPutsFreq1OnClk0AndFreq0OnClk1_data()
{
    QTest::addColumn<QByteArray>("more");
    QTest::addColumn<double>("clk0Hz");
    QTest::addColumn<double>("clk1Hz");
    QTest::addColumn<int>("loadPf");
    QTest::addColumn<QByteArray>("written"); // what the file has of CrystalLoad after the run

    QTest::newRow("dial frequencies, default load")
        << QByteArray() << 7074000.0 << 14074000.0 << 10 << QByteArray();
    QTest::newRow("Freq1 times 4 under its plan, 6 pF")
        << QByteArray("CrystalLoad=6\n[PLAN]\nMultiplier1=4\n") << 28296000.0 << 14074000.0 << 6
        << QByteArray("CrystalLoad=6\n");
    QTest::newRow("a load the chip has not reads as 10 pF")
        << QByteArray("CrystalLoad=7\n") << 7074000.0 << 14074000.0 << 10
        << QByteArray("CrystalLoad=10\n");
}

void Si5351WindowTest::firstStartPutsFreq1OnClk0AndFreq0OnClk1()
{
    QFETCH(QByteArray, more);
    QFETCH(double, clk0Hz);
    QFETCH(double, clk1Hz);
    QFETCH(int, loadPf);
    QFETCH(QByteArray, written);
    Station station(OnBus + more);
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    QCOMPARE(f.dialogs.errors, QStringList());
    QCOMPARE(f.chip().model(), ChipModel::SI5351);

    const Si5351Decoded chip(bus.registers, 25e6L);
    QVERIFY2(near(chip.outputs[0].frequency, clk0Hz),
             QByteArray::number(double(chip.outputs[0].frequency), 'f', 4));
    QVERIFY2(near(chip.outputs[1].frequency, clk1Hz),
             QByteArray::number(double(chip.outputs[1].frequency), 'f', 4));
    QVERIFY(chip.outputs[0].enabled && chip.outputs[0].poweredUp);
    QVERIFY(chip.outputs[1].enabled && chip.outputs[1].poweredUp);
    QVERIFY(!chip.outputs[2].enabled);
    QCOMPARE(chip.outputs[0].pll, 'A');
    QCOMPARE(chip.outputs[1].pll, 'B');
    QCOMPARE(chip.loadPf, loadPf);
    QVERIFY(f.lptBytes[1].isEmpty());
    // One setup with the dial's frequencies, the outputs off until its end: never 8 kHz or the
    // band's bottom on the way, nor a second set of PLLs.
    const QStringList writes = writesSince(bus, 0);
    QCOMPARE(writes.front(), QString("writeByte 3"));
    QCOMPARE(writes.back(), QString("writeByte 3"));
    QCOMPARE(writes.count("writeByte 177"), 1);
    QCOMPARE(writes.filter(QRegularExpression("^writeBlock 26 ")).size(), 1);

    f.stop();
    const QByteArray file = f.readFile(".INI");
    if (written.isEmpty())
        QVERIFY(!file.contains("CrystalLoad"));
    else
        QVERIFY2(file.contains(written), file.constData());
}

// The default Quartz of the DDS chips is out of the crystal's range: the user is told what to
// enter, and the chip gets its first load once the page applies a crystal it takes.
void Si5351WindowTest::aQuartzNoCrystalHasIsToldAndLoadsNothing()
{
    Station station("[PORT]\nLPT1=i2c:1\n[CHIP]\nModel=SI5351\n");
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    const QString told = "The Si5351A (I2C) takes a crystal of 10 to 40 MHz: enter the crystal's "
                         "frequency as Quartz, in kHz, as 25000 or 27000.";
    QCOMPARE(f.dialogs.errors, QStringList(told));
    QCOMPARE(writesSince(bus, 0), QStringList());

    f.form->show();
    QVERIFY(f.clickTab(PageBook::Configure));
    auto *quartz = f.find<TEnterEdit>("EditQuartz");
    quartz->selectAll();
    QTest::keyClicks(quartz, "45000");
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    QCOMPARE(f.dialogs.errors, QStringList({told, told}));
    QCOMPARE(writesSince(bus, 0), QStringList());

    quartz->selectAll();
    QTest::keyClicks(quartz, "27000");
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    QCOMPARE(f.dialogs.errors.size(), 2);
    const Si5351Decoded chip(bus.registers, 27e6L);
    // Configure now puts the band back to the whole range; Freq1 follows it as on every chip.
    QVERIFY(near(chip.outputs[0].frequency, f.chip().Frequency1() * 1000));
    QVERIFY(near(chip.outputs[1].frequency, f.chip().Frequency0() * 1000));
    QVERIFY(chip.outputs[0].enabled && chip.outputs[1].enabled);
}

// A step of the wheel moves one PLL's fraction: no reset clicks in the receiver.
void Si5351WindowTest::aWheelStepWritesFewRegistersAndResetsNoPll()
{
    Station station(OnBus);
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    f.showActive();
    const qsizetype before = bus.calls.size();
    wheelOver(*f.find<TEnterEdit>("Freq1"), 120);
    QVERIFY(f.chip().Frequency1() > 7074);

    const QStringList writes = writesSince(bus, before);
    QCOMPARE(writes, QStringList("writeBlock 26 8"));
    const Si5351Decoded chip(bus.registers, 25e6L);
    QVERIFY(near(chip.outputs[0].frequency, f.chip().Frequency1() * 1000));
    QVERIFY(near(chip.outputs[1].frequency, 14074000));
}

// With a keying line set, the DDS models key it on the data lines; the Si5351A has none: the
// file's line is told once, kept for a chip that can, and nothing is keyed.
void Si5351WindowTest::transmitSwitchingWritesNothing()
{
    Station station(OnBus + "[PTT]\nKeyingBit=7\n");
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    QCOMPARE(f.dialogs.errors,
             QStringList("The settings file asks for a keying line on D7, but the Si5351A (I2C) "
                         "has none: QUILMO keys no transmitter.\nKey the transmitter some other "
                         "way, or choose a chip on data lines on the Configure page."));
    const qsizetype before = bus.calls.size();
    f.chip().setTransmitting(true);
    f.chip().setTransmitting(false);
    QCoreApplication::processEvents();
    QCOMPARE(writesSince(bus, before), QStringList());
    QCOMPARE(f.dialogs.errors.size(), 1);
    f.stop();
    QVERIFY(f.readFile(".INI").contains("KeyingBit=7\n"));
}

void Si5351WindowTest::aModelOnAPortThatCannotCarryItIsRefusedOnce_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("refused");

    QTest::newRow("AD9850 on an I2C bus") << QByteArray("[PORT]\nLPT1=i2c:1\n[CHIP]\nModel=AD9850\n"
                                                        "Quartz=125000\n")
                                          << "i2c:1" << true;
    QTest::newRow("the classic chip on an I2C bus")
        << QByteArray("[PORT]\nLPT1=i2c:1\n") << "i2c:1" << true;
    QTest::newRow("Si5351 on data lines")
        << QByteArray("[PORT]\nLPT1=/dev/parport0\n[CHIP]\nModel=SI5351\nQuartz=25000\n")
        << "/dev/parport0" << true;
    QTest::newRow("Si5351 on the simulated chip")
        << QByteArray("[PORT]\nLPT1=sim\n[CHIP]\nModel=SI5351\nQuartz=25000\n") << "sim" << false;
}

void Si5351WindowTest::aModelOnAPortThatCannotCarryItIsRefusedOnce()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, port);
    QFETCH(bool, refused);
    Station station(settings);
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    // A first load for the classic chip, which writes nothing until then.
    f.entry().TuneFreq1(3710);
    f.entry().TuneFreq1(3720);
    QCoreApplication::processEvents();
    const QStringList expected{
        QStringLiteral(
            "%1 does not carry the chip model chosen: the Si5351A needs an I2C bus "
            "(i2c:BUS[:ADDRESS]), a DDS chip needs data lines (a parallel port, ftdi:, gpio: or "
            "file:).\nChoose the chip that the device carries on the Configure page, or name the "
            "device for the chip in the section PORT of the settings file. Until then QUILMO "
            "drives a simulated chip in its place.")
            .arg(port)};
    QCOMPARE(f.dialogs.errors, refused ? expected : QStringList());
    QVERIFY(f.lptBytes[1].isEmpty());
    QCOMPARE(writesSince(bus, 0), QStringList());
    QVERIFY(f.ports->simulation(1) != nullptr);
}

// The bus refuses the chip's writes: told once in a sentence of its own, the chip is not given
// up, and the first change after the bus recovers sets it up from nothing.
void Si5351WindowTest::aRefusedWriteIsToldOnceAndTheNextChangeSetsTheChipUpAnew()
{
    Station station(OnBus);
    FakeI2cState &bus = station.bus;
    MainFormFixture &f = station.f;
    bus.failFromTransfer = bus.transfers;
    f.entry().TuneFreq1(7100);
    f.entry().TuneFreq1(7110);
    QCoreApplication::processEvents();
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY2(f.dialogs.errors[0].startsWith("Writing to I2C bus /dev/i2c-1, address 0x60 failed: "
                                            "Remote I/O error (register "),
             qPrintable(f.dialogs.errors[0]));
    // No simulated chip takes over, and the message says none does.
    QVERIFY2(f.dialogs.errors[0].endsWith("\nCheck the chip's wiring and power: QUILMO sets the "
                                          "chip up anew with the next change of a frequency."),
             qPrintable(f.dialogs.errors[0]));
    QVERIFY(!f.chip().inStep());
    QCOMPARE(f.ports->simulation(1), nullptr);

    bus.failFromTransfer = -1;
    const qsizetype before = bus.calls.size();
    f.entry().TuneFreq1(7120);
    QVERIFY(f.chip().inStep());
    QCOMPARE(writesSince(bus, before).value(0), QString("writeByte 3"));
    const Si5351Decoded chip(bus.registers, 25e6L);
    QVERIFY(near(chip.outputs[0].frequency, 7120000));
    QVERIFY(near(chip.outputs[1].frequency, 14074000));
    QVERIFY(chip.outputs[0].enabled && chip.outputs[1].enabled && !chip.outputs[2].enabled);
    QCOMPARE(f.dialogs.errors.size(), 1);
}

void Si5351WindowTest::configurePageShowsTheBusAndTheSimulatedOutputs()
{
    Station station("[PORT]\nLPT1=i2c:1\nLPT2=sim\n" + Chip);
    MainFormFixture &f = station.f;
    f.form->show();
    QVERIFY(f.clickTab(PageBook::Configure));
    QCOMPARE(f.find<QLabel>("LabelPortDevices")->text().section(QLatin1Char('\n'), 0, 0),
             QString("LPT1: I2C bus /dev/i2c-1, address 0x60, the chip answered"));
    QCOMPARE(f.find<TEnterEdit>("EditBits")->isEnabled(), false);

    f.chip().SetLptPort(2);
    f.chip().SetFrequency0(3750);
    QVERIFY(f.clickTab(PageBook::DdsControl));
    QVERIFY(f.clickTab(PageBook::Configure));
    QCOMPARE(f.find<QLabel>("LabelPortDevices")->text().section(QLatin1Char('\n'), 1, 1),
             QString("LPT2: simulated chip: CLK0 7074,000 kHz, CLK1 3750,000 kHz"));
}

QTEST_MAIN(Si5351WindowTest)
#include "Si5351WindowTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecodedChip.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "Si5351Decoded.h"
#include "core/chip/DdsChip.h"
#include "core/ports/PortDevices.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cmath>

// Each model's loads held against a chip that decodes the port bytes as that model takes
// them. The expected words are worked out by hand: round(f x 2^bits / clock).
namespace {

constexpr quint32 Ad9850Word3703 = 0x0795703f; // 3703 kHz at 125 MHz
constexpr quint32 Ad9850Word3750 = 0x07ae147b;
constexpr quint32 Ad9850Word3800 = 0x07c84b5e;
constexpr quint32 Ad9851Word3703x6 = 0x0544389e; // 3703 kHz at 30 MHz x 6
constexpr quint32 Ad9851Word3703 = 0x1f9953b2;   // 3703 kHz at 30 MHz
constexpr quint32 Ad9833Word3703 = 0x025eb314;   // 3703 kHz at 25 MHz, 28 bits
constexpr quint32 Ad9833Word3750 = 0x02666666;
constexpr quint32 Ad9833Word3600 = 0x024dd2f2;

struct ModelChip {
    RecordingOutput port;
    TDdsChip chip{QLatin1Char(','), &port};

    // As a start reads the settings: the port first, then the model with its clock, the band
    // and the frequencies.
    ModelChip(ChipModel model, long double quartz, tDivMul divMul = tDivMul::Divide,
              qint32 divider = 1)
    {
        chip.SetLptPort(1);
        EXPECT_TRUE(chip.configure(ChipConfiguration::clocked(model, quartz, divMul, divider)));
        chip.SetUserLimits(3500, 4000);
        chip.SetFrequency1(3703);
        chip.SetFrequency0(3750);
    }

    QByteArray bytesTo(int portNumber) const
    {
        QByteArray bytes;
        for (const RecordingOutput::Write &w : port.writes) {
            if (w.port == portNumber)
                bytes.append(static_cast<char>(w.value));
        }
        return bytes;
    }
    SimulatedChip decoded() const { return decodedChip(port.bytes()); }
};

// A hand-made stream for the decoders: the lines written one byte at a time.
QByteArray serialLoad(quint64 bits, int count)
{
    QByteArray bytes("\x08\x00\x01\x00\x04\x00", 6); // reset, W_CLK, FQ_UD: serial mode
    for (int bit = 0; bit < count; ++bit) {
        const char data = ((bits >> bit) & 1u) ? 0x02 : 0x00;
        bytes.append(data).append(char(data | 0x01)).append(data);
    }
    bytes.append('\x04').append('\x00');
    return bytes;
}

QByteArray frames(std::initializer_list<quint16> words, char pin = 0)
{
    QByteArray bytes;
    bytes.append(char(0x05 | pin));
    for (const quint16 word : words) {
        for (int bit = 15; bit >= 0; --bit) {
            const char data = ((word >> bit) & 1u) ? 0x02 : 0x00;
            bytes.append(char(data | 0x01 | pin)).append(char(data | pin));
        }
        bytes.append(char(0x05 | pin));
    }
    return bytes;
}

// The decoders against the data sheets' own examples, before they judge the encoders.
TEST(ModelDecoders, Ad9851TakesTheDataSheetsSerialExample)
{
    // 10 MHz at 180 MHz, phase 11.25 degrees, x6 on: W0 00001001, W1..W4 0E 38 E3 8E; serial
    // loading starts at W4's least significant bit and ends with W0's most significant.
    const quint64 load = 0x0E38E38Eull | (0x09ull << 32);
    const SimulatedChip chip = decodedChip(serialLoad(load, 40));
    EXPECT_TRUE(chip.ad985x().serialMode());
    EXPECT_EQ(chip.ad985x().active().word, 0x0E38E38Eu);
    EXPECT_EQ(chip.ad985x().active().control, 0x1);
    EXPECT_FALSE(chip.ad985x().active().powerDown);
    EXPECT_EQ(chip.ad985x().active().phase, 1);
    EXPECT_EQ(chip.ad985x().active().bits, 40);
}

TEST(ModelDecoders, Ad985xTakesAFirstLoadWithoutTheEntryAsTheEntry)
{
    // In parallel loading the first W_CLK takes the wired byte and FQ_UD switches to serial:
    // the word is lost.
    const QByteArray bytes = serialLoad(0x12345678, 40).mid(6);
    const SimulatedChip chip = decodedChip(bytes);
    EXPECT_TRUE(chip.ad985x().serialMode());
    EXPECT_EQ(chip.ad985x().updates(), 0u);
    EXPECT_EQ(decodedChip(bytes + bytes).ad985x().active().word, 0x12345678u);
}

TEST(ModelDecoders, Ad9833TakesTheApplicationNoteSequence)
{
    // Reset with B28, FREQ0 = 0x29F1 (1 kHz at 25 MHz) in two halves, a phase word, reset off.
    const SimulatedChip chip = decodedChip(frames({0x2100, 0x69F1, 0x4000, 0xC000, 0x2000}));
    EXPECT_EQ(chip.ad9833().frequency(0), 0x29F1u);
    EXPECT_EQ(chip.ad9833().frequencyLoads(0), 1u);
    EXPECT_EQ(chip.ad9833().outputRegister(), 0);
    EXPECT_EQ(chip.ad9833().outputWords(), QList<quint32>{0x29F1});
    EXPECT_EQ(chip.ad9833().faults(), 0);
}

TEST(ModelDecoders, Ad983xFlagsFramesTheChipWouldMisread)
{
    struct Case {
        const char *what;
        QByteArray bytes;
    };
    QByteArray cut = frames({0x2000});
    cut.chop(17); // FSYNC rises after 8 bits
    cut.append('\x05');
    const Case cases[] = {
        {"FSYNC falls with SCLK low", QByteArray("\x04\x00\x05", 3)},
        {"FSYNC rises amid a word", cut},
        {"a pair broken by a control word", frames({0x2000, 0x4001, 0x2000})},
    };
    for (const Case &c : cases)
        EXPECT_GT(decodedChip(c.bytes).ad9833().faults(), 0) << c.what;
}

TEST(ModelDecoders, Ad9834FollowsItsPinOnlyWithPinSw)
{
    const QByteArray software = frames({0x2000 | 0x0800}, 0x00);
    EXPECT_EQ(decodedChip(software).ad9834().outputRegister(), 1);
    const QByteArray pin = frames({0x2000 | 0x0200}, 0x08);
    EXPECT_EQ(decodedChip(pin).ad9834().outputRegister(), 1);
    EXPECT_EQ(decodedChip(pin).ad9833().outputRegister(), 0) << "the AD9833 has no pin";
}

// A first start of each one-output model: serial mode entered once, then only Freq1 on the
// output, whole 40-bit loads with power-down and phase 0.
TEST(ModelLoads, OneOutputChipsCarryFreq1AfterAFirstStart)
{
    struct Case {
        const char *what;
        ChipModel model;
        long double quartz;
        tDivMul divMul;
        qint32 divider;
        quint32 word;
        quint8 control;
    };
    const Case cases[] = {
        {"AD9850 at 125 MHz", ChipModel::AD9850, 125000, tDivMul::Divide, 1, Ad9850Word3703, 0},
        {"AD9851 at 30 MHz x 6", ChipModel::AD9851, 30000, tDivMul::Multiply, 6, Ad9851Word3703x6,
         1},
        {"AD9851 at 30 MHz", ChipModel::AD9851, 30000, tDivMul::Divide, 1, Ad9851Word3703, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ModelChip m(c.model, c.quartz, c.divMul, c.divider);
        const SimulatedChip chip = m.decoded();
        EXPECT_EQ(chip.ad985x().resets(), 1u);
        EXPECT_TRUE(chip.ad985x().serialMode());
        const QList<Ad985xDecoder::Load> updates = ad985xUpdates(m.port.bytes());
        ASSERT_FALSE(updates.isEmpty());
        EXPECT_EQ(updates.last().word, c.word);
        for (const Ad985xDecoder::Load &load : updates) {
            EXPECT_EQ(load.bits, 40);
            EXPECT_EQ(load.control, c.control);
            EXPECT_FALSE(load.powerDown);
            EXPECT_EQ(load.phase, 0);
        }
        EXPECT_FALSE(
            ad985xWords(updates).contains(c.model == ChipModel::AD9850 ? Ad9850Word3750 : 0))
            << "Freq0 waits for transmit";
        EXPECT_EQ(m.port.loadEnds.size(), size_t(updates.size())) << "each load flushed";
    }
}

TEST(ModelLoads, Ad9850LoadIsShorterThanTheClassicLoad)
{
    ModelChip m(ChipModel::AD9850, 125000);
    m.port.clear();
    m.chip.SetFrequency1(3800);
    EXPECT_EQ(m.port.writes.size(), 83u);
}

// Transmit on the one output: Freq0 at once, Freq0's changes at once, Freq1's change only on
// the way back to receive.
TEST(ModelLoads, Ad9850TransmitLoadsFreq0AndReceiveLoadsFreq1Back)
{
    ModelChip m(ChipModel::AD9850, 125000);
    const qsizetype before = ad985xUpdates(m.port.bytes()).size();
    m.chip.setTransmitting(true);
    m.chip.SetFrequency0(3800);
    m.chip.SetFrequency1(3600);
    EXPECT_EQ(ad985xWords(ad985xUpdates(m.port.bytes()).mid(before)),
              (QList<quint32>{Ad9850Word3750, Ad9850Word3800}));
    m.chip.setTransmitting(false);
    EXPECT_EQ(ad985xWords(ad985xUpdates(m.port.bytes()).mid(before)),
              (QList<quint32>{Ad9850Word3750, Ad9850Word3800, 0x075f6fd2}));
}

TEST(ModelLoads, Ad983xStartsWithBothRegistersAndFreq1OnTheOutput)
{
    for (const ChipModel model : {ChipModel::AD9833, ChipModel::AD9834}) {
        ModelChip m(model, 25000);
        EXPECT_EQ(m.chip.Bits(), 28);
        // A second port gets a start of its own: decoded alone it shows the whole start.
        m.chip.SetLptPort(2);
        const SimulatedChip fresh = decodedChip(m.bytesTo(2));
        const Ad983xDecoder &chip = model == ChipModel::AD9833 ? fresh.ad9833() : fresh.ad9834();
        EXPECT_EQ(chip.frequency(0), Ad9833Word3750);
        EXPECT_EQ(chip.frequency(1), Ad9833Word3703);
        EXPECT_EQ(chip.outputRegister(), 1);
        EXPECT_EQ(chip.outputWords(), QList<quint32>{Ad9833Word3703})
            << "the output runs only once both registers hold their words";
        EXPECT_EQ(chip.faults(), 0);
        EXPECT_EQ(chip.control() & Ad983xDecoder::B28, Ad983xDecoder::B28);
        EXPECT_EQ(fresh.lines() & 0x08, model == ChipModel::AD9834 ? 0x08 : 0x00);
    }
}

TEST(ModelLoads, Ad983xTransmitOnlySelects)
{
    for (const ChipModel model : {ChipModel::AD9833, ChipModel::AD9834}) {
        ModelChip m(model, 25000);
        const auto decoded = [&m, model] {
            const SimulatedChip chip = m.decoded();
            return model == ChipModel::AD9833 ? chip.ad9833() : chip.ad9834();
        };
        const Ad983xDecoder received = decoded();
        m.chip.setTransmitting(true);
        Ad983xDecoder sent = decoded();
        EXPECT_EQ(sent.outputRegister(), 0);
        EXPECT_EQ(sent.frequencyLoads(0), received.frequencyLoads(0)) << "no reload";
        EXPECT_EQ(sent.frequencyLoads(1), received.frequencyLoads(1)) << "no reload";
        EXPECT_EQ(sent.outputWords().last(), Ad9833Word3750);
        EXPECT_EQ(m.chip.PortShadow() & 0x08, 0);

        m.chip.SetFrequency0(3800);
        m.chip.SetFrequency1(3600);
        sent = decoded();
        EXPECT_EQ(sent.outputWords().last(), 0x026e978du) << "Freq0 reaches the output at once";
        EXPECT_EQ(sent.frequency(1), Ad9833Word3600) << "Freq1 stays loaded";

        m.chip.setTransmitting(false);
        EXPECT_EQ(decoded().outputWords().last(), Ad9833Word3600);
        EXPECT_EQ(decoded().faults(), 0);
        EXPECT_EQ(m.chip.PortShadow() & 0x08, model == ChipModel::AD9834 ? 0x08 : 0x00);
    }
}

TEST(ModelLoads, Ad985xPortSwitchEntersSerialModeAgain)
{
    ModelChip m(ChipModel::AD9851, 30000, tDivMul::Multiply, 6);
    m.chip.SetLptPort(2);
    const QByteArray second = m.bytesTo(2);
    const SimulatedChip chip = decodedChip(second);
    EXPECT_EQ(chip.ad985x().resets(), 1u);
    EXPECT_EQ(ad985xWords(ad985xUpdates(second)), QList<quint32>{Ad9851Word3703x6});
    EXPECT_EQ(chip.ad985x().active().control, 1);
}

// A new clock whose range no longer holds the keyed Freq0 would move the transmitter where no
// one sent it: the transmit ends first, and the key is low before the chip is loaded again.
TEST(ModelLoads, AClockThatMovesTheKeyedFreq0EndsTheTransmitFirst)
{
    ModelChip m(ChipModel::AD9850, 125000);
    m.chip.setKeyingBit(7);
    ASSERT_TRUE(m.chip.setTransmitting(true));
    const QByteArray keyed = m.port.bytes();
    ASSERT_TRUE(quint8(keyed.back()) & 0x80);

    // 5 MHz reaches 2000 kHz at most: Freq0 3750 cannot stay.
    ASSERT_TRUE(
        m.chip.configure(ChipConfiguration::clocked(ChipModel::AD9850, 5000), m.chip.tuning()));
    EXPECT_FALSE(m.chip.transmitting());
    const QByteArray after = m.port.bytes().mid(keyed.size());
    ASSERT_FALSE(after.isEmpty());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(quint8(after[i]) & 0x80, 0) << "byte " << i << " after the new clock";
}

// A calibration that lowers the chip's top leaves no band or frequency above it.
TEST(ModelLoads, ACalibrationBelowTheBandsTopBringsTheBandIntoTheNewRange)
{
    ModelChip m(ChipModel::AD9850, 125000);
    m.chip.SetUserLimits(40000, 50000);
    m.chip.SetFrequency1(50000);
    ASSERT_EQ(m.chip.GetUserMax(), 50000);
    ASSERT_EQ(m.chip.calibrate(124950), QString()); // 400 ppm low: the top is 49980 kHz

    EXPECT_EQ(m.chip.GetHardwareMax(), 49980);
    EXPECT_EQ(m.chip.GetUserMax(), 49980);
    EXPECT_EQ(m.chip.Frequency1(), 49980);
    // 0.4 x 2^32 rounded: the word of the chip's top.
    EXPECT_EQ(ad985xUpdates(m.port.bytes()).last().word, 1717986918u);
}

TEST(ModelLoads, TransmitOnTheClassicChipWritesNothing)
{
    ModelChip m(ChipModel::Classic, 55000);
    m.port.clear();
    m.chip.setTransmitting(true);
    m.chip.setTransmitting(false);
    EXPECT_TRUE(m.port.writes.empty());
}

// A clock the model cannot make is refused by every setter, before any byte goes out.
TEST(ModelLoads, RefusedClocksChangeNothingAndWriteNothing)
{
    struct Case {
        const char *what;
        ChipModel model;
        long double quartz;
        tDivMul divMul;
        qint32 divider;
    };
    const Case cases[] = {
        {"AD9850 divided by 2", ChipModel::AD9850, 125000, tDivMul::Divide, 2},
        {"AD9850 times 6", ChipModel::AD9850, 125000, tDivMul::Multiply, 6},
        {"AD9851 times 5", ChipModel::AD9851, 30000, tDivMul::Multiply, 5},
        {"AD9851 divided by 6", ChipModel::AD9851, 30000, tDivMul::Divide, 6},
        {"AD9833 times 2", ChipModel::AD9833, 25000, tDivMul::Multiply, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelChip m(c.model, c.quartz);
        m.port.clear();
        const long double clock = m.chip.Clock();
        ChipConfiguration refused = m.chip.configuration();
        refused.divMul = c.divMul;
        refused.divider = c.divider;
        EXPECT_FALSE(m.chip.configure(refused));
        if (c.divMul == tDivMul::Divide)
            EXPECT_FALSE(m.chip.SetDivider(c.divider));
        else
            EXPECT_FALSE(m.chip.SetDivMul(tDivMul::Multiply));
        EXPECT_EQ(m.chip.Clock(), clock);
        EXPECT_EQ(m.chip.Divider(), 1);
        EXPECT_EQ(m.chip.DivMul(), tDivMul::Divide);
        EXPECT_TRUE(m.port.writes.empty());
    }
}

// A clock above the model's limit, as a settings file may hold it, loads nothing: a transmit
// asked for then is refused, not told as done with the key left down.
TEST(ModelLoads, ATransmitOnAChipThatLoadsNothingIsRefused)
{
    ModelChip m(ChipModel::AD9850, 125000);
    m.chip.setKeyingBit(7);
    ASSERT_TRUE(
        m.chip.configure(ChipConfiguration::clocked(ChipModel::AD9850, 200000), m.chip.tuning()));
    ASSERT_NE(m.chip.configuration().loadRefusal(), QString());
    QList<bool> told;
    QObject::connect(&m.chip, &TDdsChip::transmittingChanged, [&told](bool on) { told << on; });
    m.port.clear();
    EXPECT_FALSE(m.chip.setTransmitting(true));
    EXPECT_FALSE(m.chip.transmitting());
    EXPECT_TRUE(told.isEmpty());
    for (const RecordingOutput::Write &w : m.port.writes)
        EXPECT_EQ(w.value & 0x80, 0);
}

TEST(ModelLoads, AModelIsRefusedOnAClockItCannotMake)
{
    RecordingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    ASSERT_TRUE(chip.SetDivider(3));
    port.clear();
    ChipConfiguration ad9851 = chip.configuration();
    ad9851.model = ChipModel::AD9851;
    EXPECT_FALSE(chip.configure(ad9851));
    EXPECT_EQ(chip.model(), ChipModel::Classic);
    EXPECT_TRUE(port.writes.empty());
    ad9851.divider = 1;
    EXPECT_TRUE(chip.configure(ad9851));
    EXPECT_EQ(chip.model(), ChipModel::AD9851);
}

// The keying line is high exactly while transmitting, changes in a byte of its own that
// leaves every other line as it was, rises after the transmit frequency and falls before the
// receive frequency.
TEST(ModelLoads, KeyingLineFramesTheTransmitAndTouchesNoOtherLine)
{
    struct Case {
        const char *what;
        ChipModel model;
        long double quartz;
        int bit;
    };
    const Case cases[] = {
        {"classic chip, D7", ChipModel::Classic, 55000, 7},
        {"classic chip, D5 (high by default)", ChipModel::Classic, 55000, 5},
        {"AD9850, D4", ChipModel::AD9850, 125000, 4},
        {"AD9833, D6", ChipModel::AD9833, 25000, 6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ModelChip m(c.model, c.quartz);
        const quint8 key = quint8(1u << c.bit);
        const quint8 others = 0x60 & ~key; // the other high lines of the data register
        const qsizetype keySet = qsizetype(m.port.writes.size());
        m.chip.setKeyingBit(c.bit);
        m.chip.SetFrequency1(3600);
        m.chip.setTransmitting(true);
        const qsizetype keyUp = qsizetype(m.port.writes.size()) - 1;
        m.chip.SetFrequency0(3800);
        const qsizetype keyDown = qsizetype(m.port.writes.size());
        m.chip.setTransmitting(false);
        m.chip.SetFrequency1(3650);

        const QByteArray bytes = m.port.bytes();
        ASSERT_GT(keyUp, keySet);
        ASSERT_LT(keyDown, bytes.size());
        for (qsizetype i = keySet; i < bytes.size(); ++i) {
            const quint8 byte = quint8(bytes[i]);
            EXPECT_EQ(byte & 0xF0 & ~key, others) << i;
            EXPECT_EQ(bool(byte & key), i >= keyUp && i < keyDown) << i;
        }
        // Each change of the key is a byte of its own: the protocol's lines stay.
        EXPECT_EQ(quint8(bytes[keyUp]) & 0x0F, quint8(bytes[keyUp - 1]) & 0x0F);
        EXPECT_EQ(quint8(bytes[keyDown]) & 0x0F, quint8(bytes[keyDown - 1]) & 0x0F);
        if (c.model == ChipModel::AD9850) {
            EXPECT_EQ(ad985xUpdates(bytes.left(keyUp)).last().word, Ad9850Word3750)
                << "the transmit frequency is on before the key rises";
            EXPECT_EQ(ad985xUpdates(bytes.left(keyDown + 1)).last().word, Ad9850Word3800)
                << "the receive frequency comes only after the key dropped";
        }
        if (c.model == ChipModel::AD9833) {
            EXPECT_EQ(decodedChip(bytes.left(keyUp)).ad9833().outputRegister(), 0);
            EXPECT_EQ(decodedChip(bytes.left(keyDown + 1)).ad9833().outputRegister(), 0);
        }
    }
}

// A port just chosen gets the keying line's level at once, even from the classic chip, which
// writes nothing else there until a load.
TEST(ModelLoads, NewPortGetsTheKeyingLineLevelAtOnce)
{
    ModelChip m(ChipModel::Classic, 55000);
    m.chip.setKeyingBit(5);
    const quint8 shadow = m.chip.PortShadow();
    m.port.clear();
    m.chip.SetLptPort(2);
    ASSERT_EQ(m.port.writes.size(), 1u);
    EXPECT_EQ(m.port.writes[0], (RecordingOutput::Write{2, shadow}));
    EXPECT_EQ(shadow & 0x20, 0) << "D5 low while receiving";
    EXPECT_EQ(m.port.loadEnds, std::vector<int>{2});
}

// Back to the classic chip from a model: both registers get their words as the classic chip
// takes them, Freq1 first.
TEST(ModelLoads, ReturnToTheClassicChipLoadsBothRegisters)
{
    ModelChip m(ChipModel::AD9850, 125000);
    m.port.clear();
    ChipConfiguration classic = m.chip.configuration();
    classic.model = ChipModel::Classic;
    ASSERT_TRUE(m.chip.configure(classic, m.chip.tuning()));
    const QList<LatchedLoad> loads = latchedLoads(m.port.bytes());
    ASSERT_EQ(loads.size(), 2);
    EXPECT_EQ(loads[0], (LatchedLoad{1, Ad9850Word3703, 32}));
    EXPECT_EQ(loads[1], (LatchedLoad{0, Ad9850Word3750, 32}));
}

} // namespace

namespace {

// A plan whose band edge comes out a hair below the Si5351's 8 kHz (chip = 5 x (10700 - dial)
// at the top of the dial): within rounding of its range it loads, and what the chip cannot
// make is told once however often it is asked for.
TEST(ModelLoads, TheSi5351LoadsAPlansEdgeAndTellsARefusalOnce)
{
    PortDevices ports([](const QString &) { return openPortDevice(QStringLiteral("sim")); });
    TDdsChip chip(QLatin1Char(','), &ports);
    QStringList told;
    QObject::connect(&chip, &TDdsChip::loadRefused, [&told](const QString &why) { told << why; });
    chip.SetLptPort(1);
    ChipConfiguration configuration = ChipConfiguration::clocked(ChipModel::SI5351, 25000);
    configuration.plans.freq1 = {-1, 10700, 5};
    ASSERT_TRUE(chip.configure(configuration));
    TuningState top = chip.tuning();
    top.frequency1 = chip.GetHardwareMax();
    chip.tune({top, {true, false, 1}});
    EXPECT_TRUE(chip.inStep());
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    const Si5351Decoded decoded(ports.simulation(1)->clockRegisters(), 25e6L);
    EXPECT_LE(std::fabs(decoded.outputs[0].frequency - 8000), 0.01L);

    // A crystal the chip does not take: told once, nothing loaded, until one it takes.
    configuration.quartz = 9000;
    ASSERT_TRUE(chip.configure(configuration, chip.tuning()));
    chip.tune({chip.tuning(), {true, true, 1}});
    EXPECT_EQ(told.size(), 1);
    EXPECT_FALSE(chip.inStep());
    configuration.quartz = 25000;
    ASSERT_TRUE(chip.configure(configuration, chip.tuning()));
    EXPECT_TRUE(chip.inStep());
    EXPECT_EQ(told.size(), 1);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/si5351/Si5351Loader.h"

#include "FakeI2cBus.h"
#include "QtPrinters.h"
#include "Si5351Decoded.h"
#include "core/ports/I2cAddress.h"
#include "core/ports/I2cPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

namespace {

// An Si5351 on a bus that keeps what is written to it, loaded as the program loads it.
struct ChipOnBus {
    explicit ChipOnBus(const Si5351Setup &setup = {}) : loader(setup)
    {
        QString problem;
        port = I2cPort::open(*I2cAddress::parse(QStringLiteral("i2c:1")),
                             std::make_unique<FakeI2cBus>(bus), problem);
        EXPECT_NE(port, nullptr) << problem.toStdString();
        bus.calls.clear();
    }

    QList<I2cWrite> load(long double frequency1, long double frequency0)
    {
        QString problem;
        const std::optional<QList<I2cWrite>> writes = loader.load(frequency1, frequency0, problem);
        EXPECT_TRUE(writes.has_value()) << problem.toStdString();
        EXPECT_TRUE(problem.isEmpty());
        if (!writes)
            return {};
        EXPECT_TRUE(port->writeRegisters(*writes)) << port->error().toStdString();
        return *writes;
    }

    Si5351Decoded decoded() const { return {bus.registers, loader.setup().crystal}; }

    FakeI2cState bus;
    Si5351Loader loader;
    std::unique_ptr<I2cPort> port;
};

QString hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

// "REG: HEX" for each write, to compare whole lists readably.
QStringList listed(const QList<I2cWrite> &writes)
{
    QStringList lines;
    for (const I2cWrite &w : writes)
        lines << QStringLiteral("%1: %2").arg(w.firstRegister).arg(hex(w.values));
    return lines;
}

int registersWritten(const QList<I2cWrite> &writes)
{
    int count = 0;
    for (const I2cWrite &w : writes)
        count += int(w.values.size());
    return count;
}

bool resets(const QList<I2cWrite> &writes, quint8 bits)
{
    for (const I2cWrite &w : writes)
        if (w.firstRegister == 177 && (quint8(w.values[0]) & bits) == bits)
            return true;
    return false;
}

bool isEvenInteger(long double value)
{
    return value == std::floor(value) && std::fmod(value, 2) == 0;
}

struct Worked {
    const char *name;
    long double frequency;
};

class WorkedFrequency : public ::testing::TestWithParam<std::tuple<long double, Worked>> {
public:
    static void TearDownTestSuite()
    {
        std::printf("worst error of the worked frequencies: %.3Le Hz at %.3Lf Hz from a "
                    "%.1Lf Hz crystal\n",
                    worst, worstAt, worstCrystal);
    }
    static inline long double worst = 0;
    static inline long double worstAt = 0;
    static inline long double worstCrystal = 0;
};

// Each frequency on both outputs, read back from the registers alone.
TEST_P(WorkedFrequency, ComesOutOfTheRegistersWithinAHundredthOfAHertz)
{
    const auto [crystal, worked] = GetParam();
    const long double f = worked.frequency;
    ChipOnBus chip({crystal, 10});
    chip.load(f, f);
    const Si5351Decoded d = chip.decoded();

    for (int n = 0; n < 2; ++n) {
        const Si5351Decoded::Output &out = d.outputs[n];
        const long double error = std::fabs(out.frequency - f);
        EXPECT_LE(error, 0.01L) << "CLK" << n << " makes " << double(out.frequency);
        if (error > WorkedFrequency::worst) {
            WorkedFrequency::worst = error;
            WorkedFrequency::worstAt = f;
            WorkedFrequency::worstCrystal = crystal;
        }
        EXPECT_TRUE(out.enabled && out.poweredUp && out.fromMultiSynth) << "CLK" << n;
        EXPECT_EQ(out.pll, n == 0 ? 'A' : 'B');
        const long double vco = d.vco[n];
        EXPECT_GE(vco, 600e6L) << "CLK" << n;
        EXPECT_LE(vco, 900e6L) << "CLK" << n;
        // The integer mode where an even divider fits, which it does for all of these.
        EXPECT_TRUE(out.integerMode) << "CLK" << n;
        EXPECT_TRUE(isEvenInteger(out.multiSynth)) << double(out.multiSynth);
        EXPECT_EQ(out.divideBy4, f > 150e6L);
        // The R divider only below 500 kHz, and just enough of it; at the edge the MultiSynth
        // may make 500 kHz less the output's error.
        const long double atMultiSynth = vco / out.multiSynth;
        EXPECT_GE(atMultiSynth, 500e3L - 0.01L);
        EXPECT_EQ(out.r == 1, f >= 500e3L);
        if (out.r > 1) {
            EXPECT_LT(atMultiSynth / 2, 500e3L);
        }
        EXPECT_EQ(out.driveMa, 8);
    }
    EXPECT_FALSE(d.outputs[2].enabled);
    EXPECT_FALSE(d.outputs[2].poweredUp);
    EXPECT_TRUE(d.pllFromCrystal[0] && d.pllFromCrystal[1]);
    EXPECT_EQ(d.loadPf, 10);
    EXPECT_EQ(d.loadLowBits, 0x12);
}

INSTANTIATE_TEST_SUITE_P(
    Values, WorkedFrequency,
    ::testing::Combine(::testing::Values(25e6L, 27e6L, 25000123.4L, 26999870.0L),
                       ::testing::Values(Worked{"8kHz", 8e3L}, Worked{"499999Hz", 499999},
                                         Worked{"500kHz", 500e3L}, Worked{"1800kHz", 1.8e6L},
                                         Worked{"3703kHz", 3.703e6L}, Worked{"7074kHz", 7.074e6L},
                                         Worked{"7074000_5Hz", 7074000.5L},
                                         Worked{"14074kHz", 14.074e6L}, Worked{"28MHz", 28e6L},
                                         Worked{"50MHz", 50e6L}, Worked{"112_5MHz", 112.5e6L},
                                         Worked{"144MHz", 144e6L}, Worked{"150MHz", 150e6L},
                                         Worked{"155MHz", 155e6L}, Worked{"160MHz", 160e6L})),
    [](const auto &info) {
        return caseName(std::to_string(std::llround(std::get<0>(info.param))) + "_" +
                            std::get<1>(info.param).name,
                        info.index);
    });

// Above 150 MHz only the divider 4 is left, so the PLL's step sets the resolution: next to a
// multiple of the crystal the VCO moves by 25 MHz / 1048575, 23.8 Hz, 6 Hz at the output.
struct Coarse {
    const char *name;
    long double crystal;
    long double frequency;
    long double within;
};

class ResolutionLimited : public ::testing::TestWithParam<Coarse> {};

TEST_P(ResolutionLimited, IsAsNearAsThePllsStepAllows)
{
    const Coarse &c = GetParam();
    ChipOnBus chip({c.crystal, 10});
    chip.load(c.frequency, c.frequency);
    const long double error = std::fabs(chip.decoded().outputs[0].frequency - c.frequency);
    std::printf("%s: %.3Le Hz off\n", c.name, error);
    EXPECT_LE(error, c.within);
    EXPECT_TRUE(chip.decoded().outputs[0].divideBy4);
}

INSTANTIATE_TEST_SUITE_P(Values, ResolutionLimited,
                         ::testing::Values(Coarse{"AboveFourTimes150MHzOn25MHz", 25e6L, 150000001,
                                                  1.0L},
                                           Coarse{"NextToFiveTimes25MHz", 25e6L, 156250003, 3.0L},
                                           Coarse{"SameOn27MHz", 27e6L, 156250003, 0.01L}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Si5351Loader, WithoutAnEvenDividerTheMultiSynthTakesTheFraction)
{
    // 45.9 MHz and 0.208 Hz: each even divider that fits (14, 16, 18) puts the PLL 0.2 ppm
    // off a multiple of a fifth of the 27 MHz crystal, where the PLL's finest step misses by
    // 0.08 Hz at the output.
    ChipOnBus chip({27e6L, 10});
    chip.load(45900000.208L, 3.75e6L);
    const Si5351Decoded d = chip.decoded();
    EXPECT_LE(std::fabs(d.outputs[0].frequency - 45900000.208L), 0.01L);
    EXPECT_FALSE(d.outputs[0].integerMode);
    EXPECT_FALSE(isEvenInteger(d.outputs[0].multiSynth));
    EXPECT_GT(d.outputs[0].multiSynth, 8);
    EXPECT_TRUE(d.outputs[1].integerMode) << "CLK1 keeps its own even divider";

    // A step that no even divider reaches either keeps the PLL and moves the MultiSynth only.
    const QList<I2cWrite> step = chip.load(45900000.258L, 3.75e6L);
    EXPECT_EQ(listed(step).size(), 1) << listed(step).join(" / ").toStdString();
    EXPECT_EQ(step.value(0).firstRegister, 42);
    EXPECT_LE(std::fabs(chip.decoded().outputs[0].frequency - 45900000.258L), 0.01L);
}

TEST(Si5351Loader, FirstLoadSetsTheChipUpWithItsOutputsOff)
{
    ChipOnBus chip;
    const QList<I2cWrite> writes = chip.load(3.703e6L, 3.75e6L);

    const QStringList lines = listed(writes);
    ASSERT_EQ(lines.size(), 8) << lines.join(" / ").toStdString();
    EXPECT_EQ(lines[0], "3: ff") << "outputs off first";
    EXPECT_EQ(lines[1], "15: 00 4f 6f 80")
        << "PLLs from the crystal; CLK0 integer mode from PLL A, CLK1 from PLL B, 8 mA; CLK2 "
           "powered down";
    EXPECT_EQ(lines[2], "22: 80 c0")
        << "PLL A fractional, PLL B at 30 times the crystal in integer mode; CLK6 and CLK7 off";
    EXPECT_EQ(writes[3].firstRegister, 26);
    EXPECT_EQ(writes[3].values.size(), 32) << "PLL A, PLL B, MultiSynth 0 and 1 in one block";
    EXPECT_EQ(lines[4], "149: 00") << "no spread spectrum";
    EXPECT_EQ(lines[5], "183: d2") << "10 pF";
    EXPECT_EQ(lines[6], "177: a0") << "both PLLs reset";
    EXPECT_EQ(lines[7], "3: fc") << "CLK0 and CLK1 on last";
    EXPECT_EQ(chip.bus.transfers, 8);

    const Si5351Decoded d = chip.decoded();
    EXPECT_LE(std::fabs(d.outputs[0].frequency - 3.703e6L), 0.01L);
    EXPECT_LE(std::fabs(d.outputs[1].frequency - 3.75e6L), 0.01L);
}

TEST(Si5351Loader, AWheelStepWritesOnlyThePllOfItsOutputAndResetsNothing)
{
    ChipOnBus chip;
    chip.load(7.074e6L, 3.75e6L);
    const auto before = chip.bus.registers;

    const QList<I2cWrite> step = chip.load(7.074e6L + 10, 3.75e6L);
    std::printf("a 10 Hz step at 7.074 MHz: %lld write(s), %d register(s)\n",
                static_cast<long long>(step.size()), registersWritten(step));
    ASSERT_EQ(step.size(), 1) << listed(step).join(" / ").toStdString();
    EXPECT_EQ(step[0].firstRegister, 26);
    EXPECT_EQ(step[0].values.size(), 8);
    EXPECT_FALSE(resets(step, 0x20));
    for (int reg = 34; reg < 256; ++reg)
        EXPECT_EQ(chip.bus.registers[reg], before[reg]) << "register " << reg;
    EXPECT_LE(std::fabs(chip.decoded().outputs[0].frequency - (7.074e6L + 10)), 0.01L);
    EXPECT_LE(std::fabs(chip.decoded().outputs[1].frequency - 3.75e6L), 0.01L);

    // The same frequencies again: nothing to write.
    EXPECT_TRUE(chip.load(7.074e6L + 10, 3.75e6L).isEmpty());
}

TEST(Si5351Loader, APllIsResetExactlyWhenItsIntegerPartChanges)
{
    ChipOnBus chip;
    chip.load(7.074e6L, 3.75e6L);
    int crossings = 0;
    for (int step = 1; step <= 400; ++step) {
        const long double integerBefore = std::floor(chip.decoded().pllRatio[0]);
        const QList<I2cWrite> writes = chip.load(7.074e6L + 10 * step, 3.75e6L);
        const long double integerAfter = std::floor(chip.decoded().pllRatio[0]);
        const bool crossed = integerAfter != integerBefore;
        crossings += crossed;
        EXPECT_EQ(resets(writes, 0x20), crossed) << "step " << step;
        EXPECT_FALSE(resets(writes, 0x80)) << "PLL B is untouched";
        // A reset clicks: CLK0 is off around it.
        EXPECT_EQ(writes.size(), crossed ? 4 : 1) << "step " << step;
        EXPECT_LE(std::fabs(chip.decoded().outputs[0].frequency - (7.074e6L + 10 * step)), 0.01L);
    }
    EXPECT_GE(crossings, 1) << "the sweep must cross a multiple of the crystal";
}

TEST(Si5351Loader, AChangeOfFreq0WritesOnlyPllB)
{
    ChipOnBus chip;
    chip.load(3.703e6L, 3.75e6L);
    const QList<I2cWrite> writes = chip.load(3.703e6L, 3.76e6L);
    // PLL B leaves 30 times the crystal: its integer mode goes first, alone.
    EXPECT_EQ(listed(writes).value(0), "23: 80") << listed(writes).join(" / ").toStdString();
    ASSERT_EQ(listed(writes).size(), 2);
    EXPECT_EQ(writes.value(1).firstRegister, 34);
    EXPECT_EQ(writes.value(1).values.size(), 8);
    EXPECT_LE(std::fabs(chip.decoded().outputs[0].frequency - 3.703e6L), 0.01L);
    EXPECT_LE(std::fabs(chip.decoded().outputs[1].frequency - 3.76e6L), 0.01L);
}

TEST(Si5351Loader, AfterAFailedWriteTheNextLoadSetsTheChipUpAgain)
{
    ChipOnBus chip;
    chip.load(7.074e6L, 3.75e6L);
    chip.loader.forget();
    const QStringList lines = listed(chip.load(7.074e6L + 10, 3.75e6L));
    ASSERT_EQ(lines.size(), 8) << lines.join(" / ").toStdString();
    EXPECT_EQ(lines.front(), "3: ff");
    EXPECT_EQ(lines[6], "177: a0");
    EXPECT_EQ(lines.back(), "3: fc");
}

struct BoardCase {
    const char *name;
    Si5351Setup setup;
    int loadPf;
};

class Board : public ::testing::TestWithParam<BoardCase> {};

TEST_P(Board, CrystalLoadReachesItsRegister)
{
    const BoardCase &c = GetParam();
    ChipOnBus chip(c.setup);
    chip.load(7.074e6L, 3.75e6L);
    const Si5351Decoded d = chip.decoded();
    EXPECT_EQ(d.loadPf, c.loadPf);
    EXPECT_EQ(d.loadLowBits, 0x12);
    EXPECT_EQ(d.outputs[0].driveMa, 8);
    EXPECT_EQ(d.outputs[1].driveMa, 8);
}

INSTANTIATE_TEST_SUITE_P(Values, Board,
                         ::testing::Values(BoardCase{"Defaults", {}, 10},
                                           BoardCase{"SixPicofarads", {25e6L, 6}, 6},
                                           BoardCase{"EightPicofarads", {27e6L, 8}, 8}),
                         [](const auto &info) { return std::string(info.param.name); });

struct RefusalCase {
    const char *name;
    Si5351Setup setup;
    long double frequency1;
    long double frequency0;
    QStringList expected; // parts of the message
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, WritesNothingAndLeavesTheChipAsItWas)
{
    const RefusalCase &c = GetParam();
    ChipOnBus chip;
    chip.load(7.074e6L, 3.75e6L);
    chip.bus.calls.clear();
    chip.loader.setSetup(c.setup);

    QString problem;
    EXPECT_FALSE(chip.loader.load(c.frequency1, c.frequency0, problem).has_value());
    for (const QString &part : c.expected)
        EXPECT_TRUE(problem.contains(part)) << problem.toStdString();
    EXPECT_EQ(problem.count(QLatin1Char('\n')), 1) << "the fact, a line break, the remedy";

    // What the chip holds is still known: the old frequencies need no write.
    chip.loader.setSetup({});
    EXPECT_TRUE(chip.load(7.074e6L, 3.75e6L).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, Refusal,
    ::testing::Values(
        RefusalCase{"BelowEightKilohertz",
                    {},
                    7999.99L,
                    3.75e6L,
                    {"cannot make 7.99999 kHz on CLK0", "8 kHz to 160 MHz"}},
        RefusalCase{"Above160Megahertz",
                    {},
                    7.074e6L,
                    160000000.5L,
                    {"cannot make 160000.0005 kHz on CLK1", "8 kHz to 160 MHz"}},
        RefusalCase{"Zero", {}, 0, 3.75e6L, {"cannot make 0.000 kHz on CLK0"}},
        RefusalCase{"Negative", {}, -7.074e6L, 3.75e6L, {"on CLK0", "8 kHz to 160 MHz"}},
        RefusalCase{
            "NotANumber", {}, std::numeric_limits<long double>::quiet_NaN(), 3.75e6L, {"on CLK0"}},
        RefusalCase{"CrystalTooSlow",
                    {9.9e6L, 10},
                    7.074e6L,
                    3.75e6L,
                    {"crystal of 9900.000 kHz is outside 10 to 40 MHz", "Quartz"}},
        RefusalCase{"CrystalTooFast", {40.1e6L, 10}, 7.074e6L, 3.75e6L, {"40100.000 kHz"}},
        RefusalCase{"NoSuchCrystalLoad",
                    {25e6L, 7},
                    7.074e6L,
                    3.75e6L,
                    {"no crystal load capacitance of 7 pF", "6, 8 or 10 pF"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

// What each output carries after every transfer of a load: its frequency in Hz, or nothing
// while it is off. The writes are replayed one transfer at a time, split as the adapter splits
// them.
struct Replay {
    QList<std::array<std::optional<long double>, 2>> states;
    bool mapAlwaysAllows = true;
    int transfers = 0;
    QList<int> registersWrittenTwice;
};

Replay replay(Si5351Loader::Registers registers, const QList<I2cWrite> &writes, int maxTransfer,
              long double crystal)
{
    Replay r;
    std::map<int, int> written;
    for (const I2cWrite &w : writes) {
        for (qsizetype done = 0; done < w.values.size(); done += maxTransfer) {
            const QByteArray part = w.values.mid(done, maxTransfer);
            for (qsizetype i = 0; i < part.size(); ++i) {
                const int reg = w.firstRegister + int(done + i);
                registers[reg] = quint8(part[i]);
                if (reg != 3 && ++written[reg] == 2)
                    r.registersWrittenTwice << reg;
            }
            ++r.transfers;
            const Si5351Decoded d(registers, crystal);
            r.mapAlwaysAllows = r.mapAlwaysAllows && d.mapAllows;
            std::array<std::optional<long double>, 2> state;
            for (int n = 0; n < 2; ++n) {
                if (d.outputs[n].enabled && d.outputs[n].poweredUp)
                    state[n] = d.outputs[n].frequency;
            }
            r.states << state;
        }
    }
    return r;
}

struct StepCase {
    const char *name;
    std::array<long double, 2> from; // CLK0, CLK1 in Hz
    std::array<long double, 2> to;
    int maxTransfer;
    bool outputsStayOn; // a change one transfer makes at once
};

class Step : public ::testing::TestWithParam<StepCase> {};

// No output ever carries a frequency that is neither its old nor its new one, every state on
// the way is one the register map allows, and no register is written twice.
TEST_P(Step, PassesOnlyThroughTheOldAndTheNewFrequency)
{
    const StepCase &c = GetParam();
    Si5351Loader loader;
    QString problem;
    const std::optional<QList<I2cWrite>> setup = loader.load(c.from[0], c.from[1], problem);
    ASSERT_TRUE(setup) << problem.toStdString();
    const Replay before = replay({}, *setup, I2cWrite::MaxBlock, 25e6L);
    Si5351Loader::Registers registers{};
    for (const I2cWrite &w : *setup)
        for (qsizetype i = 0; i < w.values.size(); ++i)
            registers[w.firstRegister + i] = quint8(w.values[i]);

    const std::optional<QList<I2cWrite>> writes =
        loader.load(c.to[0], c.to[1], problem, c.maxTransfer);
    ASSERT_TRUE(writes) << problem.toStdString();
    for (const I2cWrite &w : *writes)
        EXPECT_LE(w.values.size(), c.maxTransfer);
    const Replay r = replay(registers, *writes, c.maxTransfer, 25e6L);
    ASSERT_FALSE(r.states.isEmpty());
    std::printf("%s: %d transfers\n", c.name, r.transfers);
    bool wentOff = false;
    for (int at = 0; at < r.states.size(); ++at) {
        for (int n = 0; n < 2; ++n) {
            const std::optional<long double> f = r.states[at][n];
            wentOff = wentOff || !f;
            if (f) {
                EXPECT_TRUE(std::fabs(*f - c.from[n]) <= 0.01L || std::fabs(*f - c.to[n]) <= 0.01L)
                    << "CLK" << n << " carries " << double(*f) << " Hz after transfer " << at + 1;
            }
        }
    }
    for (int n = 0; n < 2; ++n) {
        ASSERT_TRUE(r.states.last()[n]) << "CLK" << n << " ends on";
        EXPECT_LE(std::fabs(*r.states.last()[n] - c.to[n]), 0.01L) << "CLK" << n;
    }
    EXPECT_TRUE(r.mapAlwaysAllows);
    EXPECT_TRUE(r.registersWrittenTwice.isEmpty()) << r.registersWrittenTwice.size();
    EXPECT_EQ(!wentOff, c.outputsStayOn);
    EXPECT_FALSE(before.states.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, Step,
    ::testing::Values(
        StepCase{"BandChange144To1Mhz", {144.174e6L, 3.75e6L}, {1.84e6L, 3.75e6L}, 32, false},
        StepCase{"BandChange14To3Mhz", {14.074e6L, 3.75e6L}, {3.573e6L, 3.75e6L}, 32, false},
        StepCase{"TenHertzStep", {7.074e6L, 3.75e6L}, {7.07401e6L, 3.75e6L}, 32, true},
        StepCase{"Freq0Alone", {3.703e6L, 3.75e6L}, {3.703e6L, 3.76e6L}, 32, true},
        // An adapter that takes twelve registers at a time: each PLL still in one transfer.
        StepCase{
            "BothPllsOnAShortAdapter", {7.074e6L, 3.703e6L}, {7.07401e6L, 3.70301e6L}, 12, true},
        StepCase{
            "KilohertzStepWithoutBlockWrites", {7.144e6L, 3.75e6L}, {7.145e6L, 3.75e6L}, 1, false},
        StepCase{"BothOutputsApart", {7.074e6L, 7.074e6L}, {14.074e6L, 21.074e6L}, 32, false},
        StepCase{"FractionalBackToInteger", {50000001, 3.75e6L}, {50e6L, 3.75e6L}, 32, false},
        StepCase{"IntegerToFractional", {50e6L, 3.75e6L}, {45900000.2L, 3.75e6L}, 32, false}),
    [](const auto &info) { return std::string(info.param.name); });

// After a fractional MultiSynth, frequencies an even divider reaches get one again: the integer
// modes are the cleaner ones.
TEST(Si5351Loader, IntegerModeReturnsWhereAnEvenDividerReachesTheFrequency)
{
    ChipOnBus chip;
    chip.load(50000001, 3.75e6L);
    EXPECT_FALSE(chip.decoded().outputs[0].integerMode);
    for (const long double f : {50e6L, 7.074e6L, 14.074e6L}) {
        chip.load(f, 3.75e6L);
        const Si5351Decoded d = chip.decoded();
        EXPECT_TRUE(d.outputs[0].integerMode) << double(f);
        EXPECT_TRUE(isEvenInteger(d.outputs[0].multiSynth)) << double(f);
        EXPECT_EQ(d.pllIntegerMode[0], Si5351Decoded::isInteger(d.pllRatio[0])) << double(f);
    }
}

// A dial edge under a plan comes out a hair outside the chip's range: within a thousandth of a
// hertz it is the edge.
TEST(Si5351Loader, AFrequencyWithinRoundingOfTheRangeLoadsItsEdge)
{
    ChipOnBus chip;
    chip.load(7999.99999L, 160000000.0005L);
    EXPECT_LE(std::fabs(chip.decoded().outputs[0].frequency - 8000), 0.01L);
    EXPECT_LE(std::fabs(chip.decoded().outputs[1].frequency - 160e6L), 0.01L);
}

} // namespace

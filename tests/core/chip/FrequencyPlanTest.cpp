// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/FrequencyPlan.h"

#include "DecodedChip.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "core/chip/DdsChip.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The default chip: 55000 kHz clock, 32 bits; its lowest frequency is one step of the word,
// 55000 kHz / 2^32, exact in binary.
const long double ChipMin = 0.00001280568540096282958984375L;
const long double ChipMax = 22000;

struct Station {
    const char *name;
    FrequencyPlan plan;
    long double dial;
    long double chip;
    DialRange range; // the hardware range in dial terms
    quint32 word;    // chip / 55000 kHz × 2^32, to the nearest
};

// A 9 MHz IF receiver for 80 m in every arrangement, and a quadrature detector at 4 × 80 m.
const Station Stations[] = {
    {"default", {}, 3700, 3700, {ChipMin, ChipMax}, 288934164},
    {"high-side IF", {1, 9000, 1}, 3700, 12700, {0, 13000}, 991746994},
    {"low-side IF", {1, -9000, 1}, 14200, 5200, {9000 + ChipMin, 31000}, 406069635},
    {"IF minus RF", {-1, 9000, 1}, 3700, 5300, {0, 9000 - ChipMin}, 413878667},
    {"times four", {1, 0, 4}, 3550, 14200, {ChipMin / 4, 5500}, 1108882466},
    {"IF minus RF times two",
     {-1, 9000.5L, 2},
     3700.25L,
     10600.5L,
     {0, 9000.5L - ChipMin / 2},
     827796379},
};

void PrintTo(const Station &station, std::ostream *out)
{
    *out << station.name;
}

class StationTest : public testing::TestWithParam<Station> {};

TEST_P(StationTest, DialAndChipFrequenciesAndTheHardwareRangeInDialTerms)
{
    const Station &s = GetParam();
    EXPECT_EQ(s.plan.toChip(s.dial), s.chip);
    EXPECT_EQ(s.plan.toDial(s.chip), s.dial);
    // Both registers under the same plan: the range is that of the one plan.
    EXPECT_EQ((FrequencyPlans{s.plan, s.plan}.dialRange(ChipMin, ChipMax)), s.range);
    EXPECT_EQ((FrequencyPlans{s.plan, s.plan}.refusal(ChipMin, ChipMax)), QString());
}

// The port bytes of a dial frequency carry the tuning word of its chip frequency, in the
// register whose plan it is, while the other register keeps its own plan.
TEST_P(StationTest, PortBytesCarryTheTuningWordOfTheChipFrequency)
{
    const Station &s = GetParam();
    for (int registerNumber : {1, 0}) {
        RecordingOutput port;
        TDdsChip chip(QLatin1Char(','), &port);
        chip.SetLptPort(1);
        FrequencyPlans plans;
        (registerNumber == 1 ? plans.freq1 : plans.freq0) = s.plan;
        chip.setPlans(plans);
        // The other register's default plan allows the whole chip range.
        EXPECT_EQ(chip.GetHardwareMin(), std::max(s.range.minimum, ChipMin));
        EXPECT_EQ(chip.GetHardwareMax(), std::min(s.range.maximum, ChipMax));
        chip.SetUserLimits(chip.GetHardwareMin(), chip.GetHardwareMax());
        port.clear();
        if (registerNumber == 1)
            chip.SetFrequency1(s.dial);
        else
            chip.SetFrequency0(s.dial);
        const SimulatedChip decoded = decodedChip(port.bytes());
        EXPECT_EQ(decoded.reg(registerNumber).word, s.word) << "register " << registerNumber;
        // What the user sees stays the dial frequency.
        EXPECT_EQ(registerNumber == 1 ? chip.Frequency1() : chip.Frequency0(), s.dial);
    }
}

INSTANTIATE_TEST_SUITE_P(FrequencyPlan, StationTest, testing::ValuesIn(Stations),
                         [](const auto &info) { return caseName(info.param.name, info.index); });

TEST(FrequencyPlan, ThePlansOfBothRegistersShareOneDialRange)
{
    // Freq1 a high-side IF receiver, Freq0 the transmitter on the dial itself.
    const FrequencyPlans plans{{1, 9000, 1}, {}};
    EXPECT_EQ(plans.dialRange(ChipMin, ChipMax), (DialRange{ChipMin, 13000}));
}

TEST(FrequencyPlan, PlansWithoutADialFrequencyInTheChipRangeAreRefused)
{
    const struct {
        const char *name;
        FrequencyPlans plans;
        const char *message;
    } cases[] = {
        {"inverted without an offset", {{-1, 0, 1}, {}}, "Freq1"},
        {"offset above the chip's range", {{}, {1, 25000, 1}}, "Freq0"},
        {"inverted, offset below zero", {{-1, -5000, 3}, {}}, "Freq1"},
        {"no common dial", {{1, -30000, 1}, {}}, "share no dial frequency"},
    };
    for (const auto &c : cases) {
        const QString refusal = c.plans.refusal(ChipMin, ChipMax);
        EXPECT_TRUE(refusal.contains(QLatin1String(c.message)))
            << c.name << ": " << refusal.toStdString();
    }
}

TEST(FrequencyPlan, DefaultPlansKeepEvenAnInvertedChipRange)
{
    // One accumulator bit: the lowest output lies above the highest, as it always did.
    const FrequencyPlans plans;
    EXPECT_EQ(plans.dialRange(8000, 6400), (DialRange{8000, 6400}));
    EXPECT_EQ(plans.refusal(8000, 6400), QString());
    EXPECT_NE((FrequencyPlans{{1, 1, 1}, {}}.refusal(8000, 6400)), QString());
}

TEST(FrequencyPlan, ARefusedPlanLeavesTheChipUntouched)
{
    RecordingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    const FrequencyPlans before = chip.plans();
    EXPECT_FALSE(chip.setPlans({{-1, 0, 1}, {}}));
    EXPECT_EQ(chip.plans(), before);
    EXPECT_TRUE(port.writes.empty());
    EXPECT_EQ(chip.GetHardwareMax(), ChipMax);
}

TEST(FrequencyPlan, SettingTheSamePlansAgainLoadsNothing)
{
    RecordingOutput port;
    TDdsChip chip(QLatin1Char(','), &port);
    chip.SetLptPort(1);
    EXPECT_TRUE(chip.setPlans({}));
    EXPECT_TRUE(port.writes.empty());
    EXPECT_TRUE(chip.setPlans({{1, 9000, 1}, {}}));
    EXPECT_FALSE(port.writes.empty());
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"

#include "DecodedChip.h"
#include "QtPrinters.h"
#include "RecordingPort.h"

#include <gtest/gtest.h>

namespace {

constexpr int LoadWrites32 = 101;

// A chip on LPT1 recording its output, with every value it tells captured as a display would
// show it.
struct LinkedChip {
    RecordingOutput port;
    TDdsChip chip{QLatin1Char(','), &port};
    std::map<std::string, QString> shown;
    int bandEvents = 0;

    LinkedChip()
    {
        auto show = [this](const char *name) {
            return [this, name](long double value) { shown[name] = chip.FreqToStr(value); };
        };
        auto count = [this](const char *name) {
            return [this, name](qint32 value) { shown[name] = QString::number(value); };
        };
        QObject::connect(&chip, &TDdsChip::quartzChanged, show("quartz"));
        QObject::connect(&chip, &TDdsChip::dividerChanged, count("divider"));
        QObject::connect(&chip, &TDdsChip::bitsChanged, count("bits"));
        QObject::connect(&chip, &TDdsChip::clockChanged, show("clock"));
        QObject::connect(&chip, &TDdsChip::hardwareLimitsChanged,
                         [this](long double minimum, long double maximum) {
                             shown["hwmin"] = chip.FreqToStr(minimum);
                             shown["hwmax"] = chip.FreqToStr(maximum);
                         });
        QObject::connect(&chip, &TDdsChip::bandChanged,
                         [this](long double minimum, long double maximum) {
                             shown["usermin"] = chip.FreqToStr(minimum);
                             shown["usermax"] = chip.FreqToStr(maximum);
                             ++bandEvents;
                         });
        QObject::connect(&chip, &TDdsChip::frequency1Changed, show("freq1"));
        QObject::connect(&chip, &TDdsChip::frequency0Changed, show("freq0"));
        chip.SetLptPort(1);
    }
};

TEST(DdsChip, FreshChipHasTheWholeHardwareRangeAndBothFrequenciesAtItsBottom)
{
    TDdsChip chip(QLatin1Char(','));
    EXPECT_EQ(chip.Clock(), 55000);
    EXPECT_EQ(chip.GetHardwareMin(), 0.00001280568540096282958984375L); // 55000 kHz / 2^32
    EXPECT_EQ(chip.GetHardwareMax(), 22000);
    EXPECT_EQ(chip.GetUserMin(), chip.GetHardwareMin());
    EXPECT_EQ(chip.GetUserMax(), chip.GetHardwareMax());
    EXPECT_EQ(chip.Frequency1(), chip.GetHardwareMin());
    EXPECT_EQ(chip.Frequency0(), chip.GetHardwareMin());
    EXPECT_EQ(chip.FreqToStr(chip.Clock()), "55000,000");
    EXPECT_EQ(chip.FreqToStr(chip.GetHardwareMin()), "0,000");
    EXPECT_EQ(chip.FreqToStr(chip.GetHardwareMax()), "22000,000");
    EXPECT_EQ(chip.PortIndex(), 0);
    EXPECT_EQ(chip.PortShadow(), 0x60);
}

TEST(DdsChip, SettersClampIntoTheirRanges)
{
    TDdsChip chip(QLatin1Char(','));
    chip.SetQuartz(0);
    EXPECT_EQ(chip.Quartz(), 0.001L);
    chip.SetQuartz(1000000);
    EXPECT_EQ(chip.Quartz(), 900000);
    chip.SetDivider(0);
    EXPECT_EQ(chip.Divider(), 1);
    chip.SetDivider(500);
    EXPECT_EQ(chip.Divider(), 128);
    chip.SetBits(0);
    EXPECT_EQ(chip.Bits(), 1);
    chip.SetBits(40);
    EXPECT_EQ(chip.Bits(), 32);
    // A value beyond 16 bits is clamped, not wrapped into range.
    chip.SetBits(65537);
    EXPECT_EQ(chip.Bits(), 32);
}

TEST(DdsChip, MultiplyingTheLargestQuartzByTheLargestFactor)
{
    TDdsChip chip(QLatin1Char(','));
    chip.SetQuartz(900000);
    chip.SetDivider(128);
    chip.SetDivMul(tDivMul::Multiply);
    EXPECT_EQ(chip.Clock(), 128.0L * 900000);
    EXPECT_EQ(chip.GetHardwareMax(), 0.4L * 128 * 900000);
    EXPECT_EQ(chip.FreqToStr(chip.Clock()), "115200000,000");
}

struct BandCase {
    const char *name;
    long double minimum, maximum;
    long double expectedMin, expectedMax;
};

class UserLimits : public ::testing::TestWithParam<BandCase> {};

TEST_P(UserLimits, AreOrderedWidenedAndClampedIntoTheHardwareRange)
{
    const BandCase &c = GetParam();
    TDdsChip chip(QLatin1Char(','));
    chip.SetUserLimits(c.minimum, c.maximum);
    EXPECT_EQ(chip.GetUserMin(), c.expectedMin);
    EXPECT_EQ(chip.GetUserMax(), c.expectedMax);
    EXPECT_GE(chip.Frequency1(), chip.GetUserMin());
    EXPECT_LE(chip.Frequency1(), chip.GetUserMax());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, UserLimits,
    ::testing::Values(BandCase{"ordered", 3500, 4000, 3500, 4000},
                      BandCase{"swapped", 4000, 3500, 3500, 4000},
                      BandCase{"empty", 3500, 3500, 3500, 3500 + 0.001L},
                      BandCase{"narrower_than_a_hertz", 3500, 3500.0005L, 3500, 3500 + 0.001L},
                      BandCase{"above_the_hardware", 30000, 40000, 22000, 22000}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DdsChip, HardwareRangeNarrowerThanTheMinimumBandGivesTheHardwareRange)
{
    TDdsChip chip(QLatin1Char(','));
    chip.SetQuartz(0.001L);
    chip.SetUserLimits(0, 1);
    EXPECT_EQ(chip.GetUserMin(), chip.GetHardwareMin());
    EXPECT_EQ(chip.GetUserMax(), chip.GetHardwareMax());
}

TEST(DdsChip, FrequencyAboveTheBandIsSetToItsTopAndShown)
{
    LinkedChip linked;
    linked.chip.SetUserLimits(3500, 4000);
    linked.chip.SetFrequency1(5000);
    EXPECT_EQ(linked.chip.Frequency1(), 4000);
    EXPECT_EQ(linked.shown["freq1"], "4000,000");
}

TEST(DdsChip, OneBitAccumulatorPutsEveryValueOnOneOfTheTwoHardwareLimits)
{
    TDdsChip chip(QLatin1Char(','));
    chip.SetBits(1);
    ASSERT_GT(chip.GetHardwareMin(), chip.GetHardwareMax());
    chip.SetUserLimits(0, 1);
    EXPECT_EQ(chip.GetUserMin(), chip.GetHardwareMin());
    chip.SetUserLimits(27500, 27600);
    EXPECT_EQ(chip.GetUserMin(), chip.GetHardwareMax());
    EXPECT_EQ(chip.GetUserMax(), chip.GetHardwareMax());
    chip.SetFrequency1(1);
    EXPECT_EQ(chip.Frequency1(), chip.GetHardwareMax());
}

struct WordCase {
    long double clock;
    int bits;
    long double frequency;
    qint32 word;
};

class TuningWords : public ::testing::TestWithParam<WordCase> {};

TEST_P(TuningWords, RoundToTheNearestWordWithTiesToEven)
{
    const WordCase &c = GetParam();
    TDdsChip chip(QLatin1Char(','));
    chip.SetQuartz(c.clock);
    chip.SetBits(c.bits);
    EXPECT_EQ(chip.tuningWord(c.frequency), c.word);
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, TuningWords,
                         ::testing::Values(WordCase{55000, 32, 22000, 0x66666666},
                                           WordCase{16, 4, 2.5L, 2}, WordCase{16, 4, 3.5L, 4},
                                           WordCase{16, 4, 6.4L, 6}),
                         [](const auto &info) {
                             return "clock" + std::to_string(int(info.param.clock)) + "_word" +
                                    std::to_string(info.param.word);
                         });

TEST(DdsChip, LoadsTheWorkedTuningWordIntoRegisterOne)
{
    LinkedChip linked;
    linked.port.clear();
    linked.chip.SetFrequency1(22000);
    ASSERT_EQ(linked.port.writes.size(), LoadWrites32);
    // The data line (D1) of each clock-high byte carries the word, most significant bit first.
    quint32 word = 0;
    for (std::size_t i = 3; i + 2 < linked.port.writes.size(); i += 3)
        word = (word << 1) | ((linked.port.writes[i + 1].value & 0x02) ? 1 : 0);
    EXPECT_EQ(word, 0x66666666u);
    EXPECT_TRUE(linked.port.writes.front().value & 0x08) << "register 1 selected";
}

TEST(DdsChip, SettingTheCurrentDivideModeDoesNothing)
{
    LinkedChip linked;
    linked.port.clear();
    linked.bandEvents = 0;
    linked.chip.SetDivMul(tDivMul::Divide);
    EXPECT_TRUE(linked.port.writes.empty());
    EXPECT_EQ(linked.bandEvents, 0);
}

TEST(DdsChip, SettingTheCurrentDividerOrBitsRecalculatesAndReloadsBothRegisters)
{
    for (auto set : {+[](TDdsChip &c) { c.SetDivider(c.Divider()); },
                     +[](TDdsChip &c) { c.SetBits(c.Bits()); }}) {
        LinkedChip linked;
        linked.chip.SetUserLimits(3500, 4000);
        linked.port.clear();
        linked.bandEvents = 0;
        set(linked.chip);
        EXPECT_EQ(linked.bandEvents, 1);
        EXPECT_EQ(linked.chip.GetUserMax(), 22000) << "band reset to the hardware range";
        EXPECT_GE(linked.port.loadEnds.size(), 2u);
    }
}

TEST(DdsChip, BandEventHandlerRunsBeforeTheFrequenciesAreClampedAndReloaded)
{
    LinkedChip linked;
    linked.chip.SetUserLimits(3500, 4000);
    linked.chip.SetFrequency1(3750);
    // A second listener beside the displays, as the band box is.
    QObject::connect(&linked.chip, &TDdsChip::bandChanged,
                     [&linked](long double minimum) { linked.chip.SetFrequency1(minimum); });
    linked.chip.SetUserLimits(7000, 7200);
    EXPECT_EQ(linked.chip.Frequency1(), 7000);
    EXPECT_EQ(linked.chip.Frequency0(), 7000);
    EXPECT_EQ(linked.shown["usermin"], "7000,000");
    EXPECT_EQ(linked.shown["usermax"], "7200,000");
}

TEST(DdsChip, ConfigurationIsShownInTheLinkedControls)
{
    LinkedChip linked;
    linked.chip.SetQuartz(50000);
    linked.chip.SetDivider(2);
    linked.chip.SetBits(28);
    EXPECT_EQ(linked.shown["quartz"], "50000,000");
    EXPECT_EQ(linked.shown["divider"], "2");
    EXPECT_EQ(linked.shown["bits"], "28");
    EXPECT_EQ(linked.shown["clock"], "25000,000");
    EXPECT_EQ(linked.shown["hwmax"], "10000,000");
    EXPECT_EQ(linked.shown["hwmin"], "0,000");
}

// A calibration: a new quartz, the band and both frequencies kept. One setter after another
// would load Freq1 at the new band's bottom first.
TEST(DdsChip, AConfigurationKeepingTheTuningLoadsEachRegisterOnceWithItsFinalWord)
{
    LinkedChip linked;
    linked.chip.SetUserLimits(3500, 4000);
    linked.chip.SetFrequency1(3600);
    linked.port.clear();
    ChipConfiguration configuration = linked.chip.configuration();
    configuration.quartz = 54000;
    ASSERT_TRUE(linked.chip.configure(configuration, linked.chip.tuning()));

    EXPECT_EQ(latchedLoads(linked.port.bytes()),
              (QList<LatchedLoad>{{1, 0x11111111, 32}, {0, 0x1097b426, 32}}))
        << "3600 and 3500 kHz at 54 MHz, Freq1 first";
    EXPECT_EQ(linked.shown["freq1"], "3600,000");
    EXPECT_EQ(linked.shown["usermin"], "3500,000");
    EXPECT_EQ(linked.shown["usermax"], "4000,000");
    EXPECT_EQ(linked.shown["clock"], "54000,000");

    linked.port.clear();
    ASSERT_TRUE(linked.chip.configure(configuration, linked.chip.tuning()));
    EXPECT_EQ(linked.port.writes.size(), 2u * LoadWrites32)
        << "the classic chip reloads what a configuration sets, as its setters do";
}

TEST(DdsChip, ACalibrationChangesOnlyTheQuartzAndKeepsTheBandAndBothFrequencies)
{
    LinkedChip linked;
    linked.chip.SetUserLimits(7000, 7200);
    linked.chip.SetFrequency0(7100);
    linked.port.clear();
    linked.bandEvents = 0;
    EXPECT_EQ(linked.chip.calibrate(54999.450005499944L), QString());

    EXPECT_EQ(latchedLoads(linked.port.bytes()),
              (QList<LatchedLoad>{{1, 546637668, 32}, {0, 554446777, 32}}))
        << "7000 and 7100 kHz at 54999,450005 kHz, each once";
    EXPECT_EQ(linked.chip.tuning(), (TuningState{7000, 7200, 7000, 7100, false}));
    EXPECT_EQ(linked.shown["quartz"], "54999,450");

    // A quartz the chip cannot take changes nothing.
    ChipConfiguration clocked = ChipConfiguration::clocked(ChipModel::AD9850, 125000);
    ASSERT_TRUE(linked.chip.configure(clocked, linked.chip.tuning()));
    linked.port.clear();
    EXPECT_NE(linked.chip.calibrate(200000), QString());
    EXPECT_EQ(linked.chip.Quartz(), 125000);
    EXPECT_TRUE(linked.port.bytes().isEmpty());
}

// A quartz and plans that only fit together: set one after the other, the old plan would meet
// the new clock with no dial frequency left.
TEST(DdsChip, ClockAndPlansTogetherRecalculateOnceOrChangeNothing)
{
    LinkedChip linked;
    FrequencyPlans inverted;
    inverted.freq1 = {-1, 9000, 1};
    linked.chip.SetQuartz(20000);
    ASSERT_TRUE(linked.chip.setPlans(inverted));
    linked.port.clear();
    linked.bandEvents = 0;

    FrequencyPlans halved;
    halved.freq1 = {-1, 4500, 1};
    ChipConfiguration configuration = linked.chip.configuration();
    configuration.quartz = 10000;
    configuration.plans = halved;
    ASSERT_TRUE(linked.chip.configure(configuration));
    EXPECT_EQ(linked.bandEvents, 1);
    EXPECT_EQ(linked.chip.plans(), halved);
    EXPECT_EQ(linked.shown["quartz"], "10000,000");
    EXPECT_EQ(linked.shown["hwmin"], "500,000");
    EXPECT_EQ(linked.shown["hwmax"], "4000,000");
    EXPECT_EQ(linked.port.loadEnds.size(), 2u) << "each register once";
    for (const LatchedLoad &load : latchedLoads(linked.port.bytes()))
        EXPECT_LE(load.word, 1717986918u) << "register " << load.reg; // 0.4 × 2^32

    // The old plan under a still smaller quartz reaches no dial frequency: refused whole.
    linked.port.clear();
    configuration.quartz = 1000;
    configuration.plans = inverted;
    EXPECT_FALSE(linked.chip.configure(configuration));
    EXPECT_EQ(linked.chip.Quartz(), 10000);
    EXPECT_EQ(linked.chip.plans(), halved);
    EXPECT_TRUE(linked.port.writes.empty());
}

TEST(DdsChip, LimitTestsTheLowBoundFirst)
{
    EXPECT_EQ(TDdsChip::Limit(5, 10, 1), 10);
    EXPECT_EQ(TDdsChip::Limit(15, 10, 1), 1);
    EXPECT_EQ(TDdsChip::Limit(10, 10, 20), 10);
    EXPECT_EQ(TDdsChip::Limit(20, 10, 20), 20);
}

} // namespace

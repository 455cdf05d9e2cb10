// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ChipConfiguration.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

struct NamedModel {
    const char *name;
    const char *value;
    std::optional<ChipModel> model;
};

class ChipModelValue : public testing::TestWithParam<NamedModel> {};

TEST_P(ChipModelValue, NamesItsModelLetterCaseAside)
{
    EXPECT_EQ(chipModelNamed(QString::fromLatin1(GetParam().value)), GetParam().model);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ChipModelValue,
    testing::Values(NamedModel{"Empty", "", ChipModel::Classic},
                    NamedModel{"Blanks", "  ", ChipModel::Classic},
                    NamedModel{"Ad9850", "AD9850", ChipModel::AD9850},
                    NamedModel{"LowerCase", "ad9851", ChipModel::AD9851},
                    NamedModel{"Ad9837IsItsOwn", "AD9837", ChipModel::AD9837},
                    NamedModel{"Ad9838WithBlanks", " AD9838 ", ChipModel::AD9838},
                    NamedModel{"Unknown", "AD9999", std::nullopt},
                    NamedModel{"APrefixIsNoModel", "AD985", std::nullopt}),
    [](const testing::TestParamInfo<NamedModel> &info) { return std::string(info.param.name); });

TEST(ChipModelRows, EveryModelHasOneRowAndEachSettingValueReadsBack)
{
    for (const ChipModelRow &row : chipModels()) {
        EXPECT_EQ(&chipModelRow(row.model), &row);
        EXPECT_EQ(chipModelNamed(QString(row.settingValue)), row.model);
    }
}

struct ClockCase {
    const char *name;
    ChipModel model;
    tDivMul divMul;
    qint32 divider;
    bool allowed;
};

class ChipModelClock : public testing::TestWithParam<ClockCase> {};

TEST_P(ChipModelClock, IsRefusedExactlyWhenTheModelCannotMakeIt)
{
    const ClockCase &c = GetParam();
    const QString refusal = clockRefusal(c.model, c.divMul, c.divider);
    EXPECT_EQ(refusal.isEmpty(), c.allowed) << refusal.toStdString();
    if (!c.allowed) {
        EXPECT_TRUE(refusal.contains(QString(chipModelRow(c.model).caption)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, ChipModelClock,
    testing::Values(
        ClockCase{"ClassicAnyDivider", ChipModel::Classic, tDivMul::Divide, 7, true},
        ClockCase{"ClassicAnyMultiplier", ChipModel::Classic, tDivMul::Multiply, 3, true},
        ClockCase{"Ad9850Quartz", ChipModel::AD9850, tDivMul::Divide, 1, true},
        ClockCase{"Ad9850NoDivider", ChipModel::AD9850, tDivMul::Divide, 2, false},
        ClockCase{"Ad9850NoMultiplier", ChipModel::AD9850, tDivMul::Multiply, 6, false},
        ClockCase{"Ad9851Quartz", ChipModel::AD9851, tDivMul::Divide, 1, true},
        ClockCase{"Ad9851TimesSix", ChipModel::AD9851, tDivMul::Multiply, 6, true},
        ClockCase{"Ad9851TimesOne", ChipModel::AD9851, tDivMul::Multiply, 1, false},
        ClockCase{"Ad9851DivideSix", ChipModel::AD9851, tDivMul::Divide, 6, false},
        ClockCase{"Ad9833Quartz", ChipModel::AD9833, tDivMul::Divide, 1, true},
        ClockCase{"Ad9834NoMultiplier", ChipModel::AD9834, tDivMul::Multiply, 2, false}),
    [](const testing::TestParamInfo<ClockCase> &info) { return std::string(info.param.name); });

struct LimitCase {
    const char *name;
    ChipModel model;
    long double quartz;
    tDivMul divMul;
    qint32 divider;
    bool allowed;
};

class ChipClockLimit : public testing::TestWithParam<LimitCase> {};

// The data sheets' highest clocks, the AD9851's multiplier included, and a calibration's
// thousandth above them.
TEST_P(ChipClockLimit, RefusesAClockAboveTheDataSheetsMaximum)
{
    const LimitCase &c = GetParam();
    const ChipConfiguration configuration =
        ChipConfiguration::clocked(c.model, c.quartz, c.divMul, c.divider);
    EXPECT_EQ(configuration.loadRefusal().isEmpty(), c.allowed)
        << configuration.loadRefusal().toStdString();
    EXPECT_EQ(configuration.refusal(), configuration.loadRefusal());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ChipClockLimit,
    testing::Values(
        LimitCase{"Ad9850At125Mhz", ChipModel::AD9850, 125000, tDivMul::Divide, 1, true},
        LimitCase{"Ad9850Calibrated", ChipModel::AD9850, 125012.5L, tDivMul::Divide, 1, true},
        LimitCase{"Ad9850Above", ChipModel::AD9850, 125200, tDivMul::Divide, 1, false},
        LimitCase{"Ad9851At30MhzTimesSix", ChipModel::AD9851, 30000, tDivMul::Multiply, 6, true},
        LimitCase{"Ad9851At31MhzTimesSix", ChipModel::AD9851, 31000, tDivMul::Multiply, 6, false},
        LimitCase{"Ad9851At180MhzAlone", ChipModel::AD9851, 180000, tDivMul::Divide, 1, true},
        LimitCase{"Ad9833At25Mhz", ChipModel::AD9833, 25000, tDivMul::Divide, 1, true},
        LimitCase{"Ad9833Above", ChipModel::AD9833, 25030, tDivMul::Divide, 1, false},
        LimitCase{"Ad9837At16Mhz", ChipModel::AD9837, 16000, tDivMul::Divide, 1, true},
        LimitCase{"Ad9837At25Mhz", ChipModel::AD9837, 25000, tDivMul::Divide, 1, false},
        LimitCase{"Ad9834At75Mhz", ChipModel::AD9834, 75000, tDivMul::Divide, 1, true},
        LimitCase{"Ad9834Above", ChipModel::AD9834, 75100, tDivMul::Divide, 1, false},
        LimitCase{"Ad9838At25Mhz", ChipModel::AD9838, 25000, tDivMul::Divide, 1, false},
        LimitCase{"ClassicAnyClock", ChipModel::Classic, 900000, tDivMul::Multiply, 128, true}),
    [](const testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

// What a stored configuration falls back to where the chip would refuse it.
TEST(ChipConfigurationFallbacks, TakeTheQuartzItselfAndTheDefaultPlansWhereTheChipRefuses)
{
    ChipConfiguration divided =
        ChipConfiguration::clocked(ChipModel::AD9850, 125000, tDivMul::Divide, 2);
    EXPECT_EQ(divided.withFallbacks().divider, 1);
    EXPECT_EQ(divided.withFallbacks().divMul, tDivMul::Divide);

    ChipConfiguration timesFive =
        ChipConfiguration::clocked(ChipModel::AD9851, 30000, tDivMul::Multiply, 5);
    EXPECT_EQ(timesFive.withFallbacks().divider, 1);
    EXPECT_EQ(timesFive.withFallbacks().divMul, tDivMul::Divide);
    ChipConfiguration timesSix = timesFive;
    timesSix.divider = 6;
    EXPECT_EQ(timesSix.withFallbacks(), timesSix);

    // An IF of 9 MHz against a 1 MHz clock reaches no dial frequency at all.
    ChipConfiguration planned = ChipConfiguration::clocked(ChipModel::Classic, 1000);
    planned.plans.freq1 = {-1, 9000, 1};
    EXPECT_EQ(planned.withFallbacks().plans, FrequencyPlans());
    EXPECT_EQ(planned.withFallbacks().quartz, 1000);
    planned.plans.freq1 = {1, 100, 1};
    EXPECT_EQ(planned.withFallbacks(), planned);
}

} // namespace

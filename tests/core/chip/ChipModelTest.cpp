// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ChipModel.h"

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
                    NamedModel{"Ad9837IsAnAd9833", "AD9837", ChipModel::AD9833},
                    NamedModel{"Ad9838IsAnAd9834WithBlanks", " AD9838 ", ChipModel::AD9834},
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

} // namespace

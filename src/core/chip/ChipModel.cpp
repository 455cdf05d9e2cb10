// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ChipModel.h"

#include "core/chip/Ad983xProtocol.h"
#include "core/chip/Ad985xProtocol.h"
#include "core/chip/ClassicProtocol.h"
#include "core/chip/QuartzCalibration.h"
#include "core/chip/Si5351Protocol.h"
#include "core/chip/si5351/Si5351Dividers.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// A module's quartz is its clock, except that the AD9851 may multiply it by 6.
constexpr ChipClock QuartzItself[] = {{tDivMul::Divide, 1}};
constexpr ChipClock QuartzOrTimesSix[] = {{tDivMul::Divide, 1}, {tDivMul::Multiply, 6}};

constexpr ChipModelRow Rows[] = {
    {.model = ChipModel::Classic,
     .settingValue = QLatin1String(""),
     .caption = QLatin1String(QT_TRANSLATE_NOOP("ChipModel", "Two registers (classic)")),
     .makeProtocol = makeLoadProtocol<ClassicProtocol>},
    {.model = ChipModel::AD9850,
     .settingValue = QLatin1String("AD9850"),
     .caption = QLatin1String("AD9850"),
     .makeProtocol = makeLoadProtocol<Ad985xProtocol>,
     .fixedBits = 32,
     .clocks = QuartzItself,
     .maxClock = 125000},
    {.model = ChipModel::AD9851,
     .settingValue = QLatin1String("AD9851"),
     .caption = QLatin1String("AD9851"),
     .makeProtocol = makeLoadProtocol<Ad985xProtocol>,
     .fixedBits = 32,
     .clocks = QuartzOrTimesSix,
     .maxClock = 180000},
    {.model = ChipModel::AD9833,
     .settingValue = QLatin1String("AD9833"),
     .caption = QLatin1String("AD9833"),
     .makeProtocol = makeLoadProtocol<Ad983xProtocol>,
     .fixedBits = 28,
     .clocks = QuartzItself,
     .maxClock = 25000},
    // The AD9833's and AD9834's slower twins: the same protocol, a lower clock.
    {.model = ChipModel::AD9837,
     .settingValue = QLatin1String("AD9837"),
     .caption = QLatin1String("AD9837"),
     .makeProtocol = makeLoadProtocol<Ad983xProtocol>,
     .fixedBits = 28,
     .clocks = QuartzItself,
     .maxClock = 16000},
    {.model = ChipModel::AD9834,
     .settingValue = QLatin1String("AD9834"),
     .caption = QLatin1String("AD9834"),
     .makeProtocol = makeLoadProtocol<Ad983xProtocol>,
     .fixedBits = 28,
     .clocks = QuartzItself,
     .maxClock = 75000,
     .selectPin = true},
    {.model = ChipModel::AD9838,
     .settingValue = QLatin1String("AD9838"),
     .caption = QLatin1String("AD9838"),
     .makeProtocol = makeLoadProtocol<Ad983xProtocol>,
     .fixedBits = 28,
     .clocks = QuartzItself,
     .maxClock = 16000,
     .selectPin = true},
    // The crystal is its reference; its PLLs and dividers replace a DDS chip's clock and
    // accumulator, so those stay fixed.
    {.model = ChipModel::SI5351,
     .settingValue = QLatin1String("SI5351"),
     .caption = QLatin1String("Si5351A (I2C)"),
     .makeProtocol = makeLoadProtocol<Si5351Protocol>,
     .fixedBits = 32,
     .clocks = QuartzItself,
     .takesRegisters = true,
     .minOutput = Si5351Dividers::MinFrequency / 1000,
     .maxOutput = Si5351Dividers::MaxFrequency / 1000},
};

} // namespace

std::span<const ChipModelRow> chipModels()
{
    return Rows;
}

const ChipModelRow &chipModelRow(ChipModel model)
{
    return *std::find_if(std::begin(Rows), std::end(Rows),
                         [model](const ChipModelRow &row) { return row.model == model; });
}

std::optional<ChipModel> chipModelNamed(QStringView settingValue)
{
    const QStringView value = settingValue.trimmed();
    for (const ChipModelRow &row : Rows) {
        if (value.compare(row.settingValue, Qt::CaseInsensitive) == 0)
            return row.model;
    }
    return std::nullopt;
}

QString clockRefusal(ChipModel model, tDivMul divMul, qint32 divider)
{
    const ChipModelRow &row = chipModelRow(model);
    const auto allowed = [&](const ChipClock &clock) {
        return clock.divMul == divMul && clock.divider == divider;
    };
    if (row.clocks.empty() || std::any_of(row.clocks.begin(), row.clocks.end(), allowed))
        return {};
    if (row.clocks.size() == 1)
        return QCoreApplication::translate(
                   "ChipModel", "The %1 takes the quartz as its clock: choose Divider with 1.")
            .arg(chipModelCaption(row));
    return QCoreApplication::translate("ChipModel",
                                       "The %1 takes the quartz as its clock, or the quartz times "
                                       "6: choose Divider with 1 or Multiplier with 6.")
        .arg(chipModelCaption(row));
}

QString quartzRefusal(ChipModel model, long double quartz)
{
    const ChipModelRow &row = chipModelRow(model);
    if (!row.takesRegisters || Si5351Dividers::validCrystal(quartz * 1000))
        return {};
    return QCoreApplication::translate("ChipModel",
                                       "The %1 takes a crystal of 10 to 40 MHz: enter the "
                                       "crystal's frequency as Quartz, in kHz, as 25000 or 27000.")
        .arg(chipModelCaption(row));
}

QString chipModelCaption(const ChipModelRow &row)
{
    return QCoreApplication::translate("ChipModel", row.caption.data());
}

QString clockLimitRefusal(ChipModel model, long double clock)
{
    const ChipModelRow &row = chipModelRow(model);
    // A calibrated oscillator may run a little above its nominal maximum: as far as a
    // calibration corrects a quartz.
    const long double allowed = row.maxClock * (1 + QuartzCalibration::MaxPpm / 1e6L);
    if (row.maxClock <= 0 || clock <= allowed)
        return {};
    return QCoreApplication::translate("ChipModel",
                                       "The %1 runs on a clock of at most %2 MHz: enter the "
                                       "frequency of its oscillator as Quartz, in kHz.")
        .arg(chipModelCaption(row))
        .arg(QString::number(double(row.maxClock / 1000)));
}

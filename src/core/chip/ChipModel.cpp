// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ChipModel.h"

#include "core/chip/Ad983xProtocol.h"
#include "core/chip/Ad985xProtocol.h"
#include "core/chip/ClassicProtocol.h"
#include "core/chip/Si5351Protocol.h"
#include "core/chip/si5351/Si5351Dividers.h"

#include <algorithm>

namespace {

// A module's quartz is its clock, except that the AD9851 may multiply it by 6.
constexpr ChipClock QuartzItself[] = {{tDivMul::Divide, 1}};
constexpr ChipClock QuartzOrTimesSix[] = {{tDivMul::Divide, 1}, {tDivMul::Multiply, 6}};

constexpr ChipModelRow Rows[] = {
    {ChipModel::Classic,
     QLatin1String(""),
     QLatin1String(""),
     QLatin1String("Two registers (classic)"),
     0,
     false,
     {},
     ClassicProtocol::make,
     false,
     0,
     0},
    {ChipModel::AD9850, QLatin1String("AD9850"), QLatin1String(""), QLatin1String("AD9850"), 32,
     true, QuartzItself, Ad985xProtocol::make, false, 0, 0},
    {ChipModel::AD9851, QLatin1String("AD9851"), QLatin1String(""), QLatin1String("AD9851"), 32,
     true, QuartzOrTimesSix, Ad985xProtocol::make, false, 0, 0},
    {ChipModel::AD9833, QLatin1String("AD9833"), QLatin1String("AD9837"),
     QLatin1String("AD9833/AD9837"), 28, false, QuartzItself, Ad983xProtocol::make, false, 0, 0},
    {ChipModel::AD9834, QLatin1String("AD9834"), QLatin1String("AD9838"),
     QLatin1String("AD9834/AD9838"), 28, false, QuartzItself, Ad983xProtocol::make, false, 0, 0},
    // The crystal is its reference; its PLLs and dividers replace a DDS chip's clock and
    // accumulator, so those stay fixed.
    {ChipModel::SI5351, QLatin1String("SI5351"), QLatin1String(""), QLatin1String("Si5351A (I2C)"),
     32, false, QuartzItself, Si5351Protocol::make, true, Si5351Dividers::MinFrequency / 1000,
     Si5351Dividers::MaxFrequency / 1000},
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
        if (value.compare(row.settingValue, Qt::CaseInsensitive) == 0 ||
            (!row.alsoNamed.isEmpty() && value.compare(row.alsoNamed, Qt::CaseInsensitive) == 0))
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
        return QStringLiteral("The %1 takes the quartz as its clock: choose Divider with 1.")
            .arg(row.caption);
    return QStringLiteral("The %1 takes the quartz as its clock, or the quartz times 6: choose "
                          "Divider with 1 or Multiplier with 6.")
        .arg(row.caption);
}

QString quartzRefusal(ChipModel model, long double quartz)
{
    const ChipModelRow &row = chipModelRow(model);
    if (!row.takesRegisters || Si5351Dividers::validCrystal(quartz * 1000))
        return {};
    return QStringLiteral("The %1 takes a crystal of 10 to 40 MHz: enter the crystal's "
                          "frequency as Quartz, in kHz, as 25000 or 27000.")
        .arg(row.caption);
}

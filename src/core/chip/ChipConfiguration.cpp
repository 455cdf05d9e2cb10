// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ChipConfiguration.h"

#include "core/chip/si5351/Si5351Loader.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr long double HardwareMaxFactor = 0.4L;

} // namespace

ChipConfiguration ChipConfiguration::held() const
{
    ChipConfiguration held = *this;
    held.quartz = std::clamp(quartz, QuartzMin, QuartzMax);
    held.divider = std::clamp(divider, MinDivider, MaxDivider);
    const int fixedBits = chipModelRow(model).fixedBits;
    held.bits = fixedBits != 0 ? fixedBits : std::clamp<qint32>(bits, 1, 32);
    if (!Si5351Setup::validCrystalLoad(crystalLoad))
        held.crystalLoad = DefaultCrystalLoad;
    return held;
}

long double ChipConfiguration::clock() const
{
    const ChipConfiguration h = held();
    return h.divMul == tDivMul::Divide ? h.quartz / h.divider : h.quartz * h.divider;
}

std::pair<long double, long double> ChipConfiguration::chipRange() const
{
    const ChipModelRow &row = chipModelRow(model);
    if (row.maxOutput > 0)
        return {row.minOutput, row.maxOutput};
    const long double chipClock = clock();
    return {chipClock / std::ldexp(1.0L, held().bits), chipClock * HardwareMaxFactor};
}

QString ChipConfiguration::clockRefusal() const
{
    return ::clockRefusal(model, divMul, std::clamp(divider, MinDivider, MaxDivider));
}

QString ChipConfiguration::refusal() const
{
    if (QString why = clockRefusal(); !why.isEmpty())
        return why;
    if (QString why = loadRefusal(); !why.isEmpty())
        return why;
    const auto [chipMin, chipMax] = chipRange();
    return plans.refusal(chipMin, chipMax);
}

ChipConfiguration ChipConfiguration::withFallbacks() const
{
    ChipConfiguration fallen = *this;
    if (!clockRefusal().isEmpty()) {
        fallen.divMul = tDivMul::Divide;
        fallen.divider = 1;
    }
    const auto [chipMin, chipMax] = fallen.chipRange();
    if (!plans.refusal(chipMin, chipMax).isEmpty())
        fallen.plans = FrequencyPlans();
    return fallen;
}

QString ChipConfiguration::loadRefusal() const
{
    if (QString why = quartzRefusal(model, held().quartz); !why.isEmpty())
        return why;
    return clockLimitRefusal(model, clock());
}

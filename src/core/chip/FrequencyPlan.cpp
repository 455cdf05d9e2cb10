// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/FrequencyPlan.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

DialRange planRange(const FrequencyPlan &plan, long double chipMin, long double chipMax)
{
    const long double low = plan.toDial(chipMin);
    const long double high = plan.toDial(chipMax);
    // Sign -1: the lowest chip frequency gives the highest dial.
    return plan.sign < 0 ? DialRange{high, low} : DialRange{low, high};
}

// The part of the range at or above 0 kHz: a dial frequency is never negative.
DialRange nonNegative(DialRange range)
{
    range.minimum = std::max<long double>(range.minimum, 0);
    return range;
}

bool isEmpty(const DialRange &range)
{
    return range.minimum > range.maximum;
}

} // namespace

long double FrequencyPlan::roundedOffset(long double value)
{
    return std::round(value * 1000) / 1000;
}

long double FrequencyPlan::toChip(long double dial) const
{
    return multiplier * (sign * dial + offset);
}

long double FrequencyPlan::toDial(long double chip) const
{
    return sign * (chip / multiplier - offset);
}

DialRange FrequencyPlans::dialRange(long double chipMin, long double chipMax) const
{
    if (isDefault())
        return {chipMin, chipMax}; // as it always was, also when the chip range is inverted
    const DialRange one = planRange(freq1, chipMin, chipMax);
    const DialRange zero = planRange(freq0, chipMin, chipMax);
    return nonNegative({std::max(one.minimum, zero.minimum), std::min(one.maximum, zero.maximum)});
}

QString FrequencyPlans::refusal(long double chipMin, long double chipMax) const
{
    if (isDefault())
        return {};
    const struct {
        const FrequencyPlan &plan;
        const char *name;
    } registers[] = {{freq1, "Freq1"}, {freq0, "Freq0"}};
    for (const auto &[plan, name] : registers) {
        if (isEmpty(nonNegative(planRange(plan, chipMin, chipMax))))
            return QCoreApplication::translate("FrequencyPlan",
                                               "Under the frequency plan of %1 no dial frequency "
                                               "reaches the chip's output range.")
                .arg(QLatin1String(name));
    }
    if (isEmpty(dialRange(chipMin, chipMax)))
        return QCoreApplication::translate("FrequencyPlan",
                                           "The frequency plans of Freq1 and Freq0 share no dial "
                                           "frequency within the chip's output range.");
    return {};
}

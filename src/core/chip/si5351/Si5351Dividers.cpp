// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/si5351/Si5351Dividers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr quint32 MinFeedback = 15;
constexpr quint32 MaxFeedback = 90;
constexpr int MaxRExponent = 7;
constexpr long double MiddleVco = 750e6L;

struct Fraction {
    quint64 numerator;
    quint64 denominator;
};

// The fractions next to x (0 <= x < 1) with denominators at most `limit`, below (or at) and
// above it: a walk down the Stern-Brocot tree, each run of steps the same way in one go.
std::pair<Fraction, Fraction> bracket(long double x, quint64 limit)
{
    Fraction low{0, 1};
    Fraction high{1, 1};
    for (;;) {
        const long double lowGap = x * low.denominator - low.numerator;    // >= 0
        const long double highGap = high.numerator - x * high.denominator; // > 0
        if (lowGap <= 0 || low.denominator + high.denominator > limit)
            return {low, high};
        if (highGap <= 0) // x rounded onto high
            return {high, high};
        // Each run takes at least one step, so that rounding cannot stall the walk.
        const auto stepsUpTo = [](long double exact, quint64 room) {
            return exact >= static_cast<long double>(room) ? room
                   : exact < 1                             ? 1
                                                           : static_cast<quint64>(exact);
        };
        if (low.numerator + high.numerator <= x * (low.denominator + high.denominator)) {
            // Mediants at or below x: low moves up by as many steps of high as stay there.
            const quint64 steps = stepsUpTo(std::floor(lowGap / highGap),
                                            (limit - low.denominator) / high.denominator);
            low = {low.numerator + steps * high.numerator,
                   low.denominator + steps * high.denominator};
        } else {
            // Mediants above x: high moves down while it stays above.
            const quint64 steps = stepsUpTo(std::ceil(highGap / lowGap) - 1,
                                            (limit - high.denominator) / low.denominator);
            high = {high.numerator + steps * low.numerator,
                    high.denominator + steps * low.denominator};
        }
    }
}

// The chip's a + b/c nearest x within [lowest, highest]; null when neither fraction next to x
// lies there.
std::optional<Si5351Ratio> ratioNear(long double x, long double lowest, long double highest)
{
    const auto whole = static_cast<quint64>(std::floor(x));
    const auto [low, high] = bracket(x - whole, Si5351Dividers::MaxDenominator);
    std::optional<Si5351Ratio> best;
    for (const Fraction &f : {low, high}) {
        const Si5351Ratio r =
            f.numerator == f.denominator
                ? Si5351Ratio{quint32(whole + 1), 0, 1}
                : Si5351Ratio{quint32(whole), quint32(f.numerator), quint32(f.denominator)};
        if (r.value() < lowest || r.value() > highest)
            continue;
        if (!best || std::fabs(r.value() - x) < std::fabs(best->value() - x))
            best = r;
    }
    return best;
}

// An even integer MultiSynth `divider` and the PLL it needs; null when the VCO leaves its
// range.
std::optional<Si5351Dividers> withMultiSynth(long double crystal, long double atMultiSynth,
                                             quint32 divider, int rExponent)
{
    // The VCO as the PLL makes it stays in its range, not only the one asked for.
    const std::optional<Si5351Ratio> feedback =
        ratioNear(atMultiSynth * divider / crystal,
                  std::max<long double>(MinFeedback, Si5351Dividers::MinVco / crystal),
                  std::min<long double>(MaxFeedback, Si5351Dividers::MaxVco / crystal));
    if (!feedback)
        return std::nullopt;
    return Si5351Dividers{*feedback, {divider, 0, 1}, rExponent};
}

// A PLL of `feedback` times the crystal and the fractional MultiSynth it needs; null when the
// MultiSynth leaves its fractional range.
std::optional<Si5351Dividers> withPll(long double crystal, long double atMultiSynth,
                                      const Si5351Ratio &feedback, int rExponent)
{
    const std::optional<Si5351Ratio> multiSynth =
        ratioNear(crystal * feedback.value() / atMultiSynth,
                  Si5351Dividers::MinFractionalMultiSynth, Si5351Dividers::MaxMultiSynth);
    if (!multiSynth || *multiSynth == Si5351Ratio{8, 0, 1})
        return std::nullopt;
    return Si5351Dividers{feedback, *multiSynth, rExponent};
}

} // namespace

std::optional<Si5351Dividers>
Si5351Dividers::forFrequency(long double crystal, long double frequency, const Si5351Dividers *kept)
{
    if (!validCrystal(crystal) || !validFrequency(frequency))
        return std::nullopt;
    int rExponent = 0;
    while (rExponent < MaxRExponent && frequency * (1u << rExponent) < MinMultiSynthOutput)
        ++rExponent;
    const long double atMultiSynth = frequency * (1u << rExponent);
    const auto error = [&](const Si5351Dividers &d) {
        return std::fabs(d.output(crystal) - frequency);
    };
    const auto exact = [&](const std::optional<Si5351Dividers> &d) {
        return d && error(*d) <= Tolerance;
    };

    // Only the divider 4 reaches above 150 MHz, and it serves nothing else.
    const bool divideBy4 = frequency > DivideBy4Above;
    const auto allowed = [&](quint32 divider) {
        return divider >= 4 && divider % 2 == 0 && (divider == 4) == divideBy4;
    };
    // A kept integer MultiSynth lets a tuning step change the PLL only.
    const bool keeps = kept && kept->rExponent == rExponent;
    if (keeps && kept->integerMode() && allowed(kept->multiSynth.a)) {
        const std::optional<Si5351Dividers> same =
            withMultiSynth(crystal, atMultiSynth, kept->multiSynth.a, rExponent);
        if (exact(same))
            return same;
    }

    std::optional<Si5351Dividers> best;
    std::pair<long double, long double> bestKey;
    const auto first = static_cast<quint32>(std::ceil(MinVco / atMultiSynth));
    const auto last = static_cast<quint32>(std::floor(MaxVco / atMultiSynth));
    for (quint32 divider = first; divider <= last; ++divider) {
        if (!allowed(divider))
            continue;
        const std::optional<Si5351Dividers> candidate =
            withMultiSynth(crystal, atMultiSynth, divider, rExponent);
        if (!candidate)
            continue;
        const long double off = error(*candidate);
        const std::pair<long double, long double> key{
            off <= Tolerance ? 0 : off, std::fabs(candidate->vco(crystal) - MiddleVco)};
        if (!best || key < bestKey) {
            best = candidate;
            bestKey = key;
        }
    }
    if (exact(best))
        return best;
    // A kept fractional MultiSynth only where no even divider reaches the frequency: the
    // integer modes are the cleaner ones.
    if (keeps && !kept->integerMode()) {
        const std::optional<Si5351Dividers> same =
            withPll(crystal, atMultiSynth, kept->feedback, rExponent);
        if (exact(same))
            return same;
    }

    // No even divider reaches it: a PLL on an integer multiple of the crystal, the MultiSynth
    // taking the fraction.
    for (auto a = static_cast<quint32>(std::ceil(MinVco / crystal));
         a <= static_cast<quint32>(std::floor(MaxVco / crystal)); ++a) {
        const std::optional<Si5351Dividers> candidate =
            withPll(crystal, atMultiSynth, {a, 0, 1}, rExponent);
        if (candidate && (!best || error(*candidate) < error(*best)))
            best = candidate;
    }
    return best;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tuning/TuningSteps.h"

#include "core/tuning/ListedBand.h"

namespace {

TuningState withFrequency(TuningState state, int registerNumber, long double frequency)
{
    (registerNumber == 1 ? state.frequency1 : state.frequency0) = frequency;
    return state;
}

} // namespace

TuningState withTypedFrequency(const TuningState &now, int registerNumber, long double frequency,
                               const HardwareRange &hardware)
{
    TuningState next = withFrequency(now, registerNumber, frequency);
    if (!now.holds(frequency)) {
        next.userMin = hardware.minimum;
        next.userMax = hardware.maximum;
    }
    return next;
}

TuningState withRemoteFrequencies(const TuningState &now, std::optional<long double> receive,
                                  std::optional<long double> transmit,
                                  const HardwareRange &hardware, const QStringList &listedBands)
{
    TuningState next = now;
    next.frequency1 = receive.value_or(now.frequency1);
    next.frequency0 = transmit.value_or(now.frequency0);
    if (now.holds(next.frequency1) && now.holds(next.frequency0))
        return next;
    // Both must lie in the band, or the chip would clamp one.
    if (const std::optional<BandTextReading> listed = listedBandHolding(
            listedBands, {next.frequency1, next.frequency0}, hardware.minimum, hardware.maximum)) {
        next.userMin = listed->low;
        next.userMax = listed->high;
    } else {
        next.userMin = hardware.minimum;
        next.userMax = hardware.maximum;
    }
    return next;
}

TuningState withChosenBand(const TuningState &now, long double low, long double high)
{
    TuningState next = now;
    next.userMin = low;
    next.userMax = high;
    next.frequency1 = low;
    if (now.transmitting && !next.holds(now.frequency0))
        next.transmitting = false;
    return next;
}

TuningState withSwappedFrequencies(const TuningState &now)
{
    TuningState next = now;
    next.frequency1 = now.frequency0;
    next.frequency0 = now.frequency1;
    return next;
}

TuningState withFreq0AtFreq1(const TuningState &now)
{
    TuningState next = now;
    next.frequency0 = now.frequency1;
    return next;
}

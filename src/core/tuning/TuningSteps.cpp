// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tuning/TuningSteps.h"

#include "core/tuning/ListedBand.h"

namespace {

Reloads onlyRegister(int registerNumber)
{
    return {.frequency1 = registerNumber == 1,
            .frequency0 = registerNumber == 0,
            .first = registerNumber};
}

} // namespace

TuningStep withFrequency(const TuningState &now, int registerNumber, long double frequency)
{
    TuningState next = now;
    (registerNumber == 1 ? next.frequency1 : next.frequency0) = frequency;
    return {next, onlyRegister(registerNumber)};
}

TuningStep withTypedFrequency(const TuningState &now, int registerNumber, long double frequency,
                              const HardwareRange &hardware)
{
    TuningStep step = withFrequency(now, registerNumber, frequency);
    if (!now.holds(frequency)) {
        step.state.userMin = hardware.minimum;
        step.state.userMax = hardware.maximum;
    }
    return step;
}

TuningStep withRemoteFrequencies(const TuningState &now, std::optional<long double> receive,
                                 std::optional<long double> transmit, const HardwareRange &hardware,
                                 const QStringList &listedBands)
{
    TuningState next = now;
    next.frequency1 = receive.value_or(now.frequency1);
    next.frequency0 = transmit.value_or(now.frequency0);
    const Reloads reloads{
        .frequency1 = receive.has_value(), .frequency0 = transmit.has_value(), .first = 1};
    if (now.holds(next.frequency1) && now.holds(next.frequency0))
        return {next, reloads};
    // Both must lie in the band, or the chip would clamp one.
    if (const std::optional<BandTextReading> listed = listedBandHolding(
            listedBands, {next.frequency1, next.frequency0}, hardware.minimum, hardware.maximum)) {
        next.userMin = listed->low;
        next.userMax = listed->high;
    } else {
        next.userMin = hardware.minimum;
        next.userMax = hardware.maximum;
    }
    return {next, reloads};
}

TuningStep withRemoteTransmit(const TuningState &now, bool transmitting,
                              std::optional<long double> at, const HardwareRange &hardware,
                              const QStringList &listedBands)
{
    TuningStep step = transmitting && at
                          ? withRemoteFrequencies(now, std::nullopt, at, hardware, listedBands)
                          : TuningStep{now, {}};
    step.state.transmitting = transmitting;
    step.reloads.first = 0;
    return step;
}

TuningStep withChosenBand(const TuningState &now, long double low, long double high)
{
    TuningState next = now;
    next.userMin = low;
    next.userMax = high;
    next.frequency1 = low;
    if (now.transmitting && !next.holds(now.frequency0))
        next.transmitting = false;
    return {next, onlyRegister(1)};
}

TuningStep withSwappedFrequencies(const TuningState &now)
{
    TuningState next = now;
    next.frequency1 = now.frequency0;
    next.frequency0 = now.frequency1;
    return {next, {.frequency1 = true, .frequency0 = true, .first = 0}};
}

TuningStep withFreq0AtFreq1(const TuningState &now)
{
    TuningState next = now;
    next.frequency0 = now.frequency1;
    return {next, Reloads::both()};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the dial stands at as one whole: the band, both frequencies in kHz and whether the chip
// transmits. Every action of the user or a client computes the next one from the current, and
// the chip takes it as one step.
struct TuningState {
    long double userMin = 0;
    long double userMax = 0;
    long double frequency1 = 0;
    long double frequency0 = 0;
    bool transmitting = false;

    long double frequency(int registerNumber) const
    {
        return registerNumber == 1 ? frequency1 : frequency0;
    }
    bool holds(long double frequency) const { return frequency >= userMin && frequency <= userMax; }
    bool operator==(const TuningState &) const = default;
};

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

// The registers an action set, changed or not, and which of them goes first: the classic chip
// reloads each register set, as its setters always have; the other models load what changed.
struct Reloads {
    bool frequency1 = false;
    bool frequency0 = false;
    int first = 1; // the register number loaded first when both are

    bool of(int registerNumber) const { return registerNumber == 1 ? frequency1 : frequency0; }
    static Reloads both() { return {true, true, 1}; }
    bool operator==(const Reloads &) const = default;
};

// One action of the user or a client: the tuning it leads to and the registers it sets.
struct TuningStep {
    TuningState state;
    Reloads reloads;
};

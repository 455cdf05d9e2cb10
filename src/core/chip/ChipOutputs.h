// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/TuningState.h"

#include <QtGlobal>

#include <array>

// What the chip is to carry, in the chip's own terms: each register's frequency (kHz, after its
// plan) and tuning word, whether it transmits, and what a model needs of its clock. A load
// protocol turns the step between two of these into writes.
struct ChipOutputs {
    std::array<quint32, 2> words{};           // by register number
    std::array<long double, 2> frequencies{}; // kHz, by register number
    bool transmitting = false;
    int bits = 32;                    // the accumulator's length: how many bits a word has
    bool referenceMultiplier = false; // an AD9851's clock is its quartz times 6
    long double crystal = 0;          // kHz: a clock chip's reference
    int crystalLoad = 10;             // pF, what a clock chip's crystal wants

    // The register a one-output chip puts on its output.
    int outputRegister() const { return transmitting ? 0 : 1; }
};

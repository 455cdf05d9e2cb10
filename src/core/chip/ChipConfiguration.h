// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipModel.h"
#include "core/chip/FrequencyPlan.h"

#include <QString>

#include <utility>

// What the hardware around the chip is: the model, how its clock is made from the quartz, its
// accumulator, the frequency plans and a clock chip's crystal load. The Configure page, the
// settings file and a calibration each describe one, and the chip takes it as one change.
struct ChipConfiguration {
    static constexpr long double QuartzMin = 0.001L;
    static constexpr long double QuartzMax = 900000;
    static constexpr qint32 MinDivider = 1;
    static constexpr qint32 MaxDivider = 128;
    static constexpr int DefaultCrystalLoad = 10;

    ChipModel model = ChipModel::Classic;
    long double quartz = 55000; // kHz
    qint32 bits = 32;
    tDivMul divMul = tDivMul::Divide;
    qint32 divider = 1;
    FrequencyPlans plans;
    int crystalLoad = DefaultCrystalLoad; // pF: 6, 8 or 10

    // A model clocked so, everything else as by default.
    static ChipConfiguration clocked(ChipModel model, long double quartz,
                                     tDivMul divMul = tDivMul::Divide, qint32 divider = 1)
    {
        ChipConfiguration configuration;
        configuration.model = model;
        configuration.quartz = quartz;
        configuration.divMul = divMul;
        configuration.divider = divider;
        return configuration;
    }

    // As the chip holds it: each value clamped into its range, the model's own accumulator.
    ChipConfiguration held() const;
    // The chip clock (kHz) of the held values.
    long double clock() const;
    // The output range, in chip terms, of the held values.
    std::pair<long double, long double> chipRange() const;

    // Why the model cannot make its clock from the quartz so (its divider or multiplier); empty
    // when it can.
    QString clockRefusal() const;
    // Why the chip cannot be configured so, for the user; empty when it can. The first reason
    // only: a clock the model cannot make, a crystal or clock it does not take, plans that
    // reach no dial frequency.
    QString refusal() const;
    // The part of a refusal that a chip may hold all the same, loading nothing until it is
    // corrected: a crystal or clock out of the model's range, as a settings file may have it.
    QString loadRefusal() const;
    // What a stored configuration becomes where the chip would refuse it: a divider or
    // multiplier the model cannot make is the quartz itself, plans that reach no dial
    // frequency are the default ones.
    ChipConfiguration withFallbacks() const;

    bool operator==(const ChipConfiguration &) const = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

// A divider as the Si5351 holds it: a + b/c.
struct Si5351Ratio {
    quint32 a = 0;
    quint32 b = 0;
    quint32 c = 1;

    long double value() const { return a + static_cast<long double>(b) / c; }
    bool operator==(const Si5351Ratio &) const = default;
};

// How one output of an Si5351 reaches its frequency: its PLL multiplies the crystal by
// `feedback` into 600-900 MHz, its MultiSynth divides that by `multiSynth` and its R divider
// by 2^rExponent, used below 500 kHz only. The MultiSynth divides by an even integer (its
// integer mode, the lowest jitter) wherever that reaches the frequency; elsewhere the PLL runs
// at an integer multiple of the crystal and the MultiSynth divides by a fraction.
// Frequencies in Hz.
struct Si5351Dividers {
    static constexpr long double MinFrequency = 8e3L;
    static constexpr long double MaxFrequency = 160e6L;
    static constexpr long double MinCrystal = 10e6L;
    static constexpr long double MaxCrystal = 40e6L;
    static constexpr long double MinVco = 600e6L;
    static constexpr long double MaxVco = 900e6L;
    // The MultiSynth's own output; the R divider goes below it.
    static constexpr long double MinMultiSynthOutput = 500e3L;
    // Above this frequency only the divider 4 reaches the VCO's range.
    static constexpr long double DivideBy4Above = 150e6L;
    // A fractional MultiSynth lies between these.
    static constexpr long double MinFractionalMultiSynth = 8;
    static constexpr long double MaxMultiSynth = 2048;
    static constexpr quint32 MaxDenominator = 1048575;
    // Dividers this close to the request count as exact when they are compared.
    static constexpr long double Tolerance = 1e-3L;

    Si5351Ratio feedback;
    Si5351Ratio multiSynth;
    int rExponent = 0;

    bool integerMode() const { return multiSynth.b == 0 && multiSynth.a % 2 == 0; }
    long double vco(long double crystal) const { return crystal * feedback.value(); }
    long double output(long double crystal) const
    {
        return vco(crystal) / multiSynth.value() / static_cast<long double>(1u << rExponent);
    }
    bool operator==(const Si5351Dividers &) const = default;

    static bool validCrystal(long double crystal)
    {
        return crystal >= MinCrystal && crystal <= MaxCrystal;
    }
    static bool validFrequency(long double frequency)
    {
        return frequency >= MinFrequency && frequency <= MaxFrequency;
    }

    // The dividers nearest `frequency` from a crystal of `crystal` Hz; null for either out of
    // range. What `kept` has stays while it still reaches the frequency exactly: its MultiSynth
    // in integer mode, so that a tuning step changes the PLL only; its PLL with a fractional
    // MultiSynth only while no even integer MultiSynth reaches the frequency. A new integer
    // MultiSynth puts the VCO near the middle of its range, where the most tuning fits before
    // the MultiSynth must change.
    static std::optional<Si5351Dividers> forFrequency(long double crystal, long double frequency,
                                                      const Si5351Dividers *kept = nullptr);
};

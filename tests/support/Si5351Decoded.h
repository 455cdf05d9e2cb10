// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <array>
#include <cmath>

// What an Si5351A puts on its outputs, read from its register values alone as the data sheet
// describes them, so that tests do not trust the program's own arithmetic: a divider's
// P1, P2 and P3 stand for (P1 + 512 + P2/P3) / 128; a PLL runs at the crystal times its
// feedback divider; an output at its PLL divided by its MultiSynth and its R divider.
struct Si5351Decoded {
    using Registers = std::array<quint8, 256>;

    struct Output {
        bool enabled = false;   // register 3: a set bit turns the output off
        bool poweredUp = false; // control register bit 7: power down
        bool integerMode = false;
        bool fromMultiSynth = false; // the driver's source (bits 3:2) is its own MultiSynth
        char pll = 'A';
        int driveMa = 0;
        bool divideBy4 = false;
        long double multiSynth = 0;
        int r = 1;
        long double frequency = 0; // Hz
    };

    std::array<bool, 2> pllFromCrystal{}; // register 15 bits 2 and 3
    std::array<long double, 2> pllRatio{};
    std::array<bool, 2> pllIntegerMode{}; // FBA_INT and FBB_INT: registers 22 and 23, bit 6
    std::array<long double, 2> vco{};     // PLL A, PLL B in Hz
    std::array<Output, 3> outputs;
    int loadPf = 0; // 6, 8, 10; 0 for the reserved code
    quint8 loadLowBits = 0;
    bool mapAllows = true; // no integer mode on a divider that is not one

    static bool isInteger(long double value) { return value == std::floor(value); }

    static long double divider(const Registers &r, int first)
    {
        const quint32 p3 = quint32(r[first + 5] >> 4) << 16 | quint32(r[first]) << 8 | r[first + 1];
        const quint32 p1 =
            quint32(r[first + 2] & 0x03) << 16 | quint32(r[first + 3]) << 8 | r[first + 4];
        const quint32 p2 =
            quint32(r[first + 5] & 0x0f) << 16 | quint32(r[first + 6]) << 8 | r[first + 7];
        return (p1 + 512 + static_cast<long double>(p2) / p3) / 128;
    }

    Si5351Decoded(const Registers &r, long double crystal)
    {
        const int feedback[2] = {26, 34};
        for (int pll = 0; pll < 2; ++pll) {
            pllFromCrystal[pll] = (r[15] & (0x04 << pll)) == 0;
            pllRatio[pll] = divider(r, feedback[pll]);
            pllIntegerMode[pll] = (r[22 + pll] & 0x40) != 0;
            vco[pll] = crystal * pllRatio[pll];
        }
        for (int n = 0; n < 3; ++n) {
            const quint8 control = r[16 + n];
            const int first = 42 + 8 * n;
            Output &o = outputs[n];
            o.enabled = (r[3] & (1 << n)) == 0;
            o.poweredUp = (control & 0x80) == 0;
            o.integerMode = (control & 0x40) != 0;
            o.pll = (control & 0x20) ? 'B' : 'A';
            o.fromMultiSynth = ((control >> 2) & 0x03) == 0x03;
            o.driveMa = 2 * ((control & 0x03) + 1);
            o.divideBy4 = ((r[first + 2] >> 2) & 0x03) == 0x03;
            o.multiSynth = o.divideBy4 ? 4 : divider(r, first);
            o.r = 1 << ((r[first + 2] >> 4) & 0x07);
            o.frequency = vco[o.pll - 'A'] / o.multiSynth / o.r;
        }
        const int load = r[183] >> 6;
        // The register map allows the integer modes only on integer dividers, even ones for a
        // MultiSynth.
        for (int pll = 0; pll < 2; ++pll)
            mapAllows = mapAllows && (!pllIntegerMode[pll] || isInteger(pllRatio[pll]));
        for (int n = 0; n < 2; ++n)
            mapAllows = mapAllows &&
                        (!outputs[n].integerMode || (isInteger(outputs[n].multiSynth) &&
                                                     std::fmod(outputs[n].multiSynth, 2) == 0));
        loadPf = load == 0 ? 0 : 4 + 2 * load;
        loadLowBits = r[183] & 0x3f;
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/si5351/Si5351Dividers.h"
#include "core/ports/I2cWrite.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// What the board around an Si5351 needs: its crystal (Hz, as calibrated) and the load
// capacitance the crystal wants (pF).
struct Si5351Setup {
    long double crystal = 25e6L;
    int crystalLoad = 10;

    static bool validCrystalLoad(int pf) { return pf == 6 || pf == 8 || pf == 10; }
    bool operator==(const Si5351Setup &) const = default;
};

// The registers of an Si5351A that puts Freq1 on CLK0 (PLL A, MultiSynth 0) and Freq0 on
// CLK1 (PLL B, MultiSynth 1), CLK2 off, each output driving 8 mA. It remembers what the chip
// holds, so that each load writes only the registers that change, and orders the writes so
// that an output carries its old frequency, its new one or nothing, never a third: a change
// that one transfer cannot make at once (a PLL and its MultiSynth, a PLL reset) turns the
// output off around it, and a mode bit goes where it changes no frequency.
class Si5351Loader {
public:
    using Registers = std::array<quint8, 256>;

    static constexpr int OutputEnable = 3;
    static constexpr int PllSource = 15;
    static constexpr int Clk0Control = 16;
    static constexpr int Clk1Control = 17;
    static constexpr int Clk2Control = 18;
    // The feedback MultiSynths' integer-mode bits (FBA_INT, FBB_INT) live here.
    static constexpr int PllAControl = 22;
    static constexpr int PllBControl = 23;
    static constexpr int PllA = 26;
    static constexpr int PllB = 34;
    static constexpr int MultiSynth0 = 42;
    static constexpr int MultiSynth1 = 50;
    static constexpr int SpreadSpectrum = 149;
    static constexpr int PllReset = 177;
    static constexpr int CrystalLoad = 183;
    static constexpr int DividerRegisters = 8; // P1, P2 and P3 of one divider

    explicit Si5351Loader(const Si5351Setup &setup = {});

    // The writes that put `frequency1` on CLK0 and `frequency0` on CLK1 (Hz), in order, none
    // of them longer than `maxTransfer` registers; none when the chip holds them already. A
    // frequency within a thousandth of a hertz of the chip's range is taken as its edge. Null
    // with a message for the user when the chip cannot make one of them or the setup is not
    // one the chip takes; the chip is left as it was. The first load, and the first after
    // forget(), sets the chip up wholly with its outputs off, and turns them on at the end.
    std::optional<QList<I2cWrite>> load(long double frequency1, long double frequency0,
                                        QString &problem, int maxTransfer = I2cWrite::MaxBlock);
    // The writes of the last load did not all reach the chip: the next load sets it up anew.
    void forget();

    void setSetup(const Si5351Setup &setup) { m_setup = setup; }
    const Si5351Setup &setup() const { return m_setup; }
    // The dividers of CLK0 (0) or CLK1 (1) as last loaded.
    const std::optional<Si5351Dividers> &dividers(int output) const { return m_dividers[output]; }

private:
    Registers registersFor(const Si5351Dividers &clk0, const Si5351Dividers &clk1) const;
    QList<I2cWrite> stepTo(const Registers &registers,
                           const std::array<std::optional<Si5351Dividers>, 2> &next,
                           int maxTransfer) const;

    Si5351Setup m_setup;
    std::optional<Registers> m_written;
    std::array<std::optional<Si5351Dividers>, 2> m_dividers;
};

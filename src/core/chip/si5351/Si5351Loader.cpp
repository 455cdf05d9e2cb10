// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/si5351/Si5351Loader.h"

#include <QCoreApplication>

#include <algorithm>
#include <span>

namespace {

constexpr quint8 AllOutputsOff = 0xff;
constexpr quint8 Clk0AndClk1On = 0xfc;
constexpr quint8 PoweredDown = 0x80;
constexpr quint8 IntegerMode = 0x40;
constexpr quint8 FromPllB = 0x20;
constexpr quint8 FromMultiSynth = 0x0c;
constexpr quint8 Drive8mA = 0x03;
constexpr quint8 DivideBy4 = 0x0c;
constexpr quint8 ResetPllA = 0x20;
constexpr quint8 ResetPllB = 0x80;
// The low six bits of the load capacitance register must be written as 010010b.
constexpr quint8 CrystalLoadLowBits = 0x12;

struct Parameters {
    quint32 p1;
    quint32 p2;
    quint32 p3;
};

Parameters parametersOf(const Si5351Ratio &r)
{
    const quint64 eighths = 128ull * r.b / r.c;
    return {quint32(128ull * r.a + eighths - 512), quint32(128ull * r.b - r.c * eighths), r.c};
}

// P1, P2 and P3 in the layout every divider's eight registers share; `top` holds what shares
// the third register with P1's two high bits (a MultiSynth's R and divide-by-4 bits).
void put(Si5351Loader::Registers &registers, int first, const Parameters &p, quint8 top = 0)
{
    registers[first + 0] = quint8(p.p3 >> 8);
    registers[first + 1] = quint8(p.p3);
    registers[first + 2] = quint8(top | ((p.p1 >> 16) & 0x03));
    registers[first + 3] = quint8(p.p1 >> 8);
    registers[first + 4] = quint8(p.p1);
    registers[first + 5] = quint8(((p.p3 >> 16) & 0x0f) << 4 | ((p.p2 >> 16) & 0x0f));
    registers[first + 6] = quint8(p.p2 >> 8);
    registers[first + 7] = quint8(p.p2);
}

void putMultiSynth(Si5351Loader::Registers &registers, int first, const Si5351Dividers &d)
{
    const auto r = quint8(d.rExponent << 4);
    if (d.multiSynth == Si5351Ratio{4, 0, 1})
        put(registers, first, {0, 0, 1}, r | DivideBy4);
    else
        put(registers, first, parametersOf(d.multiSynth), r);
}

struct Group {
    int first;
    int size;
};

// The registers a setup writes, in runs, and those a later load may change besides the mode
// bits, each divider as one group.
constexpr std::array<Group, 5> SetupRuns{{{Si5351Loader::PllSource, 4},
                                          {Si5351Loader::PllAControl, 2},
                                          {Si5351Loader::PllA, 4 * Si5351Loader::DividerRegisters},
                                          {Si5351Loader::SpreadSpectrum, 1},
                                          {Si5351Loader::CrystalLoad, 1}}};
constexpr std::array<Group, 8> DividerGroups{
    {{Si5351Loader::PllSource, 1},
     {Si5351Loader::Clk2Control, 1},
     {Si5351Loader::PllA, Si5351Loader::DividerRegisters},
     {Si5351Loader::PllB, Si5351Loader::DividerRegisters},
     {Si5351Loader::MultiSynth0, Si5351Loader::DividerRegisters},
     {Si5351Loader::MultiSynth1, Si5351Loader::DividerRegisters},
     {Si5351Loader::SpreadSpectrum, 1},
     {Si5351Loader::CrystalLoad, 1}}};

// What belongs to one output: its mode bits, its PLL and its MultiSynth.
struct OutputRegisters {
    int control;
    int pllControl;
    int pll;
    int multiSynth;
    quint8 reset;
};
constexpr std::array<OutputRegisters, 2> Outputs{
    {{Si5351Loader::Clk0Control, Si5351Loader::PllAControl, Si5351Loader::PllA,
      Si5351Loader::MultiSynth0, ResetPllA},
     {Si5351Loader::Clk1Control, Si5351Loader::PllBControl, Si5351Loader::PllB,
      Si5351Loader::MultiSynth1, ResetPllB}}};

bool same(const Si5351Loader::Registers &a, const Si5351Loader::Registers &b, int first, int size)
{
    return std::equal(a.begin() + first, a.begin() + first + size, b.begin() + first);
}

// The groups that differ from what the chip holds (all without `before`), adjacent ones joined,
// each transfer at most `maxTransfer` registers long. A group that fits one transfer goes in one,
// so that a divider changes at once; one that takes several anyway gets only its changed
// registers (all of them at a setup).
QList<I2cWrite> runs(std::span<const Group> groups, const Si5351Loader::Registers &after,
                     const std::optional<Si5351Loader::Registers> &before, int maxTransfer)
{
    QList<I2cWrite> writes;
    // Whether `count` registers from `reg` on can go on in the last write.
    const auto continues = [&](int reg, int count) {
        return !writes.isEmpty() &&
               writes.back().firstRegister + writes.back().values.size() == reg &&
               writes.back().values.size() + count <= maxTransfer;
    };
    for (const Group &group : groups) {
        if (before && same(after, *before, group.first, group.size))
            continue;
        const bool whole = group.size <= maxTransfer;
        if (whole && !continues(group.first, group.size))
            writes.append({quint8(group.first), QByteArray()});
        for (int reg = group.first; reg < group.first + group.size; ++reg) {
            if (whole) {
                writes.back().values += char(after[reg]);
            } else if (!before || after[reg] != (*before)[reg]) {
                if (!continues(reg, 1))
                    writes.append({quint8(reg), QByteArray()});
                writes.back().values += char(after[reg]);
            }
        }
    }
    return writes;
}

I2cWrite byteWrite(int reg, quint8 value)
{
    return {quint8(reg), QByteArray(1, char(value))};
}

// kHz with the three decimals the program shows, and more where a fraction of a hertz needs.
QString kHz(long double hz)
{
    QString text = QString::number(double(hz / 1000), 'f', 6);
    while (text.endsWith(QLatin1Char('0')) && text.size() - text.indexOf(QLatin1Char('.')) > 4)
        text.chop(1);
    return text + QStringLiteral(" kHz");
}

QString setupProblem(const Si5351Setup &setup)
{
    if (!Si5351Dividers::validCrystal(setup.crystal))
        return QCoreApplication::translate("Si5351Loader",
                                           "The Si5351's crystal of %1 is outside 10 to 40 "
                                           "MHz.\nCorrect Quartz on the Configure page: 25000 "
                                           "or 27000 kHz on the usual boards.")
            .arg(kHz(setup.crystal));
    if (!Si5351Setup::validCrystalLoad(setup.crystalLoad))
        return QCoreApplication::translate("Si5351Loader",
                                           "The Si5351 offers no crystal load capacitance of %1 "
                                           "pF.\nChoose 6, 8 or 10 pF, as the crystal's data "
                                           "sheet asks.")
            .arg(setup.crystalLoad);
    return {};
}

// What the dial's rounding puts a hair outside the chip's range is its edge.
long double intoRange(long double frequency)
{
    if (frequency < Si5351Dividers::MinFrequency &&
        frequency >= Si5351Dividers::MinFrequency - Si5351Dividers::Tolerance)
        return Si5351Dividers::MinFrequency;
    if (frequency > Si5351Dividers::MaxFrequency &&
        frequency <= Si5351Dividers::MaxFrequency + Si5351Dividers::Tolerance)
        return Si5351Dividers::MaxFrequency;
    return frequency;
}

} // namespace

Si5351Loader::Si5351Loader(const Si5351Setup &setup) : m_setup(setup) {}

Si5351Loader::Registers Si5351Loader::registersFor(const Si5351Dividers &clk0,
                                                   const Si5351Dividers &clk1) const
{
    Registers registers{};
    registers[OutputEnable] = Clk0AndClk1On;
    registers[PllSource] = 0; // both PLLs from the crystal
    registers[Clk0Control] = (clk0.integerMode() ? IntegerMode : 0) | FromMultiSynth | Drive8mA;
    registers[Clk1Control] =
        (clk1.integerMode() ? IntegerMode : 0) | FromPllB | FromMultiSynth | Drive8mA;
    registers[Clk2Control] = PoweredDown;
    // The CLK6 and CLK7 bits these registers share are for outputs an Si5351A lacks.
    registers[PllAControl] = PoweredDown | (clk0.feedback.b == 0 ? IntegerMode : 0);
    registers[PllBControl] = PoweredDown | (clk1.feedback.b == 0 ? IntegerMode : 0);
    put(registers, PllA, parametersOf(clk0.feedback));
    put(registers, PllB, parametersOf(clk1.feedback));
    putMultiSynth(registers, MultiSynth0, clk0);
    putMultiSynth(registers, MultiSynth1, clk1);
    registers[SpreadSpectrum] = 0;
    registers[CrystalLoad] = quint8((m_setup.crystalLoad / 2 - 2) << 6 | CrystalLoadLowBits);
    return registers;
}

std::optional<QList<I2cWrite>> Si5351Loader::load(long double frequency1, long double frequency0,
                                                  QString &problem, int maxTransfer)
{
    problem = setupProblem(m_setup);
    if (!problem.isEmpty())
        return std::nullopt;
    maxTransfer = std::clamp(maxTransfer, 1, int(I2cWrite::MaxBlock));
    const std::array<long double, 2> frequencies{intoRange(frequency1), intoRange(frequency0)};
    std::array<std::optional<Si5351Dividers>, 2> next;
    for (int output = 0; output < 2; ++output) {
        const Si5351Dividers *kept = m_dividers[output] ? &*m_dividers[output] : nullptr;
        next[output] = Si5351Dividers::forFrequency(m_setup.crystal, frequencies[output], kept);
        if (!next[output]) {
            problem = QCoreApplication::translate("Si5351Loader",
                                                  "The Si5351 cannot make %1 on CLK%2: it makes 8 "
                                                  "kHz to 160 MHz.\nChoose a frequency in that "
                                                  "range, or a plan that puts the dial into it.")
                          .arg(kHz(frequencies[output]))
                          .arg(output);
            return std::nullopt;
        }
    }
    const Registers registers = registersFor(*next[0], *next[1]);
    QList<I2cWrite> writes;
    if (!m_written) {
        writes << byteWrite(OutputEnable, AllOutputsOff)
               << runs(SetupRuns, registers, std::nullopt, maxTransfer)
               << byteWrite(PllReset, ResetPllA | ResetPllB)
               << byteWrite(OutputEnable, registers[OutputEnable]);
    } else {
        writes = stepTo(registers, next, maxTransfer);
    }
    m_written = registers;
    m_dividers = next;
    return writes;
}

// An output whose change fits one transfer of one divider keeps running: it passes from the old
// frequency to the new at once. Any other change (its PLL and MultiSynth both, a PLL reset, a
// divider that takes several transfers) happens with the output off. A mode bit that leaves
// integer mode goes before the dividers, one that enters it after them: the chip never holds
// an integer mode with a fractional divider, and an integer divider runs the same in either
// mode, so the bits alone change no frequency.
QList<I2cWrite> Si5351Loader::stepTo(const Registers &registers,
                                     const std::array<std::optional<Si5351Dividers>, 2> &next,
                                     int maxTransfer) const
{
    const Registers &before = *m_written;
    quint8 held = 0;
    quint8 reset = 0;
    for (int output = 0; output < 2; ++output) {
        const OutputRegisters &o = Outputs[output];
        // A reset clicks in the receiver: only a PLL whose integer part moved needs one.
        const bool resets = next[output]->feedback.a != m_dividers[output]->feedback.a;
        if (resets)
            reset |= o.reset;
        int changedDividers = 0;
        int changedRegisters = 0;
        for (const int first : {o.pll, o.multiSynth}) {
            const int before0 = changedRegisters;
            for (int reg = first; reg < first + DividerRegisters; ++reg)
                changedRegisters += registers[reg] != before[reg];
            changedDividers += changedRegisters != before0;
        }
        const bool atOnce = !resets && changedDividers <= 1 &&
                            (maxTransfer >= DividerRegisters || changedRegisters <= 1);
        if (!atOnce)
            held |= quint8(1u << output);
    }

    QList<I2cWrite> writes;
    if (held)
        writes << byteWrite(OutputEnable, registers[OutputEnable] | held);
    const auto modeBits = [&](bool entering) {
        for (const OutputRegisters &o : Outputs) {
            for (const int reg : {o.control, o.pllControl}) {
                const bool enters = (registers[reg] & IntegerMode) != 0;
                if (registers[reg] != before[reg] && enters == entering)
                    writes << byteWrite(reg, registers[reg]);
            }
        }
    };
    modeBits(false);
    writes << runs(DividerGroups, registers, before, maxTransfer);
    modeBits(true);
    if (reset)
        writes << byteWrite(PllReset, reset);
    if (held)
        writes << byteWrite(OutputEnable, registers[OutputEnable]);
    return writes;
}

void Si5351Loader::forget()
{
    m_written.reset();
    m_dividers = {};
}

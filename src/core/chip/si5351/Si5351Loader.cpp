// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/si5351/Si5351Loader.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr quint8 AllOutputsOff = 0xff;
constexpr quint8 Clk0AndClk1On = 0xfc;
constexpr quint8 PoweredDown = 0x80;
constexpr quint8 IntegerMode = 0x40;
constexpr quint8 FromPllB = 0x20;
constexpr quint8 FromMultiSynth = 0x0c;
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

// The registers a load may change, each divider as one group: a changed divider is written
// whole in one transfer, so that the chip never runs on a mix of its old and new parameters.
constexpr std::array<Group, 10> Groups{{{Si5351Loader::PllSource, 1},
                                        {Si5351Loader::Clk0Control, 1},
                                        {Si5351Loader::Clk1Control, 1},
                                        {Si5351Loader::Clk2Control, 1},
                                        {Si5351Loader::PllA, Si5351Loader::DividerRegisters},
                                        {Si5351Loader::PllB, Si5351Loader::DividerRegisters},
                                        {Si5351Loader::MultiSynth0, Si5351Loader::DividerRegisters},
                                        {Si5351Loader::MultiSynth1, Si5351Loader::DividerRegisters},
                                        {Si5351Loader::SpreadSpectrum, 1},
                                        {Si5351Loader::CrystalLoad, 1}}};

// The groups that differ from what the chip holds (all without `before`), adjacent ones
// joined into one transfer.
QList<I2cWrite> changedRuns(const Si5351Loader::Registers &after,
                            const std::optional<Si5351Loader::Registers> &before)
{
    QList<I2cWrite> writes;
    for (const Group &group : Groups) {
        const auto from = after.begin() + group.first;
        if (before && std::equal(from, from + group.size, before->begin() + group.first))
            continue;
        const QByteArray values(reinterpret_cast<const char *>(&*from), group.size);
        if (!writes.isEmpty() &&
            writes.back().firstRegister + writes.back().values.size() == group.first &&
            writes.back().values.size() + group.size <= I2cWrite::MaxBlock)
            writes.back().values += values;
        else
            writes.append({quint8(group.first), values});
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
    if (!Si5351Setup::validLoadCapacitance(setup.loadCapacitance))
        return QCoreApplication::translate("Si5351Loader",
                                           "The Si5351 offers no crystal load capacitance of %1 "
                                           "pF.\nChoose 6, 8 or 10 pF, as the crystal's data "
                                           "sheet asks.")
            .arg(setup.loadCapacitance);
    if (!Si5351Setup::validDriveStrength(setup.driveStrength))
        return QCoreApplication::translate(
                   "Si5351Loader", "The Si5351 offers no output drive of %1 mA.\nChoose 2, 4, "
                                   "6 or 8 mA.")
            .arg(setup.driveStrength);
    return {};
}

} // namespace

Si5351Loader::Si5351Loader(const Si5351Setup &setup) : m_setup(setup) {}

Si5351Loader::Registers Si5351Loader::registersFor(const Si5351Dividers &clk0,
                                                   const Si5351Dividers &clk1) const
{
    Registers registers{};
    const auto drive = quint8(m_setup.driveStrength / 2 - 1);
    registers[OutputEnable] = Clk0AndClk1On;
    registers[PllSource] = 0; // both PLLs from the crystal
    registers[Clk0Control] = (clk0.integerMode() ? IntegerMode : 0) | FromMultiSynth | drive;
    registers[Clk1Control] =
        (clk1.integerMode() ? IntegerMode : 0) | FromPllB | FromMultiSynth | drive;
    registers[Clk2Control] = PoweredDown;
    put(registers, PllA, parametersOf(clk0.feedback));
    put(registers, PllB, parametersOf(clk1.feedback));
    putMultiSynth(registers, MultiSynth0, clk0);
    putMultiSynth(registers, MultiSynth1, clk1);
    registers[SpreadSpectrum] = 0;
    registers[CrystalLoad] = quint8((m_setup.loadCapacitance / 2 - 2) << 6 | CrystalLoadLowBits);
    return registers;
}

std::optional<QList<I2cWrite>> Si5351Loader::load(long double frequency1, long double frequency0,
                                                  QString &problem)
{
    problem = setupProblem(m_setup);
    if (!problem.isEmpty())
        return std::nullopt;
    const std::array<long double, 2> frequencies{frequency1, frequency0};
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
        writes << byteWrite(OutputEnable, AllOutputsOff) << changedRuns(registers, std::nullopt)
               << byteWrite(PllReset, ResetPllA | ResetPllB)
               << byteWrite(OutputEnable, registers[OutputEnable]);
    } else {
        writes = changedRuns(registers, m_written);
        // A reset clicks in the receiver: only a PLL whose integer part moved needs one.
        quint8 reset = 0;
        if (next[0]->feedback.a != m_dividers[0]->feedback.a)
            reset |= ResetPllA;
        if (next[1]->feedback.a != m_dividers[1]->feedback.a)
            reset |= ResetPllB;
        if (reset)
            writes << byteWrite(PllReset, reset);
    }
    m_written = registers;
    m_dividers = next;
    return writes;
}

void Si5351Loader::forget()
{
    m_written.reset();
    m_dividers = {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/LatchedText.h"

#include "core/chip/FrequencyFormat.h"
#include "core/ports/SimulatedChip.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace {

QString nothingLatched()
{
    return QCoreApplication::translate("LatchedText", "nothing latched");
}

QString twoRegisters(const QString &names, long double frequency1, long double frequency0,
                     QChar separator)
{
    return names.arg(formatFrequency(frequency1, separator),
                     formatFrequency(frequency0, separator));
}

QString classic(const SimulatedChip &simulation, long double clock, QChar separator)
{
    if (simulation.reg(0).loads + simulation.reg(1).loads == 0)
        return nothingLatched();
    return twoRegisters(QCoreApplication::translate("LatchedText", "F1 %1, F0 %2 kHz"),
                        simulation.frequency(1, clock), simulation.frequency(0, clock), separator);
}

QString ad985x(const Ad985xDecoder &decoder, long double clock, QChar separator)
{
    if (decoder.updates() == 0)
        return nothingLatched();
    if (decoder.active().powerDown)
        return QCoreApplication::translate("LatchedText", "powered down");
    return QCoreApplication::translate("LatchedText", "out %1 kHz")
        .arg(formatFrequency(decoder.active().word * clock / std::ldexp(1.0L, 32), separator));
}

QString ad983x(const Ad983xDecoder &decoder, long double clock, QChar separator)
{
    if (decoder.controlWrites() == 0)
        return nothingLatched();
    const auto kHz = [clock](quint32 word) { return word * clock / std::ldexp(1.0L, 28); };
    const QString registers =
        twoRegisters(QCoreApplication::translate("LatchedText", "F1 %1, F0 %2 kHz"),
                     kHz(decoder.frequency(1)), kHz(decoder.frequency(0)), separator);
    const std::optional<int> output = decoder.outputRegister();
    return registers + (output
                            ? QCoreApplication::translate("LatchedText", ", out F%1").arg(*output)
                            : QCoreApplication::translate("LatchedText", ", held in reset"));
}

// A divider's P1, P2 and P3 as the Si5351 holds them from its first register on.
long double si5351Divider(const std::array<quint8, 256> &r, int first)
{
    const quint32 p1 =
        quint32(r[first + 2] & 0x03) << 16 | quint32(r[first + 3]) << 8 | r[first + 4];
    const quint32 p2 =
        quint32(r[first + 5] & 0x0f) << 16 | quint32(r[first + 6]) << 8 | r[first + 7];
    const quint32 p3 = quint32(r[first + 5] >> 4) << 16 | quint32(r[first]) << 8 | r[first + 1];
    if (p3 == 0)
        return 0;
    return (p1 + 512 + static_cast<long double>(p2) / p3) / 128;
}

// CLK0 and CLK1 as the registers make them from the crystal (the chip's clock), each from the
// PLL and MultiSynth its control register names.
QString si5351(const SimulatedChip &simulation, long double crystal, QChar separator)
{
    if (simulation.registerWrites() == 0)
        return nothingLatched();
    const std::array<quint8, 256> &r = simulation.clockRegisters();
    QStringList outputs;
    for (int output : {0, 1}) {
        const quint8 control = r[16 + output];
        const int first = 42 + 8 * output;
        const bool on = (r[3] & (1 << output)) == 0 && (control & 0x80) == 0;
        const long double pll = crystal * si5351Divider(r, (control & 0x20) ? 34 : 26);
        const bool divideBy4 = ((r[first + 2] >> 2) & 0x03) == 0x03;
        const long double multiSynth = divideBy4 ? 4 : si5351Divider(r, first);
        const int rDivider = 1 << ((r[first + 2] >> 4) & 0x07);
        outputs << (on && multiSynth > 0
                        ? QCoreApplication::translate("LatchedText", "CLK%1 %2 kHz")
                              .arg(output)
                              .arg(formatFrequency(pll / multiSynth / rDivider, separator))
                        : QCoreApplication::translate("LatchedText", "CLK%1 off").arg(output));
    }
    return outputs.join(QStringLiteral(", "));
}

} // namespace

QString latchedText(const SimulatedChip &simulation, ChipModel model, long double clock,
                    QChar decimalSeparator)
{
    switch (model) {
    case ChipModel::AD9850:
    case ChipModel::AD9851:
        return ad985x(simulation.ad985x(), clock, decimalSeparator);
    case ChipModel::AD9833:
    case ChipModel::AD9837:
        return ad983x(simulation.ad9833(), clock, decimalSeparator);
    case ChipModel::AD9834:
    case ChipModel::AD9838:
        return ad983x(simulation.ad9834(), clock, decimalSeparator);
    case ChipModel::SI5351:
        return si5351(simulation, clock, decimalSeparator);
    case ChipModel::Classic:
        break;
    }
    return classic(simulation, clock, decimalSeparator);
}

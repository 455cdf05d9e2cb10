// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/LatchedText.h"

#include "core/chip/FrequencyFormat.h"
#include "core/ports/SimulatedChip.h"

#include <cmath>

namespace {

const QString NothingLatched = QStringLiteral("nothing latched");

QString twoRegisters(const QString &names, long double frequency1, long double frequency0,
                     QChar separator)
{
    return names.arg(formatFrequency(frequency1, separator),
                     formatFrequency(frequency0, separator));
}

QString classic(const SimulatedChip &simulation, long double clock, QChar separator)
{
    if (simulation.reg(0).loads + simulation.reg(1).loads == 0)
        return NothingLatched;
    return twoRegisters(QStringLiteral("F1 %1, F0 %2 kHz"), simulation.frequency(1, clock),
                        simulation.frequency(0, clock), separator);
}

QString ad985x(const Ad985xDecoder &decoder, long double clock, QChar separator)
{
    if (decoder.updates() == 0)
        return NothingLatched;
    if (decoder.active().powerDown)
        return QStringLiteral("powered down");
    return QStringLiteral("out %1 kHz")
        .arg(formatFrequency(decoder.active().word * clock / std::ldexp(1.0L, 32), separator));
}

QString ad983x(const Ad983xDecoder &decoder, long double clock, QChar separator)
{
    if (decoder.controlWrites() == 0)
        return NothingLatched;
    const auto kHz = [clock](quint32 word) { return word * clock / std::ldexp(1.0L, 28); };
    const QString registers =
        twoRegisters(QStringLiteral("F1 %1, F0 %2 kHz"), kHz(decoder.frequency(1)),
                     kHz(decoder.frequency(0)), separator);
    const std::optional<int> output = decoder.outputRegister();
    return registers +
           (output ? QStringLiteral(", out F%1").arg(*output) : QStringLiteral(", held in reset"));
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
        return ad983x(simulation.ad9833(), clock, decimalSeparator);
    case ChipModel::AD9834:
        return ad983x(simulation.ad9834(), clock, decimalSeparator);
    case ChipModel::Classic:
        break;
    }
    return classic(simulation, clock, decimalSeparator);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/SimulatedChip.h"

#include "core/ports/LineEdges.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr quint8 SerialClock = 0x01;
constexpr quint8 SerialData = 0x02;
constexpr quint8 LoadStrobe = 0x04;
constexpr quint8 RegisterSelect = 0x08;

} // namespace

bool SimulatedChip::write(quint8 value)
{
    const quint8 before = m_dataLines;
    m_dataLines = value;
    m_ad985x.write(before, value);
    m_ad9833.write(before, value);
    m_ad9834.write(before, value);
    if (rises(before, value, SerialClock)) {
        m_shiftRegister = (m_shiftRegister << 1) | ((value & SerialData) ? 1u : 0u);
        ++m_bitsShifted;
    }
    if (rises(before, value, LoadStrobe)) {
        Register &target = m_registers[(value & RegisterSelect) ? 1 : 0];
        const int bits = std::min(m_bitsShifted, 32);
        const quint64 mask = bits == 0 ? 0 : (~quint64{0} >> (64 - bits));
        target.word = static_cast<quint32>(m_shiftRegister & mask);
        target.bits = m_bitsShifted;
        ++target.loads;
        m_bitsShifted = 0;
    }
    return true;
}

bool SimulatedChip::writeRegisters(const QList<I2cWrite> &writes)
{
    for (const I2cWrite &w : writes) {
        for (qsizetype i = 0; i < w.values.size(); ++i)
            m_clockRegisters[(w.firstRegister + i) & 0xff] = quint8(w.values[i]);
        ++m_registerWrites;
    }
    return true;
}

QString SimulatedChip::description() const
{
    return QCoreApplication::translate("SimulatedChip", "simulated chip");
}

long double SimulatedChip::frequency(int registerNumber, long double clock) const
{
    const Register &r = reg(registerNumber);
    return r.word * clock / std::ldexp(1.0L, std::min(r.bits, 32));
}

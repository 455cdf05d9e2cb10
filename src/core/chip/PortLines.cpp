// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/PortLines.h"

#include "core/chip/PortOutput.h"

namespace {

constexpr quint8 ProtocolLineMask = 0x0F;

} // namespace

void PortLines::choose(int portNumber)
{
    m_index = portNumber == 1 || portNumber == 2 ? static_cast<qint16>(portNumber) : 0;
    m_linesDriven = false;
}

void PortLines::writeByte(quint8 value)
{
    if (!chosen())
        return;
    value &= ~m_formerKeyingLines;
    if (m_keyingBit != 0) {
        const quint8 line = quint8(1u << m_keyingBit);
        value = m_keyed ? (value | line) : (value & ~line);
    }
    m_shadow = value;
    m_linesDriven = true;
    if (m_output)
        m_output->writeByte(m_index, value);
}

void PortLines::setBit(quint8 bitNumber)
{
    if (chosen() && bitNumber <= 7)
        writeByte(m_shadow | quint8(1u << bitNumber));
}

void PortLines::clearBit(quint8 bitNumber)
{
    if (chosen() && bitNumber <= 7)
        writeByte(m_shadow & ~quint8(1u << bitNumber));
}

void PortLines::writeLines(quint8 lines)
{
    writeByte(quint8((m_shadow & ~ProtocolLineMask) | (lines & ProtocolLineMask)));
}

void PortLines::endLoad()
{
    if (chosen() && m_output)
        m_output->endLoad(m_index);
}

bool PortLines::writeRegisters(const QList<I2cWrite> &writes)
{
    if (!chosen() || !m_output)
        return true;
    return m_output->writeRegisters(m_index, writes);
}

int PortLines::registersPerTransfer() const
{
    return chosen() && m_output ? m_output->registersPerTransfer(m_index) : I2cWrite::MaxBlock;
}

void PortLines::setKeyingBit(int bit)
{
    const int keyingBit = keyingBitOf(bit);
    if (keyingBit == m_keyingBit)
        return;
    if (m_keyingBit != 0)
        m_formerKeyingLines |= quint8(1u << m_keyingBit);
    m_keyingBit = keyingBit;
    if (m_keyingBit != 0)
        m_formerKeyingLines &= ~quint8(1u << m_keyingBit);
    if (m_output)
        m_output->setKeyingBit(keyingBit);
    if (m_linesDriven && m_dataLines) {
        writeByte(m_shadow);
        endLoad();
    }
}

void PortLines::setKeyed(bool keyed)
{
    if (keyed == m_keyed)
        return;
    m_keyed = keyed;
    if (carriesKeyingLine() && chosen()) {
        writeByte(m_shadow);
        endLoad();
    }
}

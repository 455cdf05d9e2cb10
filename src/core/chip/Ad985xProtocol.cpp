// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Ad985xProtocol.h"

#include "core/chip/DdsChip.h"

namespace {

constexpr quint8 WordClock = 0x01;
constexpr quint8 Data = 0x02;
constexpr quint8 FrequencyUpdate = 0x04;
constexpr quint8 Reset = 0x08;
constexpr int WordBits = 32;
constexpr int LoadBits = 40;
// Bit 32 of a load: the AD9851's reference multiplier; the AD9850 needs it 0.
constexpr int MultiplierBit = 32;

} // namespace

// After a reset the chip takes parallel bytes; one W_CLK and one FQ_UD pulse with its parallel
// inputs wired 011 on D2 to D0 switch it to serial loads.
void Ad985xProtocol::start()
{
    writeLines(0);
    pulse(Reset);
    pulse(WordClock);
    pulse(FrequencyUpdate);
    sendWord(m_chip.registerWord(outputRegister()));
}

void Ad985xProtocol::load(int registerNumber)
{
    // The other register's frequency waits for its turn on the output.
    if (registerNumber == outputRegister())
        sendWord(m_chip.registerWord(registerNumber));
}

void Ad985xProtocol::switchTransmit()
{
    sendWord(m_chip.registerWord(outputRegister()));
}

int Ad985xProtocol::outputRegister() const
{
    return m_chip.transmitting() ? 0 : 1;
}

void Ad985xProtocol::sendWord(quint32 word)
{
    const bool multiplied = m_chip.model() == ChipModel::AD9851 &&
                            m_chip.DivMul() == tDivMul::Multiply && m_chip.Divider() == 6;
    const quint64 bits = word | (quint64{multiplied} << MultiplierBit);
    static_assert(WordBits < LoadBits);
    // Data changes with W_CLK's fall, a whole level before the rise that takes it.
    for (int bit = 0; bit < LoadBits; ++bit) {
        const quint8 data = ((bits >> bit) & 1u) ? Data : 0;
        writeLines(data);
        writeLines(data | WordClock);
    }
    writeLines(0);
    pulse(FrequencyUpdate);
    endLoad();
}

void Ad985xProtocol::pulse(quint8 line)
{
    writeLines(line);
    writeLines(0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Ad985xProtocol.h"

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
LoadProtocol::Result Ad985xProtocol::start(const ChipOutputs &to)
{
    m_lines.writeLines(0);
    pulse(Reset);
    pulse(WordClock);
    pulse(FrequencyUpdate);
    sendWord(to.words[to.outputRegister()], to.referenceMultiplier);
    return {};
}

// The other register's frequency waits for its turn on the output.
LoadProtocol::Result Ad985xProtocol::step(const ChipOutputs &from, const ChipOutputs &to,
                                          const Reloads &)
{
    const quint32 word = to.words[to.outputRegister()];
    if (word != from.words[from.outputRegister()] ||
        to.referenceMultiplier != from.referenceMultiplier)
        sendWord(word, to.referenceMultiplier);
    return {};
}

void Ad985xProtocol::sendWord(quint32 word, bool multiplied)
{
    const quint64 bits = word | (quint64{multiplied} << MultiplierBit);
    static_assert(WordBits < LoadBits);
    // Data changes with W_CLK's fall, a whole level before the rise that takes it.
    for (int bit = 0; bit < LoadBits; ++bit) {
        const quint8 data = ((bits >> bit) & 1u) ? Data : 0;
        m_lines.writeLines(data);
        m_lines.writeLines(data | WordClock);
    }
    m_lines.writeLines(0);
    pulse(FrequencyUpdate);
    m_lines.endLoad();
}

void Ad985xProtocol::pulse(quint8 line)
{
    m_lines.writeLines(line);
    m_lines.writeLines(0);
}

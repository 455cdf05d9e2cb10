// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Ad983xProtocol.h"

#include "core/chip/DdsChip.h"

namespace {

constexpr quint8 SerialClock = 0x01;
constexpr quint8 SerialData = 0x02;
constexpr quint8 FrameSync = 0x04;
constexpr quint8 SelectPin = 0x08;

// The control word's bits (D15 D14 = 00).
constexpr quint16 B28 = 1u << 13;
constexpr quint16 FrequencySelect = 1u << 11;
constexpr quint16 ResetBit = 1u << 8;
// The address of a frequency register's word, by register number.
constexpr quint16 FrequencyAddress[2] = {0x4000, 0x8000};
constexpr quint32 HalfMask = 0x3FFF;
constexpr int HalfBits = 14;

} // namespace

// Reset holds the output at its start while both registers are written, so that it never runs
// on a register that has only its low bits. The lines of a port just chosen may stand anywhere:
// FSYNC high first ends whatever frame they were in.
void Ad983xProtocol::start()
{
    writeLines(SerialClock | FrameSync | selectPin());
    sendControl(true);
    sendRegister(0);
    sendRegister(1);
    sendControl(false);
    endLoad();
}

void Ad983xProtocol::load(int registerNumber)
{
    sendRegister(registerNumber);
    endLoad();
}

void Ad983xProtocol::switchTransmit()
{
    sendControl(false);
    endLoad();
}

void Ad983xProtocol::sendRegister(int registerNumber)
{
    const quint32 word = m_chip.registerWord(registerNumber);
    const quint16 address = FrequencyAddress[registerNumber & 1];
    sendFrame(address | (word & HalfMask));
    sendFrame(address | ((word >> HalfBits) & HalfMask));
}

void Ad983xProtocol::sendControl(bool reset)
{
    sendFrame(B28 | (m_chip.transmitting() ? 0 : FrequencySelect) | (reset ? ResetBit : 0));
}

// SCLK is high whenever FSYNC falls; data changes with SCLK's rise and is taken on its fall.
void Ad983xProtocol::sendFrame(quint16 word)
{
    const quint8 pin = selectPin();
    const quint8 idle = SerialClock | FrameSync | pin;
    if ((m_chip.PortShadow() & 0x0F) != idle)
        writeLines(idle);
    for (int bit = 15; bit >= 0; --bit) {
        const quint8 data = ((word >> bit) & 1u) ? SerialData : 0;
        writeLines(SerialClock | data | pin);
        writeLines(data | pin);
    }
    writeLines(idle);
}

quint8 Ad983xProtocol::selectPin() const
{
    return m_chip.model() == ChipModel::AD9834 && !m_chip.transmitting() ? SelectPin : 0;
}

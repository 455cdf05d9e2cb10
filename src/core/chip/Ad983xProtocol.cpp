// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/Ad983xProtocol.h"

#include "core/chip/ChipModel.h"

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

Ad983xProtocol::Ad983xProtocol(ProtocolLines &lines, const ChipModelRow &row)
    : LoadProtocol(lines), m_selectPin(row.selectPin)
{}

// Reset holds the output at its start while both registers are written, so that it never runs
// on a register that has only its low bits. The lines of a port just chosen may stand anywhere:
// FSYNC high first ends whatever frame they were in.
LoadProtocol::Result Ad983xProtocol::start(const ChipOutputs &to)
{
    const quint8 pin = selectPin(to.transmitting);
    m_lines.writeLines(SerialClock | FrameSync | pin);
    sendControl(to.transmitting, true, pin);
    sendRegister(0, to.words[0], pin);
    sendRegister(1, to.words[1], pin);
    sendControl(to.transmitting, false, pin);
    m_lines.endLoad();
    return {};
}

// The register the output is to carry gets its word before FSEL turns to it, and the one it
// leaves only after: the output passes from the old frequency straight to the new.
LoadProtocol::Result Ad983xProtocol::step(const ChipOutputs &from, const ChipOutputs &to,
                                          const Reloads &)
{
    const bool switches = from.transmitting != to.transmitting;
    const int leaving = from.outputRegister();
    const quint8 pin = selectPin(to.transmitting);
    bool wrote = false;
    for (int registerNumber : {1 - leaving, leaving}) {
        if (registerNumber == leaving && switches) {
            sendControl(to.transmitting, false, pin);
            wrote = true;
        }
        if (to.words[registerNumber] != from.words[registerNumber]) {
            sendRegister(registerNumber, to.words[registerNumber], pin);
            wrote = true;
        }
    }
    if (wrote)
        m_lines.endLoad();
    return {};
}

void Ad983xProtocol::sendRegister(int registerNumber, quint32 word, quint8 pin)
{
    const quint16 address = FrequencyAddress[registerNumber & 1];
    sendFrame(address | (word & HalfMask), pin);
    sendFrame(address | ((word >> HalfBits) & HalfMask), pin);
}

void Ad983xProtocol::sendControl(bool transmitting, bool reset, quint8 pin)
{
    sendFrame(B28 | (transmitting ? 0 : FrequencySelect) | (reset ? ResetBit : 0), pin);
}

// SCLK is high whenever FSYNC falls; data changes with SCLK's rise and is taken on its fall.
void Ad983xProtocol::sendFrame(quint16 word, quint8 pin)
{
    const quint8 idle = SerialClock | FrameSync | pin;
    if (m_lines.lines() != idle)
        m_lines.writeLines(idle);
    for (int bit = 15; bit >= 0; --bit) {
        const quint8 data = ((word >> bit) & 1u) ? SerialData : 0;
        m_lines.writeLines(SerialClock | data | pin);
        m_lines.writeLines(data | pin);
    }
    m_lines.writeLines(idle);
}

quint8 Ad983xProtocol::selectPin(bool transmitting) const
{
    return m_selectPin && !transmitting ? SelectPin : 0;
}

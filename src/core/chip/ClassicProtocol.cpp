// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ClassicProtocol.h"

namespace {

enum PortLine : quint8 { SerialClock = 0, SerialData = 1, LoadStrobe = 2, RegisterSelect = 3 };

void setLine(ProtocolLines &lines, quint8 line)
{
    lines.writeLines(lines.lines() | quint8(1u << line));
}

void clearLine(ProtocolLines &lines, quint8 line)
{
    lines.writeLines(lines.lines() & ~quint8(1u << line));
}

} // namespace

LoadProtocol::Result ClassicProtocol::start(const ChipOutputs &to)
{
    for (int registerNumber : {1, 0})
        shiftOutWord(m_lines, registerNumber, qint32(to.words[registerNumber]), qint16(to.bits));
    return {};
}

LoadProtocol::Result ClassicProtocol::step(const ChipOutputs &, const ChipOutputs &to,
                                           const Reloads &reloads)
{
    for (int registerNumber : {reloads.first, 1 - reloads.first}) {
        if (reloads.of(registerNumber))
            shiftOutWord(m_lines, registerNumber, qint32(to.words[registerNumber]),
                         qint16(to.bits));
    }
    return {};
}

void ClassicProtocol::shiftOutWord(ProtocolLines &lines, int registerNumber, qint32 word,
                                   qint16 count)
{
    if (count > 32)
        count = 32;
    if (registerNumber % 2 != 0)
        setLine(lines, RegisterSelect);
    else
        clearLine(lines, RegisterSelect);
    clearLine(lines, SerialClock);
    clearLine(lines, LoadStrobe);
    const auto bits = static_cast<quint32>(word);
    for (int bit = count - 1; bit >= 0; --bit) {
        if ((bits >> bit) & 1u)
            setLine(lines, SerialData);
        else
            clearLine(lines, SerialData);
        setLine(lines, SerialClock);
        clearLine(lines, SerialClock);
    }
    setLine(lines, LoadStrobe);
    clearLine(lines, LoadStrobe);
    lines.endLoad();
}

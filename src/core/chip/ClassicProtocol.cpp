// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/ClassicProtocol.h"

#include "core/chip/DdsChip.h"

void ClassicProtocol::start()
{
    load(1);
    load(0);
}

void ClassicProtocol::load(int registerNumber)
{
    m_chip.ShiftOutWord(registerNumber, static_cast<qint32>(m_chip.registerWord(registerNumber)),
                        m_chip.Bits());
}

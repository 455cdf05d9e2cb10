// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/LoadProtocol.h"

#include "core/chip/DdsChip.h"

namespace {

constexpr quint8 ProtocolLines = 0x0F;

} // namespace

void LoadProtocol::writeLines(quint8 lines)
{
    m_chip.WritePortByte(
        static_cast<quint8>((m_chip.PortShadow() & ~ProtocolLines) | (lines & ProtocolLines)));
}

void LoadProtocol::endLoad()
{
    m_chip.endPortLoad();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/Ad985xDecoder.h"

#include "core/ports/LineEdges.h"

namespace {

constexpr quint8 WordClock = 0x01;
constexpr quint8 Data = 0x02;
constexpr quint8 FrequencyUpdate = 0x04;
constexpr quint8 Reset = 0x08;
constexpr int LoadBits = 40;

} // namespace

void Ad985xDecoder::write(quint8 before, quint8 after)
{
    if (after & Reset) {
        if (!(before & Reset))
            ++m_resets;
        m_serialMode = false;
        m_serialByteTaken = false;
        m_shift = 0;
        m_bitsTaken = 0;
        m_active = {};
        return;
    }
    if (rises(before, after, WordClock)) {
        if (!m_serialMode) {
            m_serialByteTaken = true; // the first parallel byte: the wired 011
        } else {
            if (m_bitsTaken < LoadBits && (after & Data))
                m_shift |= quint64{1} << m_bitsTaken;
            ++m_bitsTaken;
        }
    }
    if (rises(before, after, FrequencyUpdate)) {
        if (!m_serialMode) {
            m_serialMode = m_serialByteTaken;
            m_serialByteTaken = false;
            return;
        }
        m_active.word = static_cast<quint32>(m_shift);
        m_active.control = static_cast<quint8>((m_shift >> 32) & 0x3);
        m_active.powerDown = (m_shift >> 34) & 1;
        m_active.phase = static_cast<quint8>((m_shift >> 35) & 0x1F);
        m_active.bits = m_bitsTaken;
        ++m_updates;
        m_shift = 0;
        m_bitsTaken = 0;
    }
}

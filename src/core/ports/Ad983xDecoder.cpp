// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/Ad983xDecoder.h"

#include "core/ports/LineEdges.h"

namespace {

constexpr quint8 SerialClock = 0x01;
constexpr quint8 SerialData = 0x02;
constexpr quint8 FrameSync = 0x04;
constexpr quint8 SelectPin = 0x08;
constexpr quint16 HalfMask = 0x3FFF;
constexpr int WordBits = 16;

} // namespace

void Ad983xDecoder::write(quint8 before, quint8 after)
{
    m_pin = after & SelectPin;
    if (falls(before, after, FrameSync)) {
        if (!(before & SerialClock) || !(after & SerialClock))
            ++m_faults;
        m_inFrame = true;
        m_bits = 0;
        m_shift = 0;
    } else if (rises(before, after, FrameSync)) {
        if (m_bits != 0)
            ++m_faults;
        m_inFrame = false;
    } else if (m_inFrame && falls(before, after, SerialClock)) {
        m_shift = static_cast<quint16>((m_shift << 1) | ((after & SerialData) ? 1 : 0));
        if (++m_bits == WordBits) {
            take(m_shift);
            m_bits = 0;
            m_shift = 0;
        }
    }
    noteOutput();
}

void Ad983xDecoder::take(quint16 word)
{
    const int address = word >> 14;
    if (address == 0) {
        if (m_lowHalf)
            ++m_faults;
        m_lowHalf.reset();
        m_control = word;
        ++m_controlWrites;
        return;
    }
    if (address == 3)
        return; // a phase register
    const int reg = address == 1 ? 0 : 1;
    const quint16 half = word & HalfMask;
    quint32 &frequency = m_frequency[reg];
    if (!(m_control & B28)) {
        frequency = (m_control & Hlb) ? ((frequency & HalfMask) | (quint32{half} << 14))
                                      : ((frequency & ~quint32{HalfMask}) | half);
        ++m_loads[reg];
        return;
    }
    if (!m_lowHalf) {
        m_lowHalf = std::make_pair(reg, half);
        return;
    }
    if (m_lowHalf->first != reg)
        ++m_faults;
    frequency = (quint32{half} << 14) | m_lowHalf->second;
    ++m_loads[reg];
    m_lowHalf.reset();
}

std::optional<int> Ad983xDecoder::outputRegister() const
{
    if (m_control & ResetBit)
        return std::nullopt;
    if (m_selectPin && (m_control & PinSw))
        return m_pin ? 1 : 0;
    return (m_control & Fsel) ? 1 : 0;
}

// Until the first control word the chip's state is whatever power-up left: nothing is told.
void Ad983xDecoder::noteOutput()
{
    if (m_controlWrites == 0)
        return;
    const std::optional<int> reg = outputRegister();
    const std::optional<quint32> output =
        reg ? std::optional<quint32>(m_frequency[*reg]) : std::nullopt;
    if (output && output != m_lastOutput)
        m_outputWords << *output;
    m_lastOutput = output;
}

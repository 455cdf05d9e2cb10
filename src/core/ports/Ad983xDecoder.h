// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <array>
#include <optional>

// An AD9833/AD9837 or AD9834/AD9838 on the data lines, decoded as the chip takes them: D0
// SCLK, D1 SDATA, D2 FSYNC, D3 the AD9834's FSELECT pin.
//
// FSYNC's fall starts a word (SCLK must be high then); each SCLK fall while FSYNC is low takes
// SDATA as the next bit, most significant first; the 16th completes the word and the next bit
// starts another. FSYNC rising amid a word drops it. A word whose bits 15 and 14 are 00 is the
// control word; 01 and 10 write FREQ0 and FREQ1, 11 a phase register. With B28 set a frequency
// register takes two consecutive writes, the 14 low bits and then the 14 high bits, and changes
// with the second; with B28 clear one write sets the half that HLB names. RESET set holds the
// output; FSEL (or, on the AD9834 with PIN/SW set, the FSELECT pin) picks the register on it.
class Ad983xDecoder {
public:
    static constexpr quint16 B28 = 1u << 13;
    static constexpr quint16 Hlb = 1u << 12;
    static constexpr quint16 Fsel = 1u << 11;
    static constexpr quint16 PinSw = 1u << 9;
    static constexpr quint16 ResetBit = 1u << 8;

    explicit Ad983xDecoder(bool selectPin) : m_selectPin(selectPin) {}

    void write(quint8 before, quint8 after);

    quint32 frequency(int registerNumber) const { return m_frequency.at(registerNumber & 1); }
    quint64 frequencyLoads(int registerNumber) const { return m_loads.at(registerNumber & 1); }
    quint16 control() const { return m_control; }
    quint64 controlWrites() const { return m_controlWrites; }
    // The register on the output, or nothing while RESET holds it.
    std::optional<int> outputRegister() const;
    // Every word the running output carried, in order, each change once.
    const QList<quint32> &outputWords() const { return m_outputWords; }
    // Words broken off, FSYNC falling with SCLK low, and pairs not completed in order.
    int faults() const { return m_faults; }

private:
    void take(quint16 word);
    void noteOutput();

    bool m_selectPin;
    bool m_pin = false;
    bool m_inFrame = false;
    quint16 m_shift = 0;
    int m_bits = 0;
    quint16 m_control = 0;
    quint64 m_controlWrites = 0;
    std::array<quint32, 2> m_frequency{};
    std::array<quint64, 2> m_loads{};
    std::optional<std::pair<int, quint16>> m_lowHalf; // by register, waiting for its high half
    QList<quint32> m_outputWords;
    std::optional<quint32> m_lastOutput;
    int m_faults = 0;
};

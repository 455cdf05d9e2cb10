// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

class PortOutput;

// The eight data lines of the port chosen, as the program last set them: the load protocols'
// D0 to D3, the keying line among D4 to D7, and what each byte written carries. No port chosen,
// nothing is written. A line that stops being the keying line stays low from then on, whatever
// the bytes give it: a transmitter's PTT input may still be wired to it.
class PortLines : public ProtocolLines {
public:
    // The data registers' I/O addresses of LPT1 and LPT2, as the chip reports its port; the
    // writes name the port by its number, whatever device stands behind it.
    static constexpr quint16 Lpt1Address = 0x378;
    static constexpr quint16 Lpt2Address = 0x37C;
    static constexpr quint8 InitialShadow = 0x60;

    explicit PortLines(PortOutput *output) : m_output(output) {}

    // Port 1 or 2; any other number chooses none. Nothing is written.
    void choose(int portNumber);
    bool chosen() const { return m_index > 0; }
    quint16 address() const { return m_index == 1 ? Lpt1Address : m_index == 2 ? Lpt2Address : 0; }
    qint16 index() const { return m_index; }
    quint8 shadow() const { return m_shadow; }

    // The byte as it stands, but for the keying line's level and the lines once keying.
    void writeByte(quint8 value);
    // Bit numbers above 7 are ignored.
    void setBit(quint8 bitNumber);
    void clearBit(quint8 bitNumber);

    void writeLines(quint8 lines) override;
    quint8 lines() const override { return m_shadow & 0x0F; }
    void endLoad() override;
    bool writeRegisters(const QList<I2cWrite> &writes) override;
    int registersPerTransfer() const override;

    // Whether the chip on the port takes data lines, beside which a keying line can run.
    void setDataLines(bool dataLines) { m_dataLines = dataLines; }
    bool carriesKeyingLine() const { return m_dataLines && m_keyingBit != 0; }
    // The keying bit a number stands for: 4 to 7 as they are, anything else none (0).
    static constexpr int keyingBitOf(int bit) { return bit >= 4 && bit <= 7 ? bit : 0; }
    // The data bit (4 to 7) that is high while keyed, 0 for none. The line left goes low at once
    // where a byte has gone out since the port was chosen (before, the first byte carries it).
    void setKeyingBit(int bit);
    int keyingBit() const { return m_keyingBit; }
    // Raises or lowers the keying line with a byte of its own.
    void setKeyed(bool keyed);
    bool keyed() const { return m_keyed; }

private:
    PortOutput *m_output;
    qint16 m_index = 0;
    quint8 m_shadow = InitialShadow;
    bool m_dataLines = true;
    int m_keyingBit = 0;
    bool m_keyed = false;
    quint8 m_formerKeyingLines = 0;
    // Whether a byte went out since the port was chosen: until then no line needs correcting.
    bool m_linesDriven = false;
};

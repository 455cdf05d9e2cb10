// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

// The AD9833/AD9837 and AD9834/AD9838: D0 SCLK, D1 SDATA, D2 FSYNC, D3 the AD9834's FSELECT
// pin. Words of 16 bits, most significant first, each framed by FSYNC low and taken on SCLK's
// falling edges. In B28 mode a register takes its 28-bit word as two words, the 14 low bits and
// then the 14 high bits, and changes only with the second. Both registers stay loaded: Freq1 on
// the output while receiving, Freq0 while transmitting, chosen by the control word's FSEL bit.
// The AD9834 is kept under software control too (PIN/SW 0): its FSELECT pin may be left
// unwired on a board, and the control word switches without a glitch; D3 still follows FSEL.
class Ad983xProtocol : public LoadProtocol {
public:
    Ad983xProtocol(ProtocolLines &lines, const ChipModelRow &row);

    Result start(const ChipOutputs &to) override;
    Result step(const ChipOutputs &from, const ChipOutputs &to, const Reloads &reloads) override;

private:
    void sendRegister(int registerNumber, quint32 word, quint8 pin);
    void sendControl(bool transmitting, bool reset, quint8 pin);
    void sendFrame(quint16 word, quint8 pin);
    quint8 selectPin(bool transmitting) const;

    bool m_selectPin;
};

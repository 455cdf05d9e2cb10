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
    using LoadProtocol::LoadProtocol;

    void start() override;
    void load(int registerNumber) override;
    void switchTransmit() override;

private:
    void sendRegister(int registerNumber);
    void sendControl(bool reset);
    void sendFrame(quint16 word);
    quint8 selectPin() const;
};

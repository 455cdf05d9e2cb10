// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

// The AD9850 and AD9851 in serial mode: D0 W_CLK, D1 DATA, D2 FQ_UD, D3 RESET. A load is 40
// bits, least significant first, each taken on W_CLK's rising edge and made active together on
// FQ_UD's: the 32-bit word, two control bits, power-down and five bits of phase. The chip has
// one output, so only the register the output carries is loaded: Freq0 while transmitting,
// Freq1 while receiving.
class Ad985xProtocol : public LoadProtocol {
public:
    using LoadProtocol::LoadProtocol;

    void start() override;
    void load(int registerNumber) override;
    void switchTransmit() override;

private:
    int outputRegister() const;
    void sendWord(quint32 word);
    void pulse(quint8 line);
};

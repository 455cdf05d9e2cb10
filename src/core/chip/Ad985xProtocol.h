// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

// The AD9850 and AD9851 in serial mode: D0 W_CLK, D1 DATA, D2 FQ_UD, D3 RESET. A load is 40
// bits, least significant first, each taken on W_CLK's rising edge and made active together on
// FQ_UD's: the 32-bit word, two control bits, power-down and five bits of phase. The chip has
// one output, so only the register the output carries is loaded: Freq0 while transmitting,
// Freq1 while receiving; a step loads it once, and only when its word changes.
class Ad985xProtocol : public LoadProtocol {
public:
    Ad985xProtocol(ProtocolLines &lines, const ChipModelRow &) : LoadProtocol(lines) {}

    Result start(const ChipOutputs &to) override;
    Result step(const ChipOutputs &from, const ChipOutputs &to, const Reloads &reloads) override;

private:
    void sendWord(quint32 word, bool multiplied);
    void pulse(quint8 line);
};

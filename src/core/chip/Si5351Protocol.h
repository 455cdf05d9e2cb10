// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"
#include "core/chip/si5351/Si5351Loader.h"

// The Si5351A on I2C: Freq1 on CLK0, Freq0 on CLK1, both running, so transmitting loads
// nothing. Each step writes only the registers that change, both outputs from the chip
// frequencies under their plans, with Quartz as the crystal. Writes that do not reach the chip
// leave it unknown: the next step sets it up from nothing.
class Si5351Protocol : public LoadProtocol {
public:
    Si5351Protocol(ProtocolLines &lines, const ChipModelRow &) : LoadProtocol(lines) {}

    Result start(const ChipOutputs &to) override;
    Result step(const ChipOutputs &from, const ChipOutputs &to, const Reloads &reloads) override;

private:
    Result send(const ChipOutputs &to);

    Si5351Loader m_loader;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"
#include "core/chip/si5351/Si5351Loader.h"

// The Si5351A on I2C: Freq1 on CLK0, Freq0 on CLK1, both running, so transmitting loads
// nothing. Every load writes only the registers that change, both outputs from the chip's
// frequencies under their plans, with Quartz as the crystal.
class Si5351Protocol : public LoadProtocol {
public:
    using LoadProtocol::LoadProtocol;

    void start() override;
    void load(int registerNumber) override;
    void switchTransmit() override {}

private:
    void send();
    std::optional<QList<I2cWrite>> writesNow();

    Si5351Loader m_loader;
};

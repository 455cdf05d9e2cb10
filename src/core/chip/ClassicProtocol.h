// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

// The two-register chip: each register's word shifted in most significant bit first, latched
// by the load strobe into the register that D3 selects. Both registers stay loaded, so
// transmitting loads nothing.
class ClassicProtocol : public LoadProtocol {
public:
    using LoadProtocol::LoadProtocol;

    bool startsOnPortChoice() const override { return false; }
    void start() override;
    void load(int registerNumber) override;
    void switchTransmit() override {}
};

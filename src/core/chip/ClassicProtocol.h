// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/LoadProtocol.h"

// The two-register chip: each register's word shifted in most significant bit first, latched
// by the load strobe into the register that D3 selects. Both registers stay loaded, so
// transmitting loads nothing. Every register an action sets is loaded, changed or not, and no
// other: the chip's loads stay as they always were.
class ClassicProtocol : public LoadProtocol {
public:
    ClassicProtocol(ProtocolLines &lines, const ChipModelRow &) : LoadProtocol(lines) {}

    bool startsOnPortChoice() const override { return false; }
    Result start(const ChipOutputs &to) override;
    Result step(const ChipOutputs &from, const ChipOutputs &to, const Reloads &reloads) override;

    // One load: register select, serial clock and load strobe low, `count` bits of the word
    // (at most 32), each set on the data line and clocked in, then a load strobe pulse; one
    // write for every line that changes.
    static void shiftOutWord(ProtocolLines &lines, int registerNumber, qint32 word, qint16 count);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What a remote client may read and change: the two registers of the chip in kHz, and whether
// it transmits. Register 1 is Freq1 (receive), register 0 is Freq0 (transmit).
class RemoteRig {
public:
    virtual ~RemoteRig() = default;

    virtual long double frequency(int registerNumber) const = 0;
    // Tunes Freq1, Freq0 or both in one step; each one given lies inside the hardware range.
    // False when the chip does not follow.
    virtual bool tune(std::optional<long double> receive, std::optional<long double> transmit) = 0;
    // Whether the chip carries what the registers say.
    virtual bool inStep() const = 0;
    virtual long double hardwareMin() const = 0;
    virtual long double hardwareMax() const = 0;
    virtual bool transmitting() const = 0;
    // Switches transmit; switching it on may move Freq0 to `at` in the same step. False when
    // refused: the program is ending.
    virtual bool setTransmitting(bool transmitting,
                                 std::optional<long double> at = std::nullopt) = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// What a remote client may read and change: the two registers of the chip in kHz, and whether
// it transmits. Register 1 is Freq1 (receive), register 0 is Freq0 (transmit).
class RemoteRig {
public:
    virtual ~RemoteRig() = default;

    virtual long double frequency(int registerNumber) const = 0;
    // Tunes Freq1, Freq0 or both the way typing them would; each one given lies inside the
    // hardware range.
    virtual void tune(std::optional<long double> receive, std::optional<long double> transmit) = 0;
    virtual long double hardwareMin() const = 0;
    virtual long double hardwareMax() const = 0;
    virtual bool transmitting() const = 0;
    virtual void setTransmitting(bool transmitting) = 0;
};

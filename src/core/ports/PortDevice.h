// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/I2cWrite.h"

#include <QList>
#include <QString>

// A device that takes register writes in place of data-line bytes: a clock chip on I2C.
class RegisterDevice {
public:
    virtual ~RegisterDevice() = default;

    // Stops at the first write that fails and returns false.
    virtual bool writeRegisters(const QList<I2cWrite> &writes) = 0;
    // How many consecutive registers one transfer reaches at most.
    virtual int registersPerTransfer() const { return I2cWrite::MaxBlock; }
};

// One device behind a printer-port entry: receives the bytes of the data register in order.
class PortDevice {
public:
    // A device that sends a load at its end holds at most this many bytes: a load is at most 101
    // bytes, so the bound only guards against a missing flush.
    static constexpr qsizetype PendingLimit = 4096;

    virtual ~PortDevice() = default;

    // Each returns false when the device failed; error() then says why.
    virtual bool write(quint8 value) = 0;
    virtual bool flush() = 0;
    // Which data line (4 to 7) keys the transmitter, 0 for none: a device that carries only the
    // protocol's lines makes room for it where it can.
    virtual void setKeyingBit(int bit) { Q_UNUSED(bit); }
    // Whether the device has data lines for a DDS chip's protocol, and its register writes if
    // it takes those; a device may have either or both.
    virtual bool hasDataLines() const { return true; }
    // Whether a keying line can run beside the data lines.
    virtual bool carriesKeyingLine() const { return hasDataLines(); }
    virtual RegisterDevice *registerDevice() { return nullptr; }

    // What the device is, for the user: "parallel port /dev/parport0", "simulated chip".
    virtual QString description() const = 0;
    // What is known of it beyond its name, for the user: "the chip answered"; may be empty.
    virtual QString state() const { return {}; }
    virtual QString error() const { return {}; }
};

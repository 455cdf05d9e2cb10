// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/I2cWrite.h"

#include <QList>
#include <QtGlobal>

// Where the chip's load protocol writes, on the port (1 or 2) the user chose: one byte to its
// data lines, and the end of each load, so that a device may send a whole load at once; or, for
// a clock chip, its register writes.
class PortOutput {
public:
    virtual ~PortOutput() = default;

    virtual void writeByte(int port, quint8 value) = 0;
    virtual void endLoad(int port) = 0;
    // The data line (4 to 7) that keys the transmitter, 0 for none: a device that carries only
    // the protocol's lines makes room for it.
    virtual void setKeyingBit(int bit) { Q_UNUSED(bit); }
    // A clock chip's register writes, in order, as one load. False when they did not all reach
    // the chip: the next writes must set it up wholly.
    virtual bool writeRegisters(int port, const QList<I2cWrite> &writes)
    {
        Q_UNUSED(port);
        Q_UNUSED(writes);
        return false;
    }
    // How many consecutive registers one of those writes reaches at most.
    virtual int registersPerTransfer(int port) const
    {
        Q_UNUSED(port);
        return I2cWrite::MaxBlock;
    }
    // How many devices were given up so far (failed, or unsuited to the chip): a transmit on
    // one ends.
    virtual quint64 replacements() const { return 0; }
};

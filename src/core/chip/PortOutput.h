// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/I2cWrite.h"

#include <QList>
#include <QtGlobal>

// Where the chip's load protocol writes: one byte to the data register at an I/O address,
// and the end of each load, so that a device may send a whole load at once; or, for a clock
// chip, its register writes.
class PortOutput {
public:
    virtual ~PortOutput() = default;

    virtual void writeByte(quint16 address, quint8 value) = 0;
    virtual void endLoad(quint16 address) = 0;
    // The data line (4 to 7) that keys the transmitter, 0 for none: a device that carries only
    // the protocol's lines makes room for it.
    virtual void setKeyingBit(int bit) { Q_UNUSED(bit); }
    // A clock chip's register writes, in order, as one load. False when they did not all reach
    // the chip: the next writes must set it up wholly.
    virtual bool writeRegisters(quint16 address, const QList<I2cWrite> &writes)
    {
        Q_UNUSED(address);
        Q_UNUSED(writes);
        return false;
    }
    // How many consecutive registers one of those writes reaches at most.
    virtual int registersPerTransfer(quint16 address) const
    {
        Q_UNUSED(address);
        return I2cWrite::MaxBlock;
    }
    // How many devices were given up so far (failed, or unsuited to the chip): a transmit on
    // one ends.
    virtual quint64 replacements() const { return 0; }
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/I2cAddress.h"
#include "core/ports/PortDevice.h"

#include <memory>

class I2cBus;

// A device on a Linux I2C bus, written register by register: each write in one SMBus byte or
// I2C block transfer. It has no data lines: a DDS chip's protocol cannot reach it.
class I2cPort : public PortDevice, public RegisterDevice {
public:
    // Opens the bus and asks the device for its register 0; null with a message for the user
    // when the bus cannot be used or nothing answers at the address.
    static std::unique_ptr<I2cPort> open(const I2cAddress &address, std::unique_ptr<I2cBus> bus,
                                         QString &problem);
    ~I2cPort() override;

    // Stops at the first transfer that fails; error() then says why.
    bool writeRegisters(const QList<I2cWrite> &writes) override;
    // An adapter without I2C block writes takes one register a transfer.
    int registersPerTransfer() const override { return m_blocks ? I2cWrite::MaxBlock : 1; }
    bool hasDataLines() const override { return false; }
    RegisterDevice *registerDevice() override { return this; }
    bool write(quint8 value) override;
    bool flush() override { return true; }
    QString description() const override;
    // The device answered when it was opened, or it would not be open.
    QString state() const override;
    QString error() const override { return m_error; }

private:
    I2cPort(const I2cAddress &address, std::unique_ptr<I2cBus> bus, bool blocks);

    I2cAddress m_address;
    std::unique_ptr<I2cBus> m_bus;
    bool m_blocks; // the adapter takes I2C block writes
    QString m_error;
};

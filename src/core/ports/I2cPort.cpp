// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/I2cPort.h"

#include "core/SystemError.h"
#include "core/ports/I2cBus.h"

#include <QCoreApplication>

#include <linux/i2c.h>

#include <cerrno>

namespace {

QString fallback()
{
    return QCoreApplication::translate("I2cPort",
                                       "Until then QUILMO drives a simulated chip in its place.");
}

QString openProblem(const I2cAddress &address, int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return QCoreApplication::translate(
                   "I2cPort", "The I2C bus %1 does not exist.\nLoad the kernel's module i2c-dev "
                              "(sudo modprobe i2c-dev), on a Raspberry Pi after turning the bus "
                              "on with dtparam=i2c_arm=on in /boot/config.txt, and check the "
                              "bus's number: i2cdetect -l lists the buses. %2")
            .arg(address.bus, fallback());
    case EACCES:
    case EPERM:
        return QCoreApplication::translate(
                   "I2cPort", "The I2C bus %1 cannot be opened: %2.\nAdd your user to the group "
                              "i2c (sudo adduser $USER i2c), then log out and in again. %3")
            .arg(address.bus, systemErrorText(error), fallback());
    default:
        return QCoreApplication::translate("I2cPort", "The I2C bus %1 cannot be opened: "
                                                      "%2.\nCheck the adapter and its driver. %3")
            .arg(address.bus, systemErrorText(error), fallback());
    }
}

} // namespace

std::unique_ptr<I2cPort> I2cPort::open(const I2cAddress &address, std::unique_ptr<I2cBus> bus,
                                       QString &problem)
{
    if (const int error = bus->open(address.bus); error != 0) {
        problem = openProblem(address, error);
        return nullptr;
    }
    unsigned long functions = 0;
    const int error = bus->functions(functions);
    const unsigned long needed = I2C_FUNC_SMBUS_READ_BYTE_DATA | I2C_FUNC_SMBUS_WRITE_BYTE_DATA;
    if (error != 0 || (functions & needed) != needed) {
        problem = QCoreApplication::translate("I2cPort",
                                              "The I2C bus %1 offers no SMBus byte "
                                              "transfers.\nConnect the chip to another adapter. "
                                              "%2")
                      .arg(address.bus, fallback());
        return nullptr;
    }
    if (const int error = bus->setAddress(address.address); error != 0) {
        if (error == EBUSY)
            problem = QCoreApplication::translate(
                          "I2cPort", "The address %1 on the I2C bus %2 is held by a kernel "
                                     "driver.\nUnbind that driver (sysfs lists it under "
                                     "/sys/bus/i2c/devices) or correct the address in the "
                                     "section PORT of the settings file. %3")
                          .arg(address.hexAddress(), address.bus, fallback());
        else
            problem =
                QCoreApplication::translate(
                    "I2cPort", "The address %1 on the I2C bus %2 cannot be used: %3.\n"
                               "Correct the address in the section PORT of the settings "
                               "file. %4")
                    .arg(address.hexAddress(), address.bus, systemErrorText(error), fallback());
        return nullptr;
    }
    quint8 status = 0;
    if (const int error = bus->readByte(0, status); error != 0) {
        problem = QCoreApplication::translate(
                      "I2cPort", "No device answers at the address %1 on the I2C bus %2 (%3).\n"
                                 "Check the board's wiring, its power and its address: "
                                 "i2cdetect lists the devices that answer on a bus. %4")
                      .arg(address.hexAddress(), address.bus, systemErrorText(error), fallback());
        return nullptr;
    }
    return std::unique_ptr<I2cPort>(
        new I2cPort(address, std::move(bus), functions & I2C_FUNC_SMBUS_WRITE_I2C_BLOCK));
}

I2cPort::I2cPort(const I2cAddress &address, std::unique_ptr<I2cBus> bus, bool blocks)
    : m_address(address), m_bus(std::move(bus)), m_blocks(blocks)
{}

I2cPort::~I2cPort() = default;

QString I2cPort::description() const
{
    return m_address.text();
}

QString I2cPort::state() const
{
    return QCoreApplication::translate("I2cPort", "the chip answered");
}

bool I2cPort::write(quint8 value)
{
    Q_UNUSED(value);
    m_error = QCoreApplication::translate("I2cPort", "an I2C bus has no data lines");
    return false;
}

bool I2cPort::writeRegisters(const QList<I2cWrite> &writes)
{
    for (const I2cWrite &w : writes) {
        // An adapter without block writes gets the run one byte at a time.
        const int step = m_blocks ? I2cWrite::MaxBlock : 1;
        for (qsizetype done = 0; done < w.values.size(); done += step) {
            const QByteArray part = w.values.mid(done, step);
            const auto reg = quint8(w.firstRegister + done);
            const int error = part.size() == 1 ? m_bus->writeByte(reg, quint8(part[0]))
                                               : m_bus->writeBlock(reg, part);
            if (error != 0) {
                m_error = QCoreApplication::translate("I2cPort", "%1 (register %2)")
                              .arg(systemErrorText(error))
                              .arg(reg);
                return false;
            }
        }
    }
    return true;
}

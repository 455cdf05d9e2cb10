// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/FtdiPort.h"

#include "core/ports/FtdiAddress.h"
#include "core/ports/FtdiBus.h"
#include "core/ports/PortProblem.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace {

// libftdi's codes from ftdi_usb_open_desc_index.
constexpr int NotFound = -3;
constexpr int CannotOpen = -4; // libusb_open failed: nearly always the device node's rights
constexpr int CannotClaim = -5;
constexpr int NoPermission = -8; // the serial driver could not be detached: EPERM

// FTDI's own product IDs of the usual bit-bang chips, tried in this order for "ftdi:".
constexpr std::array<int, 3> UsualProducts{0x6001 /* FT232R */, 0x6014 /* FT232H */,
                                           0x6010 /* FT2232 */};

struct Candidate {
    int vendor;
    int product;
};

std::vector<Candidate> candidatesFor(const FtdiAddress &address)
{
    if (address.vendor != 0)
        return {{address.vendor, address.product}};
    std::vector<Candidate> candidates;
    for (const int product : UsualProducts)
        candidates.push_back({FtdiAddress::FtdiVendor, product});
    return candidates;
}

QString remedyFor(int code)
{
    switch (code) {
    case NotFound:
        return QCoreApplication::translate("FtdiPort",
                                           "Plug the adapter in, or correct its name in the "
                                           "section PORT of the settings file (lsusb lists the "
                                           "adapters).");
    case CannotOpen:
    case NoPermission:
        return QCoreApplication::translate("FtdiPort",
                                           "You have no permission to use it. Install QUILMO's "
                                           "udev rule 60-quilmo-ftdi.rules (the package puts it "
                                           "in /usr/lib/udev/rules.d), run sudo udevadm trigger "
                                           "and plug the adapter in again.");
    case CannotClaim:
        return QCoreApplication::translate("FtdiPort",
                                           "Another program, perhaps a second copy of QUILMO, "
                                           "holds the adapter, or its serial driver could not be "
                                           "detached. Close the other program (or run sudo rmmod "
                                           "ftdi_sio) and start QUILMO again.");
    default:
        return QCoreApplication::translate("FtdiPort", "Check the adapter and its cable.");
    }
}

QString what(int code)
{
    switch (code) {
    case NotFound:
        return QCoreApplication::translate("FtdiPort", "was not found");
    case CannotClaim:
        return QCoreApplication::translate("FtdiPort", "is in use");
    default:
        return QCoreApplication::translate("FtdiPort", "cannot be opened");
    }
}

QString problemText(const QString &name, const QString &happened, const QString &error,
                    const QString &remedy)
{
    return portProblem(QCoreApplication::translate("FtdiPort", "The FTDI adapter %1 %2: %3.")
                           .arg(name, happened, error),
                       remedy);
}

} // namespace

std::unique_ptr<FtdiPort> FtdiPort::open(const QString &value, const FtdiAddress &address,
                                         std::unique_ptr<FtdiBus> bus, QString &problem)
{
    // A bare "ftdi:" names no adapter of its own: a failure says which ones it takes.
    const QString name =
        address.vendor == 0 && address.serial.isEmpty()
            ? QCoreApplication::translate("FtdiPort", "%1 (any FT232R, FT232H or FT2232)")
                  .arg(value)
            : value;
    const QByteArray serial = address.serial.toUtf8();
    int rc = NotFound;
    for (const Candidate &candidate : candidatesFor(address)) {
        rc = bus->open(candidate.vendor, candidate.product, serial, address.index);
        if (rc != NotFound)
            break;
    }
    if (rc < 0) {
        problem = problemText(name, what(rc), bus->errorString(), remedyFor(rc));
        return nullptr;
    }
    if (bus->setBitbang(DataLines) < 0 || bus->setBaudrate(BitbangBaud) < 0) {
        problem = problemText(
            name, QCoreApplication::translate("FtdiPort", "does not take bit-bang mode"),
            bus->errorString(), remedyFor(0));
        return nullptr;
    }
    return std::unique_ptr<FtdiPort>(new FtdiPort(value, std::move(bus)));
}

FtdiPort::FtdiPort(const QString &name, std::unique_ptr<FtdiBus> bus)
    : m_name(name), m_bus(std::move(bus))
{
    m_pending.reserve(128); // a 32-bit load is 101 bytes
}

FtdiPort::~FtdiPort() = default;

bool FtdiPort::write(quint8 value)
{
    // The other bits are inputs on the adapter: only the protocol's lines and the key go out.
    m_pending.append(static_cast<char>(value & m_outputs));
    return m_pending.size() < PendingLimit || flush();
}

bool FtdiPort::flush()
{
    if (m_pending.isEmpty())
        return true;
    const int size = static_cast<int>(m_pending.size());
    const int written = m_bus->write(m_pending);
    m_pending.resize(0); // keeps the buffer for the next load
    if (written == size)
        return true;
    m_lastError = written < 0 ? m_bus->errorString()
                              : QCoreApplication::translate("FtdiPort", "%1 of %2 bytes written")
                                    .arg(written)
                                    .arg(size);
    return false;
}

// A line once keying stays an output, held low: as an input its pull-up would raise it, and a
// PTT input may still be wired to it.
void FtdiPort::setKeyingBit(int bit)
{
    const quint8 outputs = m_outputs | (bit != 0 ? quint8(1u << bit) : 0);
    if (outputs == m_outputs)
        return;
    flush();
    m_outputs = outputs;
    if (m_bus->setBitbang(m_outputs) < 0)
        m_lastError = m_bus->errorString();
}

QString FtdiPort::description() const
{
    return QCoreApplication::translate("FtdiPort", "FTDI adapter %1").arg(m_name);
}

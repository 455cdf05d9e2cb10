// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PortDeviceFactory.h"

#include "core/ports/FtdiAddress.h"
#include "core/ports/FtdiPort.h"
#include "core/ports/GpioAddress.h"
#include "core/ports/GpioPort.h"
#include "core/ports/I2cAddress.h"
#include "core/ports/I2cPort.h"
#include "core/ports/LibFtdiBus.h"
#include "core/ports/LibGpiodLines.h"
#include "core/ports/LibI2cBus.h"
#include "core/ports/PortProblem.h"
#include "core/ports/PpdevPort.h"
#include "core/ports/SimulatedChip.h"
#include "core/ports/TraceFilePort.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString devicesThatCan();

QString translated(const char *text)
{
    return QCoreApplication::translate("PortDeviceFactory", text);
}

// Devices that exist on today's computers but cannot set the data lines one by one.
struct UnusableDevice {
    QRegularExpression pattern;
    const char *kind; // both to be translated
    const char *why;
};

const std::vector<UnusableDevice> &unusableDevices()
{
    static const std::vector<UnusableDevice> Devices{
        {QRegularExpression(QStringLiteral("^/dev/usb/lp\\d*$")),
         QT_TRANSLATE_NOOP("PortDeviceFactory", "a USB printer port"),
         QT_TRANSLATE_NOOP("PortDeviceFactory",
                           "It hands whole print jobs to the printer, byte by byte with a "
                           "handshake, and cannot hold the data lines at levels of QUILMO's "
                           "choice.")},
        {QRegularExpression(QStringLiteral("^/dev/lp\\d+$")),
         QT_TRANSLATE_NOOP("PortDeviceFactory", "the printer driver's device"),
         QT_TRANSLATE_NOOP("PortDeviceFactory",
                           "It hands whole print jobs to the printer with a handshake; the same "
                           "port is /dev/parport0, /dev/parport1, ... for QUILMO.")},
        {QRegularExpression(QStringLiteral(
             "^/dev/(tty(S|USB|ACM|AMA|THS|SAC|mxc)\\d+|serial\\d*|serial/.+|rfcomm\\d+)$")),
         QT_TRANSLATE_NOOP("PortDeviceFactory", "a serial port"),
         QT_TRANSLATE_NOOP("PortDeviceFactory",
                           "It sends characters one bit after the other at a baud rate and has "
                           "no data lines that stay where they are put. A USB serial adapter "
                           "with an FTDI chip works as ftdi: in bit-bang mode.")},
    };
    return Devices;
}

const UnusableDevice *unusableDevice(const QString &name)
{
    for (const UnusableDevice &device : unusableDevices())
        if (device.pattern.match(name).hasMatch())
            return &device;
    return nullptr;
}

PortDeviceOpening cannotDrive(const QString &name, const UnusableDevice &device)
{
    PortDeviceOpening opening;
    opening.problem = portProblem(
        QCoreApplication::translate("PortDeviceFactory", "%1 is %2: it cannot drive the chip. %3")
            .arg(name, translated(device.kind), translated(device.why)),
        devicesThatCan());
    opening.note =
        QCoreApplication::translate("PortDeviceFactory", "%1 cannot drive the chip").arg(name);
    return opening;
}

PortDeviceOpening notUnderstood(const QString &name, const QString &forms)
{
    PortDeviceOpening opening;
    opening.problem = portProblem(
        QCoreApplication::translate("PortDeviceFactory", "The port value %1 in the section PORT "
                                                         "of the settings file is not understood.")
            .arg(name),
        QCoreApplication::translate("PortDeviceFactory", "Write %1.").arg(forms));
    opening.note = QCoreApplication::translate("PortDeviceFactory", "%1 not understood").arg(name);
    return opening;
}

// An adapter's value is read into its address first; one that names no adapter reaches no
// library.
template <typename Address, typename Open>
PortDeviceOpening openAdapter(const QString &name, const QString &forms, Open open)
{
    const std::optional<Address> address = Address::parse(name);
    if (!address)
        return notUnderstood(name, forms);
    PortDeviceOpening opening;
    opening.device = open(*address, opening.problem);
    if (!opening.device)
        opening.note =
            QCoreApplication::translate("PortDeviceFactory", "%1 cannot be used").arg(name);
    return opening;
}

PortDeviceOpening openFtdi(const QString &name, const AdapterLibraries &libraries)
{
    return openAdapter<FtdiAddress>(
        name,
        QCoreApplication::translate("PortDeviceFactory",
                                    "ftdi:, ftdi:SERIAL or ftdi:VID:PID[:INDEX] with VID and PID "
                                    "in hex, as ftdi:0403:6001"),
        [&](const FtdiAddress &address, QString &problem) {
            return FtdiPort::open(name, address, libraries.ftdi(), problem);
        });
}

PortDeviceOpening openGpio(const QString &name, const AdapterLibraries &libraries)
{
    return openAdapter<GpioAddress>(
        name,
        QCoreApplication::translate("PortDeviceFactory",
                                    "gpio:CHIP:L0,L1,L2,L3 with four different line numbers, as "
                                    "gpio:gpiochip0:17,27,22,23"),
        [&](const GpioAddress &address, QString &problem) {
            return GpioPort::open(address, libraries.gpio(), problem);
        });
}

PortDeviceOpening openI2c(const QString &name, const AdapterLibraries &libraries)
{
    return openAdapter<I2cAddress>(
        name,
        QCoreApplication::translate("PortDeviceFactory",
                                    "i2c:BUS or i2c:BUS:ADDRESS with the bus's number or device "
                                    "path and the address in hex, as i2c:1:60"),
        [&](const I2cAddress &address, QString &problem) {
            return I2cPort::open(address, libraries.i2c(), problem);
        });
}

PortDeviceOpening openTrace(const QString &name, const AdapterLibraries &)
{
    const QString path = name.mid(TraceFilePort::Prefix.size());
    PortDeviceOpening opening;
    QString error;
    opening.device = TraceFilePort::open(path, error);
    if (!opening.device) {
        opening.problem =
            portProblem(QCoreApplication::translate("PortDeviceFactory",
                                                    "The trace file %1 cannot be opened: %2.")
                            .arg(path, error));
        opening.note =
            QCoreApplication::translate("PortDeviceFactory", "%1 cannot be opened").arg(path);
    }
    return opening;
}

// The devices a value names by its prefix, one row each. Any other value names a device node of
// the ppdev driver, and "sim" the simulated chip.
struct PrefixedDevice {
    QLatin1String prefix;
    const char *offered; // how the list of devices that can drive the chip names it, if it does;
                         // to be translated
    PortDeviceOpening (*open)(const QString &value, const AdapterLibraries &libraries);
};

constexpr PrefixedDevice PrefixedDevices[] = {
    {TraceFilePort::Prefix, nullptr, openTrace},
    {FtdiAddress::Prefix,
     QT_TRANSLATE_NOOP("PortDeviceFactory", "an FTDI USB adapter in bit-bang mode (ftdi:)"),
     openFtdi},
    {GpioAddress::Prefix,
     QT_TRANSLATE_NOOP("PortDeviceFactory", "four GPIO lines (gpio:CHIP:L0,L1,L2,L3)"), openGpio},
    // A clock chip's bus, not a DDS chip's lines.
    {I2cAddress::Prefix, nullptr, openI2c},
};

QString devicesThatCan()
{
    QStringList devices{QCoreApplication::translate(
        "PortDeviceFactory", "a parallel port (/dev/parport0, also on a PCI or PCIe card)")};
    for (const PrefixedDevice &device : PrefixedDevices) {
        if (device.offered)
            devices << translated(device.offered);
    }
    const QString last = devices.takeLast();
    return QCoreApplication::translate("PortDeviceFactory",
                                       "Use %1 or %2, named in the section PORT of the settings "
                                       "file; the help shows how to wire each.")
        .arg(devices.join(QStringLiteral(", ")), last);
}

PortDeviceOpening openPpdev(const QString &name, const KernelParports &kernel)
{
    PortDeviceOpening opening;
    if (const UnusableDevice *device = unusableDevice(name))
        return cannotDrive(name, *device);
    if (!QFileInfo::exists(name)) {
        opening.note = QCoreApplication::translate("PortDeviceFactory", "%1 not found").arg(name);
        opening.problem = missingPpdevHint(name, kernel);
        opening.machineProblem = true;
        return opening;
    }
    opening.device = PpdevPort::open(name, opening.problem);
    if (!opening.device)
        opening.note =
            QCoreApplication::translate("PortDeviceFactory", "%1 cannot be used").arg(name);
    return opening;
}

} // namespace

AdapterLibraries AdapterLibraries::system()
{
    return {.ftdi = [] { return std::make_unique<LibFtdiBus>(); },
            .gpio = [] { return std::make_unique<LibGpiodLines>(); },
            .i2c = [] { return std::make_unique<LibI2cBus>(); }};
}

PortDeviceOpening openPortDevice(const QString &name)
{
    return openPortDeviceWith(name, AdapterLibraries::system());
}

PortDeviceOpening openPortDeviceWith(const QString &name, const AdapterLibraries &libraries,
                                     const KernelParports &kernel)
{
    if (name.compare(QStringLiteral("sim"), Qt::CaseInsensitive) == 0) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<SimulatedChip>();
        return opening;
    }
    for (const PrefixedDevice &device : PrefixedDevices) {
        if (name.startsWith(device.prefix, Qt::CaseInsensitive))
            return device.open(name, libraries);
    }
    return openPpdev(name, kernel);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/GpioPort.h"

#include "core/SystemError.h"
#include "core/ports/GpioLines.h"
#include "core/ports/PortProblem.h"

#include <QCoreApplication>

#include <cerrno>

namespace {

QString remedyFor(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
        return QCoreApplication::translate("GpioPort",
                                           "gpiodetect (package gpiod) lists the chips: correct "
                                           "the name in the section PORT of the settings file.");
    case EINVAL:
        return QCoreApplication::translate("GpioPort",
                                           "gpioinfo (package gpiod) lists the chip's lines: "
                                           "correct the numbers in the section PORT of the "
                                           "settings file.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("GpioPort",
                                           "Add your user to the group gpio (sudo adduser $USER "
                                           "gpio), or give /dev/gpiochip* to it with a udev "
                                           "rule, then log out and in again.");
    case EBUSY:
        return QCoreApplication::translate(
            "GpioPort", "Pick free lines (gpioinfo lists them) or stop the other user.");
    default:
        return QCoreApplication::translate("GpioPort", "Check the board and its settings.");
    }
}

QString problemText(const GpioAddress &address, const QString &happened, int error)
{
    return portProblem(QCoreApplication::translate("GpioPort", "The GPIO lines %1 of %2 %3: %4.")
                           .arg(address.lineList(), address.chip, happened, systemErrorText(error)),
                       remedyFor(error));
}

// The first of the lines that another consumer holds, named, or an empty text.
QString busyLine(const GpioAddress &address, GpioLines &lines)
{
    const std::vector<unsigned> offsets = address.offsets();
    for (int i = 0; i < int(offsets.size()); ++i) {
        if (!lines.isUsed(i))
            continue;
        const QString consumer = lines.consumer(i);
        return portProblem(
            QCoreApplication::translate("GpioPort", "The GPIO line %1 of %2 is in use by %3.")
                .arg(QString::number(offsets[i]), address.chip,
                     consumer.isEmpty()
                         ? QCoreApplication::translate("GpioPort", "the kernel")
                         : QCoreApplication::translate("GpioPort", "\"%1\"").arg(consumer)),
            remedyFor(EBUSY));
    }
    return {};
}

} // namespace

std::unique_ptr<GpioPort> GpioPort::open(const GpioAddress &address,
                                         std::unique_ptr<GpioLines> lines, QString &problem)
{
    if (const int error = lines->openChip(address.chip); error != 0) {
        problem = portProblem(
            QCoreApplication::translate("GpioPort", "The GPIO chip %1 cannot be opened: %2.")
                .arg(address.chip, systemErrorText(error)),
            remedyFor(error));
        return nullptr;
    }
    if (const int error = lines->getLines(address.offsets()); error != 0) {
        problem =
            problemText(address, QCoreApplication::translate("GpioPort", "cannot be found"), error);
        return nullptr;
    }
    problem = busyLine(address, *lines);
    if (!problem.isEmpty())
        return nullptr;
    if (const int error = lines->requestOutputs(Consumer); error != 0) {
        // Taken between the look and the request: name the new holder if there is one.
        problem = error == EBUSY ? busyLine(address, *lines) : QString();
        if (problem.isEmpty())
            problem = problemText(
                address, QCoreApplication::translate("GpioPort", "cannot be requested"), error);
        return nullptr;
    }
    return std::unique_ptr<GpioPort>(new GpioPort(address, std::move(lines)));
}

GpioPort::GpioPort(const GpioAddress &address, std::unique_ptr<GpioLines> lines)
    : m_address(address), m_lines(std::move(lines))
{}

GpioPort::~GpioPort()
{
    m_lines->release();
}

bool GpioPort::write(quint8 value)
{
    GpioLines::Values values(m_address.keyingLine ? 5 : 4);
    for (int i = 0; i < 4; ++i)
        values[i] = (value >> i) & 1;
    if (m_address.keyingLine && m_keyingBit != 0)
        values[4] = (value >> m_keyingBit) & 1;
    const int error = m_lines->setValues(values);
    if (error != 0)
        m_lastError = systemErrorText(error);
    return error == 0;
}

QString GpioPort::description() const
{
    return QCoreApplication::translate("GpioPort", "GPIO lines %1 of %2")
        .arg(m_address.lineList(), m_address.chip);
}

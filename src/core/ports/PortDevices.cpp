// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PortDevices.h"

#include "core/files/SettingsTable.h"
#include "core/ports/PortProblem.h"
#include "core/ports/SimulatedChip.h"

#include <QCoreApplication>

#include <utility>

static_assert(std::size(Settings::LptDevice) == PortDevices::Count);

PortDevices::PortDevices(DeviceOpener opener) : m_opener(std::move(opener))
{
    for (int port = 1; port <= Count; ++port)
        entry(port)->name = defaultDeviceName(port);
}

PortDevices::~PortDevices()
{
    for (Entry &e : m_entries)
        release(e);
}

QString PortDevices::defaultDeviceName(int portNumber)
{
    return portNumber >= 1 && portNumber <= Count ? Settings::LptDevice[portNumber - 1].defaultValue
                                                  : QString();
}

void PortDevices::setDeviceName(int portNumber, const QString &name)
{
    Entry *e = entry(portNumber);
    if (!e || e->name == name)
        return;
    e->name = name;
    release(*e);
    e->note.clear();
    e->load.clear();
}

QString PortDevices::deviceName(int portNumber) const
{
    const Entry *e = entry(portNumber);
    return e ? e->name : QString();
}

void PortDevices::open(int portNumber)
{
    Entry *e = entry(portNumber);
    if (!e)
        return;
    // The simulated chip stands in for a device that failed or could not be opened: choosing
    // the port again tries the device again, which may have been plugged back in.
    if (e->device && !e->note.isEmpty()) {
        release(*e);
        e->note.clear();
        e->load.clear();
    }
    deviceOf(*e);
}

QString PortDevices::describe(int portNumber) const
{
    const Entry *e = entry(portNumber);
    if (!e)
        return {};
    if (!e->device)
        return QCoreApplication::translate("PortDevices", "%1 (not used yet)").arg(e->name);
    if (e->note.isEmpty()) {
        const QString state = e->device->state();
        return state.isEmpty() ? e->device->description()
                               : QStringLiteral("%1, %2").arg(e->device->description(), state);
    }
    return QStringLiteral("%1 (%2)").arg(e->device->description(), e->note);
}

bool PortDevices::carriesKeyingLine(int portNumber) const
{
    const Entry *e = entry(portNumber);
    return e && (!e->device || e->device->carriesKeyingLine());
}

const SimulatedChip *PortDevices::simulation(int portNumber) const
{
    const Entry *e = entry(portNumber);
    return e ? dynamic_cast<const SimulatedChip *>(e->device.get()) : nullptr;
}

void PortDevices::writeByte(int port, quint8 value)
{
    Entry *e = entry(port);
    if (!e)
        return;
    e->load.append(static_cast<char>(value));
    if (!deviceOf(*e).hasDataLines())
        replaceUnsuited(*e);
    else if (!e->device->write(value))
        replaceAfterFailure(*e);
    else
        e->lines = value;
}

bool PortDevices::writeRegisters(int port, const QList<I2cWrite> &writes)
{
    Entry *e = entry(port);
    if (!e)
        return true;
    RegisterDevice *registers = deviceOf(*e).registerDevice();
    if (!registers) {
        replaceUnsuited(*e);
        // The simulated chip standing in takes them.
        return e->device->registerDevice()->writeRegisters(writes);
    }
    if (!registers->writeRegisters(writes)) {
        // The chip keeps its bus, so the message names no simulated chip.
        if (!std::exchange(e->refusing, true))
            report(QCoreApplication::translate("PortDevices", "Writing to %1 failed: %2.")
                       .arg(e->device->description(), e->device->error()) +
                   u'\n' +
                   QCoreApplication::translate(
                       "PortDevices", "Check the chip's wiring and power: QUILMO sets the "
                                      "chip up anew with the next change of a frequency."));
        return false;
    }
    e->refusing = false;
    return true;
}

int PortDevices::registersPerTransfer(int port) const
{
    const Entry *e = entry(port);
    RegisterDevice *registers = e && e->device ? e->device->registerDevice() : nullptr;
    return registers ? registers->registersPerTransfer() : I2cWrite::MaxBlock;
}

void PortDevices::endLoad(int port)
{
    Entry *e = entry(port);
    if (!e)
        return;
    if (!deviceOf(*e).flush())
        replaceAfterFailure(*e);
    e->load.clear();
}

void PortDevices::setKeyingBit(int bit)
{
    m_keyingBit = bit;
    if (bit != 0)
        m_keyingLines |= quint8(1u << bit);
    for (Entry &e : m_entries) {
        if (e.device)
            e.device->setKeyingBit(bit);
    }
}

PortDevices::Entry *PortDevices::entry(int portNumber)
{
    return portNumber >= 1 && portNumber <= Count ? &m_entries[portNumber - 1] : nullptr;
}

const PortDevices::Entry *PortDevices::entry(int portNumber) const
{
    return portNumber >= 1 && portNumber <= Count ? &m_entries[portNumber - 1] : nullptr;
}

PortDevice &PortDevices::deviceOf(Entry &e)
{
    if (!e.device) {
        PortDeviceOpening opening = m_opener(e.name);
        e.device = std::move(opening.device);
        e.note = opening.note;
        if (!e.device)
            e.device = std::make_unique<SimulatedChip>();
        e.device->setKeyingBit(m_keyingBit);
        if (!opening.problem.isEmpty() && !(opening.machineProblem && m_machineProblemTold)) {
            m_machineProblemTold = m_machineProblemTold || opening.machineProblem;
            report(opening.problem);
        }
    }
    return *e.device;
}

void PortDevices::replaceAfterFailure(Entry &e)
{
    const QString error = e.device->error();
    report(portProblem(
        QCoreApplication::translate("PortDevices",
                                    "Writing to %1 failed: %2. The device may have been removed.")
            .arg(e.device->description(),
                 error.isEmpty() ? QCoreApplication::translate("PortDevices", "unknown error")
                                 : error),
        QCoreApplication::translate("PortDevices",
                                    "Plug it in again and choose its port again on the "
                                    "Configure page.")));
    replaceWithSimulation(e, QCoreApplication::translate("PortDevices", "%1 failed").arg(e.name));
}

// One message for either way round, since the remedy may be the model or the device.
void PortDevices::replaceUnsuited(Entry &e)
{
    report(portProblem(
        QCoreApplication::translate("PortDevices",
                                    "%1 does not carry the chip model chosen: the Si5351A needs "
                                    "an I2C bus (i2c:BUS[:ADDRESS]), a DDS chip needs data lines "
                                    "(a parallel port, ftdi:, gpio: or file:).")
            .arg(e.name),
        QCoreApplication::translate("PortDevices",
                                    "Choose the chip that the device carries on the Configure "
                                    "page, or name the device for the chip in the section PORT "
                                    "of the settings file.")));
    replaceWithSimulation(
        e, QCoreApplication::translate("PortDevices", "%1 does not carry this chip").arg(e.name));
}

void PortDevices::replaceWithSimulation(Entry &e, const QString &note)
{
    release(e);
    ++m_replacements;
    e.device = std::make_unique<SimulatedChip>();
    e.device->setKeyingBit(m_keyingBit);
    e.note = note;
    for (const char byte : std::as_const(e.load))
        e.device->write(static_cast<quint8>(byte));
}

// Best effort: a device that failed may take this one byte still, and a parallel port keeps the
// last byte it took after QUILMO lets it go.
void PortDevices::release(Entry &e)
{
    if (e.device && e.lines && (*e.lines & m_keyingLines) != 0 && e.device->hasDataLines()) {
        e.device->write(*e.lines & ~m_keyingLines);
        e.device->flush();
    }
    e.device.reset();
    e.lines.reset();
    e.refusing = false;
}

void PortDevices::report(const QString &message)
{
    if (m_problemReport)
        m_problemReport(message);
}

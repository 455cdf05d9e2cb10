// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/PortOutput.h"
#include "core/ports/PortDeviceFactory.h"

#include <array>
#include <functional>

class SimulatedChip;

// The two printer-port entries LPT1 (address hex 378) and LPT2 (hex 37C), each driving the
// device its name picks. A device is opened at its first use; one that cannot be opened, or
// fails later, is reported once and replaced by the simulated chip until the port is chosen
// again; the simulated chip then receives the whole load that failed. So is a device that does
// not carry what the chip writes: data-line bytes to an I2C bus, register writes to data lines.
class LptPorts : public PortOutput {
public:
    using DeviceOpener = std::function<PortDeviceOpening(const QString &name)>;
    using ProblemReport = std::function<void(const QString &message)>;

    static constexpr int Count = 2;

    explicit LptPorts(DeviceOpener opener = openPortDevice);
    ~LptPorts() override;

    // Port numbers are 1 and 2; other numbers are ignored. Renaming closes the old device.
    void setDeviceName(int portNumber, const QString &name);
    QString deviceName(int portNumber) const;
    static QString defaultDeviceName(int portNumber);

    void setProblemReport(ProblemReport report) { m_problemReport = std::move(report); }

    // Opens the entry's device now, if it is not open yet or the simulated chip stands in for
    // it; the user chose the port.
    void open(int portNumber);
    // What the entry drives, for the user.
    QString describe(int portNumber) const;
    // The simulated chip the entry drives, or null when it drives something else.
    const SimulatedChip *simulation(int portNumber) const;

    void writeByte(quint16 address, quint8 value) override;
    void endLoad(quint16 address) override;
    bool writeRegisters(quint16 address, const QList<I2cWrite> &writes) override;
    // Every device, open now or later, makes room for the keying line.
    void setKeyingBit(int bit) override;

private:
    struct Entry {
        QString name;
        std::unique_ptr<PortDevice> device;
        QString note;
        QByteArray load; // the bytes of the load under way, for the chip that takes over
    };

    Entry *entryAt(quint16 address);
    Entry *entry(int portNumber);
    const Entry *entry(int portNumber) const;
    PortDevice &deviceOf(Entry &e);
    void replaceAfterFailure(Entry &e);
    void replaceUnsuited(Entry &e);
    void replaceWithSimulation(Entry &e, const QString &note);
    void report(const QString &message);

    DeviceOpener m_opener;
    ProblemReport m_problemReport;
    bool m_machineProblemTold = false;
    std::array<Entry, Count> m_entries;
    int m_keyingBit = 0;
};

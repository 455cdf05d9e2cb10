// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/PortOutput.h"
#include "core/ports/PortDeviceFactory.h"

#include <array>
#include <functional>
#include <optional>

class SimulatedChip;

// The devices behind the ports LPT1 and LPT2, each of the kind its name picks (a printer port,
// an FTDI adapter, GPIO lines, an I2C bus, a trace or the simulated chip); a write reaches the
// port it names. A device is opened at its first use; one that
// cannot be opened, or fails later, is reported once and replaced by the simulated chip until the
// port is chosen again; the simulated chip then receives the whole load that failed. So is a device
// that does not carry what the chip writes: data-line bytes to an I2C bus, register writes to data
// lines. A chip on I2C that refuses a write stays: the next load sets it up anew, and the failure
// is told once until a write gets through. A device given up gets its keying lines low first.
class PortDevices : public PortOutput {
public:
    using DeviceOpener = std::function<PortDeviceOpening(const QString &name)>;
    using ProblemReport = std::function<void(const QString &message)>;

    static constexpr int Count = 2;

    explicit PortDevices(DeviceOpener opener = openPortDevice);
    ~PortDevices() override;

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
    // Whether the entry's device can carry a keying line; a device not opened yet is taken to.
    bool carriesKeyingLine(int portNumber) const;
    // The simulated chip the entry drives, or null when it drives something else.
    const SimulatedChip *simulation(int portNumber) const;

    void writeByte(int port, quint8 value) override;
    void endLoad(int port) override;
    bool writeRegisters(int port, const QList<I2cWrite> &writes) override;
    int registersPerTransfer(int port) const override;
    // Every device, open now or later, makes room for the keying line.
    void setKeyingBit(int bit) override;
    quint64 replacements() const override { return m_replacements; }

private:
    struct Entry {
        QString name;
        std::unique_ptr<PortDevice> device;
        QString note;
        QByteArray load; // the bytes of the load under way, for the chip that takes over
        std::optional<quint8> lines; // the data lines as the device last took them
        bool refusing = false;       // its register writes fail, and the user knows
    };

    Entry *entry(int portNumber);
    const Entry *entry(int portNumber) const;
    PortDevice &deviceOf(Entry &e);
    void replaceAfterFailure(Entry &e);
    void replaceUnsuited(Entry &e);
    void replaceWithSimulation(Entry &e, const QString &note);
    // Lowers the lines that key or ever keyed the transmitter on the device, then drops it.
    void release(Entry &e);
    void report(const QString &message);

    DeviceOpener m_opener;
    ProblemReport m_problemReport;
    bool m_machineProblemTold = false;
    std::array<Entry, Count> m_entries;
    int m_keyingBit = 0;
    quint8 m_keyingLines = 0; // every line that keyed the transmitter in this run
    quint64 m_replacements = 0;
};

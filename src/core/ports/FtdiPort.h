// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ports/PortDevice.h"

#include <QByteArray>

#include <memory>

class FtdiBus;
struct FtdiAddress;

// An FTDI USB adapter in asynchronous bit-bang mode: the data lines D0 to D3 are the
// adapter's bits 0 to 3, the keying line, and every line that keyed before, its bit of the same
// number, and a whole load goes out in one write at its end.
class FtdiPort : public PortDevice {
public:
    // The adapter's bit-bang rate, set as a baud rate. libftdi programs 4 times this in
    // bit-bang mode and the FT232R's bit-bang clock runs at 16 times the programmed rate: at
    // most 9600 x 4 x 16 = 614 400 levels a second, each at least 1.6 us on the wire (the
    // 1 us a chip's serial inputs need, with margin), 0.17 ms for a 101-byte load. The
    // FT232H and FT2232 are taken to be no faster at the same setting.
    static constexpr int BitbangBaud = 9600;
    static constexpr quint8 DataLines = 0x0F;

    // Opens the adapter that the address picks (value is the "[PORT]" value, for messages);
    // null with a message for the user when that fails.
    static std::unique_ptr<FtdiPort> open(const QString &value, const FtdiAddress &address,
                                          std::unique_ptr<FtdiBus> bus, QString &problem);
    ~FtdiPort() override;

    bool write(quint8 value) override;
    bool flush() override;
    void setKeyingBit(int bit) override;
    QString description() const override;
    QString error() const override { return m_lastError; }

private:
    FtdiPort(const QString &name, std::unique_ptr<FtdiBus> bus);

    QString m_name;
    std::unique_ptr<FtdiBus> m_bus;
    QByteArray m_pending;
    QString m_lastError;
    quint8 m_outputs = DataLines;
};

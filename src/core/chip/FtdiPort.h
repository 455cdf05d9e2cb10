#pragma once

#include "core/chip/PortDevice.h"

#include <QByteArray>

#include <memory>

class FtdiBus;
struct FtdiAddress;

// An FTDI USB adapter in asynchronous bit-bang mode: the data lines D0 to D3 are the
// adapter's bits 0 to 3, and a whole load goes out in one write at its end.
class FtdiPort : public PortDevice {
public:
    // The adapter's bit-bang rate, set as a baud rate. libftdi programs 4 times this in
    // bit-bang mode and the FT232R clocks out one level per 16 ticks of that, so at most
    // 9600 x 4 x 16 = 614 400 levels a second: each stays at least 1.6 us on the wire.
    static constexpr int BitbangBaud = 9600;
    static constexpr quint8 DataLines = 0x0F;

    // Opens the adapter that the address picks (name is the "[PORT]" value, for messages);
    // null with a message for the user when that fails.
    static std::unique_ptr<FtdiPort> open(const QString &name, const FtdiAddress &address,
                                          std::unique_ptr<FtdiBus> bus, QString &problem);
    ~FtdiPort() override;

    bool write(quint8 value) override;
    bool flush() override;
    QString description() const override;
    QString error() const override { return lastError; }

private:
    FtdiPort(const QString &name, std::unique_ptr<FtdiBus> bus);

    QString name;
    std::unique_ptr<FtdiBus> bus;
    QByteArray pending;
    QString lastError;
};

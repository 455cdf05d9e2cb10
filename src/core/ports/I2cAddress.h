// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// Which I2C device a "[PORT]" value picks: "i2c:BUS[:ADDRESS]", the bus by its number
// ("i2c:1" is /dev/i2c-1) or its device path, the 7-bit address in hex as i2cdetect shows it,
// with or without 0x.
struct I2cAddress {
    static constexpr QLatin1String Prefix{"i2c:"};
    static constexpr int DefaultAddress = 0x60;
    static constexpr int MinAddress = 0x03; // below and above: reserved addresses
    static constexpr int MaxAddress = 0x77;

    QString bus; // the device path
    int address = DefaultAddress;

    // Null for a value that starts with "i2c:" but names no device in that form.
    static std::optional<I2cAddress> parse(const QString &value);
    static bool names(const QString &value);
    // "I2C bus /dev/i2c-1, address 0x60", for the user.
    QString text() const;
    // "0x60".
    QString hexAddress() const;
    bool operator==(const I2cAddress &) const = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/I2cAddress.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

bool digitsOnly(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

} // namespace

bool I2cAddress::names(const QString &value)
{
    return value.startsWith(Prefix, Qt::CaseInsensitive);
}

std::optional<I2cAddress> I2cAddress::parse(const QString &value)
{
    if (!names(value))
        return std::nullopt;
    QString bus = value.mid(Prefix.size());
    I2cAddress result;
    if (const qsizetype colon = bus.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        QString hex = bus.mid(colon + 1);
        if (hex.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
            hex = hex.mid(2);
        bool ok = false;
        result.address = hex.toInt(&ok, 16);
        // toInt takes blanks and a sign; an address is hex digits only.
        const bool plain = std::all_of(hex.cbegin(), hex.cend(), [](QChar c) {
            return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= 'f');
        });
        if (!ok || !plain || hex.size() > 2 || result.address < MinAddress ||
            result.address > MaxAddress)
            return std::nullopt;
        bus.truncate(colon);
    }
    if (digitsOnly(bus) && bus.size() <= 4)
        result.bus = QStringLiteral("/dev/i2c-") + QString::number(bus.toInt());
    else if (bus.startsWith(QLatin1Char('/')) && bus.size() > 1 && bus.trimmed() == bus)
        result.bus = bus;
    else
        return std::nullopt;
    return result;
}

QString I2cAddress::text() const
{
    return QCoreApplication::translate("I2cAddress", "I2C bus %1, address %2")
        .arg(bus, hexAddress());
}

QString I2cAddress::hexAddress() const
{
    return QStringLiteral("0x") + QString::number(address, 16).rightJustified(2, QLatin1Char('0'));
}

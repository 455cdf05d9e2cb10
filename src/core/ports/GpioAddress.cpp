// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/GpioAddress.h"

#include <QStringList>

#include <algorithm>

std::optional<GpioAddress> GpioAddress::parse(const QString &value)
{
    if (!value.startsWith(Prefix, Qt::CaseInsensitive))
        return std::nullopt;
    const QString rest = value.mid(Prefix.size());
    const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return std::nullopt;
    GpioAddress address;
    address.chip = rest.left(colon);
    const QStringList lines = rest.mid(colon + 1).split(QLatin1Char(','));
    if (lines.size() != int(address.lines.size()) && lines.size() != int(address.lines.size()) + 1)
        return std::nullopt;
    std::vector<unsigned> offsets;
    for (const QString &line : lines) {
        bool ok = false;
        offsets.push_back(line.toUInt(&ok));
        // toUInt takes blanks and a sign; an offset is digits only.
        if (!ok || !std::all_of(line.cbegin(), line.cend(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
    }
    std::copy_n(offsets.begin(), address.lines.size(), address.lines.begin());
    if (offsets.size() > address.lines.size())
        address.keyingLine = offsets.back();
    std::vector<unsigned> sorted = offsets;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    return address;
}

QString GpioAddress::lineList() const
{
    QStringList numbers;
    for (const unsigned line : offsets())
        numbers << QString::number(line);
    return numbers.join(QLatin1Char(','));
}

std::vector<unsigned> GpioAddress::offsets() const
{
    std::vector<unsigned> all(lines.begin(), lines.end());
    if (keyingLine)
        all.push_back(*keyingLine);
    return all;
}

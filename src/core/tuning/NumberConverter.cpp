// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tuning/NumberConverter.h"

#include "core/Dialogs.h"
#include "core/tuning/NumberText.h"

QString NumberConverter::decimalNeeded()
{
    return tr("Decimal number needed");
}

QString NumberConverter::integerNeeded()
{
    return tr("Integer number needed");
}

QString NumberConverter::rangeNeeded(qint64 low, qint64 high)
{
    return tr("Number must be in the range %1..%2").arg(low).arg(high);
}

void NumberConverter::ParseDecimal(const QString &text, long double &value) const
{
    if (const auto parsed = decimalOf(text)) {
        value = *parsed;
        return;
    }
    value = 0;
    m_dialogs.showError(decimalNeeded());
}

void NumberConverter::ParseInteger(const QString &text, qint32 &value) const
{
    if (const auto parsed = integerOf(text)) {
        value = *parsed;
        return;
    }
    value = 0;
    m_dialogs.showError(integerNeeded());
}

long double NumberConverter::DecimalValue(const QString &text) const
{
    long double value = 0;
    ParseDecimal(text, value);
    return value;
}

qint32 NumberConverter::IntegerValue(const QString &text) const
{
    qint32 value = 0;
    ParseInteger(text, value);
    return value;
}

std::optional<long double> NumberConverter::typedDecimal(const QString &text) const
{
    const std::optional<long double> value = decimalOf(text);
    if (!value)
        m_dialogs.showError(decimalNeeded());
    return value;
}

std::optional<qint32> NumberConverter::typedInteger(const QString &text) const
{
    const std::optional<qint32> value = integerOf(text);
    if (!value)
        m_dialogs.showError(integerNeeded());
    return value;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class Dialogs;

// Turns the numbers users type and the settings file stores into values, as decimalOf and
// integerOf read them. A text that is not a number is reported and yields 0; the callers apply
// their own limits to it. Where a value tunes or configures the chip, typedDecimal and
// typedInteger report it and yield nothing, so that nothing is tuned from a typo.
class NumberConverter {
    Q_DECLARE_TR_FUNCTIONS(NumberConverter)

public:
    explicit NumberConverter(Dialogs &dialogs) : m_dialogs(dialogs) {}

    static QString decimalNeeded();
    static QString integerNeeded();
    // The message for a number outside its range, both bounds whole numbers.
    static QString rangeNeeded(qint64 low, qint64 high);

    void ParseDecimal(const QString &text, long double &value) const;
    void ParseInteger(const QString &text, qint32 &value) const;
    long double DecimalValue(const QString &text) const;
    qint32 IntegerValue(const QString &text) const;
    std::optional<long double> typedDecimal(const QString &text) const;
    std::optional<qint32> typedInteger(const QString &text) const;

private:
    Dialogs &m_dialogs;
};

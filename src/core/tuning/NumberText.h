// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QStringView>

#include <optional>

// The numbers users type and the settings file stores, read without a message: nothing when the
// text is no number.
//
// decimal: leading spaces (not tabs), an optional sign, digits with an optional decimal point,
//          a point or a comma (at least one digit or the point), an optional exponent (E or e,
//          optional sign, digits), and nothing after it; rounded to the nearest extended value.
//          Overflow fails. The comma lets the program's own texts read back whatever the locale.
// integer: leading spaces, an optional sign, decimal digits in the signed 32-bit range or "$"
//          and hexadecimal digits fitting 32 bits (taken as the bit pattern), nothing after it.
std::optional<long double> decimalOf(QStringView text);
// The decimal mark a locale writes numbers with: QUILMO shows every number with the system's.
QChar decimalSeparatorOf(const QLocale &locale);
std::optional<qint32> integerOf(QStringView text);

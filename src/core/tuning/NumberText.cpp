// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tuning/NumberText.h"

#include <locale.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigitValue(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

qsizetype skipSpaces(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// The C library converts the checked text; its locale must not change the decimal point.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

} // namespace

std::optional<long double> decimalOf(QStringView text)
{
    qsizetype i = skipSpaces(text);
    const qsizetype start = i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    bool mantissa = false;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        mantissa = true;
    }
    if (i < text.size() && (text[i] == u'.' || text[i] == u',')) {
        ++i;
        mantissa = true;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    if (!mantissa)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        const qsizetype digitsStart = i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
        if (i == digitsStart)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;

    // Only ASCII is left; strtold rounds correctly to the nearest extended value.
    std::string checked = text.mid(start).toLatin1().toStdString();
    std::replace(checked.begin(), checked.end(), ',', '.');
    // C wants a digit after a point that stands before the end or the exponent ("5.", ".").
    if (const auto point = checked.find('.'); point != std::string::npos) {
        if (point + 1 == checked.size() ||
            !std::isdigit(static_cast<unsigned char>(checked[point + 1])))
            checked.insert(checked.begin() + static_cast<std::ptrdiff_t>(point) + 1, '0');
    }
    errno = 0;
    char *end = nullptr;
    const long double value = strtold_l(checked.c_str(), &end, cLocale());
    if (end != checked.c_str() + checked.size())
        return std::nullopt;
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

std::optional<qint32> integerOf(QStringView text)
{
    qsizetype i = skipSpaces(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == u'$';
    if (hex)
        ++i;
    if (i == text.size())
        return std::nullopt;

    const quint64 limit = hex ? 0xFFFFFFFFu : (negative ? 0x80000000u : 0x7FFFFFFFu);
    const int base = hex ? 16 : 10;
    quint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            hex ? hexDigitValue(text[i]) : (isDigit(text[i]) ? text[i].unicode() - u'0' : -1);
        if (digit < 0)
            return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            return std::nullopt;
    }
    // Hexadecimal is a bit pattern ($FFFFFFFF is -1); a sign negates it.
    quint32 bits = static_cast<quint32>(magnitude);
    if (negative)
        bits = 0u - bits;
    return static_cast<qint32>(bits);
}

QChar decimalSeparatorOf(const QLocale &locale)
{
    return locale.decimalPoint().at(0);
}

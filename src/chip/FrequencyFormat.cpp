#include "chip/FrequencyFormat.h"

#include <cmath>
#include <cstdint>

namespace {

__extension__ using uint128 = unsigned __int128;

constexpr int Decimals = 3;
constexpr int SignificantDigits = 10;

int integerDigits(long double magnitude)
{
    int digits = 0;
    for (long double limit = 1; magnitude >= limit && digits < 40; limit *= 10)
        ++digits;
    return digits;
}

// magnitude × 10^decimals rounded to an integer, halves away from zero, computed exactly from
// the binary mantissa so that ties such as 0.0625 are recognised as ties.
uint128 scaledAndRounded(long double magnitude, int decimals)
{
    int exponent = 0;
    const long double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    uint128 scaled = mantissa;
    for (int i = 0; i < decimals; ++i)
        scaled *= 10;
    const int shift = 64 - exponent; // value = scaled / 2^shift
    if (shift <= 0)
        return scaled << -shift;
    if (shift >= 128)
        return 0;
    const uint128 quotient = scaled >> shift;
    const uint128 remainder = scaled - (quotient << shift);
    const uint128 half = uint128{1} << (shift - 1);
    return remainder >= half ? quotient + 1 : quotient;
}

QString digitsOf(uint128 value)
{
    QString text;
    do {
        text.prepend(QChar(u'0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

} // namespace

QString formatFrequency(long double value, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const long double magnitude = std::fabs(value);
    // Beyond 10^30 the scaled value no longer fits; no frequency of the chip comes near.
    if (magnitude >= 1e30L)
        return QString::number(static_cast<double>(value), 'e', SignificantDigits - 1);

    const int decimals = std::clamp(SignificantDigits - integerDigits(magnitude), 0, Decimals);
    QString digits = digitsOf(scaledAndRounded(magnitude, decimals));
    digits += QString(Decimals - decimals, u'0');
    while (digits.size() <= Decimals)
        digits.prepend(u'0');

    QString text =
        digits.left(digits.size() - Decimals) + decimalSeparator + digits.right(Decimals);
    const bool isZero = digits.count(u'0') == digits.size();
    if (value < 0 && !isZero)
        text.prepend(u'-');
    return text;
}

#pragma once

#include <QChar>
#include <QString>

// A frequency as the program shows it: fixed notation with exactly three decimals, the value
// first rounded (halves away from zero) to at most ten significant digits, no thousands
// separators.
QString formatFrequency(long double value, QChar decimalSeparator);

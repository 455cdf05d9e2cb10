// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/QuartzCalibration.h"

#include "core/chip/DdsChip.h"
#include "core/chip/FrequencyFormat.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/NumberText.h"

#include <QCoreApplication>

#include <cmath>

namespace {

QuartzCalibration refused(const QString &message)
{
    return {std::nullopt, message};
}

} // namespace

QuartzCalibration QuartzCalibration::compute(long double quartz, const QString &setText,
                                             const QString &measuredText, QChar decimalSeparator)
{
    const std::optional<long double> set = decimalOf(setText);
    const std::optional<long double> measured = decimalOf(measuredText);
    if (!set || !measured)
        return refused(NumberConverter::decimalNeeded());
    if (!(*set > 0))
        return refused(QCoreApplication::translate(
            "QuartzCalibration", "The frequency the chip was set to must be above 0 kHz."));
    if (!(*measured > 0))
        return refused(QCoreApplication::translate("QuartzCalibration",
                                                   "The measured frequency must be above 0 kHz."));

    // Rounded as the quartz field shows it, so that what is shown is what gets applied.
    const long double exact = quartz * *set / *measured;
    const std::optional<long double> shown = decimalOf(formatFrequency(exact, '.'));
    if (!shown || !std::isfinite(*shown))
        return refused(NumberConverter::decimalNeeded());
    const long double ppm = (*shown / quartz - 1) * 1e6L;
    if (std::fabs(ppm) > MaxPpm)
        return refused(QCoreApplication::translate(
                           "QuartzCalibration", "A correction of %1 ppm is beyond ±%2 ppm: check "
                                                "the frequencies entered. The quartz stays as it "
                                                "was.")
                           .arg(QString::number(static_cast<double>(ppm), 'f', 1)
                                    .replace(QLatin1Char('.'), decimalSeparator))
                           .arg(static_cast<int>(MaxPpm)));
    if (*shown < TDdsChip::QuartzMin || *shown > TDdsChip::QuartzMax)
        return refused(QCoreApplication::translate("QuartzCalibration",
                                                   "The corrected quartz lies outside %1..%2 kHz.")
                           .arg(formatFrequency(TDdsChip::QuartzMin, decimalSeparator))
                           .arg(static_cast<qint64>(TDdsChip::QuartzMax)));
    return {QuartzCorrection{*shown, ppm}, {}};
}

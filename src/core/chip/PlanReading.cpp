// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/PlanReading.h"

#include "core/tuning/NumberConverter.h"
#include "core/tuning/NumberText.h"

#include <QCoreApplication>

#include <optional>

namespace {

void readPlan(int registerNumber, const PlanTexts &texts, FrequencyPlan &plan,
              QList<PlanRefusal> &refusals)
{
    const auto refuse = [&](PlanRefusal::Field field, const QString &reason) {
        refusals.append({registerNumber, field, reason});
    };
    if (const std::optional<qint32> sign = integerOf(texts.sign); !sign)
        refuse(PlanRefusal::Sign, NumberConverter::integerNeeded());
    else if (!FrequencyPlan::validSign(*sign))
        refuse(PlanRefusal::Sign,
               QCoreApplication::translate("PlanReading", "Number must be 1 or -1"));
    else
        plan.sign = *sign;

    if (const std::optional<long double> offset = decimalOf(texts.offset); !offset)
        refuse(PlanRefusal::Offset, NumberConverter::decimalNeeded());
    else if (!FrequencyPlan::validOffset(*offset))
        refuse(PlanRefusal::Offset,
               NumberConverter::rangeNeeded(-static_cast<qint64>(FrequencyPlan::MaxOffset),
                                            static_cast<qint64>(FrequencyPlan::MaxOffset)));
    else
        plan.offset = FrequencyPlan::roundedOffset(*offset);

    if (const std::optional<qint32> multiplier = integerOf(texts.multiplier); !multiplier)
        refuse(PlanRefusal::Multiplier, NumberConverter::integerNeeded());
    else if (!FrequencyPlan::validMultiplier(*multiplier))
        refuse(PlanRefusal::Multiplier, NumberConverter::rangeNeeded(FrequencyPlan::MinMultiplier,
                                                                     FrequencyPlan::MaxMultiplier));
    else
        plan.multiplier = *multiplier;
}

} // namespace

QString PlanRefusal::fieldName() const
{
    static const char *const names[] = {QT_TRANSLATE_NOOP("PlanReading", "Sign"),
                                        QT_TRANSLATE_NOOP("PlanReading", "Offset"),
                                        QT_TRANSLATE_NOOP("PlanReading", "Multiplier")};
    return QCoreApplication::translate("PlanReading", "%1 of Freq%2")
        .arg(QCoreApplication::translate("PlanReading", names[field]))
        .arg(registerNumber);
}

PlanReading readPlans(const PlanTexts &freq1, const PlanTexts &freq0)
{
    PlanReading reading;
    readPlan(1, freq1, reading.plans.freq1, reading.refusals);
    readPlan(0, freq0, reading.plans.freq0, reading.refusals);
    return reading;
}

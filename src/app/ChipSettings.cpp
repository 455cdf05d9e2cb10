// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChipSettings.h"

#include "core/chip/DdsChip.h"
#include "core/chip/PlanReading.h"
#include "core/chip/TransmitBound.h"
#include "core/files/IniFile.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/NumberText.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/tuning/FrequencyEntry.h"

void ChipSettings::read(const IniFile &ini)
{
    m_chip.SetQuartz(m_numbers.DecimalValue(ini.read(Settings::Quartz)));
    m_chip.SetDivider(m_numbers.IntegerValue(ini.read(Settings::Divider)));
    m_chip.SetBits(m_numbers.IntegerValue(ini.read(Settings::Bits)));

    const qint32 divMul = m_numbers.IntegerValue(ini.read(Settings::DivMul));
    m_configure.showDivMul(divMul);
    if (divMul == 0)
        m_chip.SetDivMul(tDivMul::Divide);
    else if (divMul == 1)
        m_chip.SetDivMul(tDivMul::Multiply);

    // Plans the chip refuses (edited by hand to reach no dial frequency) stay the defaults.
    m_chip.setPlans(storedPlans(ini));

    // After the clock settings and plans, each of which resets the band to the hardware range.
    const long double userMin = m_numbers.DecimalValue(ini.read(Settings::UserMin));
    const long double userMax = m_numbers.DecimalValue(ini.read(Settings::UserMax));
    m_chip.SetUserLimits(userMin, userMax);
    m_entry.TuneFreq1(m_numbers.DecimalValue(ini.read(Settings::Freq1)));
    m_entry.TuneFreq0(m_numbers.DecimalValue(ini.read(Settings::Freq0)));
    readTransmitSwitching(ini);
}

// A value out of its range reads as the default, without a message: the keying line stays off.
void ChipSettings::readTransmitSwitching(const IniFile &ini)
{
    m_chip.setKeyingBit(ini.read(Settings::KeyingBit));
    m_configure.showKeyingBit(m_chip.keyingBit());
    if (!m_bound.setMinutes(ini.read(Settings::TransmitMinutes)))
        m_bound.setMinutes(Settings::TransmitMinutes.defaultValue);
}

// Each value that is no number or out of its range reads as its default, without a message.
FrequencyPlans ChipSettings::storedPlans(const IniFile &ini) const
{
    const auto stored = [&ini](int index) {
        return PlanTexts{ini.read(Settings::PlanSign[index]), ini.read(Settings::PlanOffset[index]),
                         ini.read(Settings::PlanMultiplier[index])};
    };
    return readPlans(stored(0), stored(1)).plans;
}

void ChipSettings::write(IniFile &ini) const
{
    ini.write(Settings::Quartz, m_chip.FreqToStr(m_chip.Quartz()));
    ini.write(Settings::Divider, QString::number(m_chip.Divider()));
    ini.write(Settings::DivMul, QString::number(m_chip.DivMul() == tDivMul::Divide ? 0 : 1));
    ini.write(Settings::Bits, QString::number(m_chip.Bits()));
    ini.write(Settings::Freq1, m_chip.FreqToStr(m_chip.Frequency1()));
    ini.write(Settings::Freq0, m_chip.FreqToStr(m_chip.Frequency0()));
    ini.write(Settings::UserMin, m_chip.FreqToStr(m_chip.GetUserMin()));
    ini.write(Settings::UserMax, m_chip.FreqToStr(m_chip.GetUserMax()));
    writePlans(ini);
    writeTransmitSwitching(ini);
}

// Only once a plan differs from the default, so that a file of a station without plans stays
// as it was; from then on kept up to date, also when the plans return to the defaults.
void ChipSettings::writePlans(IniFile &ini) const
{
    if (m_chip.plans().isDefault() && !ini.hasSection(Settings::Plan))
        return;
    for (int index : {0, 1}) {
        const FrequencyPlan &plan = m_chip.plans().of(index == 0 ? 1 : 0);
        ini.write(Settings::PlanSign[index], QString::number(plan.sign));
        ini.write(Settings::PlanOffset[index], m_chip.FreqToStr(plan.offset));
        ini.write(Settings::PlanMultiplier[index], QString::number(plan.multiplier));
    }
}

// As the plans: only once a value differs from the default, then kept up to date.
void ChipSettings::writeTransmitSwitching(IniFile &ini) const
{
    if (m_chip.keyingBit() == Settings::KeyingBit.defaultValue &&
        m_bound.minutes() == Settings::TransmitMinutes.defaultValue &&
        !ini.hasSection(Settings::Ptt))
        return;
    ini.write(Settings::KeyingBit, m_chip.keyingBit());
    ini.write(Settings::TransmitMinutes, m_bound.minutes());
}

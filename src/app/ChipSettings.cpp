// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ChipSettings.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/chip/PlanReading.h"
#include "core/chip/TransmitBound.h"
#include "core/chip/si5351/Si5351Loader.h"
#include "core/files/IniFile.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/NumberText.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/tuning/FrequencyEntry.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Whether the file has the key at all, whatever its value.
template <typename Setting> bool stored(const IniFile &ini, const Setting &setting)
{
    const QString absent(QChar(0));
    return ini.readString(setting.section, setting.key, absent) != absent;
}

} // namespace

void ChipSettings::read(const IniFile &ini)
{
    // Before any load: a keying line on D5 or D6 would stand high, keying the transmitter,
    // through the first loads.
    readTransmitSwitching(ini);
    // Before the model, whose first load writes it.
    const int crystalLoad = ini.read(Settings::CrystalLoad);
    m_chip.setCrystalLoad(Si5351Setup::validLoadCapacitance(crystalLoad)
                              ? crystalLoad
                              : Settings::CrystalLoad.defaultValue);
    readClock(ini, storedModel(ini));

    // After the clock settings and plans, each of which resets the band to the hardware range.
    const long double userMin = m_numbers.DecimalValue(ini.read(Settings::UserMin));
    const long double userMax = m_numbers.DecimalValue(ini.read(Settings::UserMax));
    m_chip.SetUserLimits(userMin, userMax);
    m_entry.TuneFreq1(m_numbers.DecimalValue(ini.read(Settings::Freq1)));
    m_entry.TuneFreq0(m_numbers.DecimalValue(ini.read(Settings::Freq0)));
}

// A value out of its range reads as the default, without a message: the keying line stays off.
void ChipSettings::readTransmitSwitching(const IniFile &ini)
{
    m_chip.setKeyingBit(ini.read(Settings::KeyingBit));
    m_configure.showKeyingBit(m_chip.keyingBit());
    if (!m_bound.setMinutes(ini.read(Settings::TransmitMinutes)))
        m_bound.setMinutes(Settings::TransmitMinutes.defaultValue);
}

ChipModel ChipSettings::storedModel(const IniFile &ini) const
{
    const QString value = ini.read(Settings::Model);
    if (const std::optional<ChipModel> model = chipModelNamed(value))
        return *model;
    m_dialogs.showError(QCoreApplication::translate(
                            "ChipSettings", "The settings file names the chip model \"%1\", "
                                            "which QUILMO does not know: it drives the classic "
                                            "chip.\nChoose the chip on the Configure page.")
                            .arg(value));
    return ChipModel::Classic;
}

// The classic chip takes its clock one value after another, as it always has; another model
// takes it as one change, since a divider on the way may be one that the model cannot make.
void ChipSettings::readClock(const IniFile &ini, ChipModel model)
{
    if (model != ChipModel::Classic) {
        const long double quartz = m_numbers.DecimalValue(ini.read(Settings::Quartz));
        const qint32 divider = std::clamp(m_numbers.IntegerValue(ini.read(Settings::Divider)),
                                          TDdsChip::MinDivider, TDdsChip::MaxDivider);
        const qint32 bits = m_numbers.IntegerValue(ini.read(Settings::Bits));
        const qint32 divMulIndex = m_numbers.IntegerValue(ini.read(Settings::DivMul));
        m_configure.showDivMul(divMulIndex);
        const tDivMul divMul = divMulIndex == 1 ? tDivMul::Multiply : tDivMul::Divide;
        const QString refusal = clockRefusal(model, divMul, divider);
        if (!refusal.isEmpty())
            m_dialogs.showError(refusal);
        // The model is kept: it loads nothing until the page gets a Quartz it takes.
        if (const QString crystal = quartzRefusal(model, quartz); !crystal.isEmpty())
            m_dialogs.showError(crystal);
        const tDivMul madeDivMul = refusal.isEmpty() ? divMul : tDivMul::Divide;
        const qint32 madeDivider = refusal.isEmpty() ? divider : 1;
        // Plans the chip refuses stay the defaults, as for the classic chip.
        if (!m_chip.setChip(model, quartz, bits, madeDivMul, madeDivider, storedPlans(ini)))
            m_chip.setChip(model, quartz, bits, madeDivMul, madeDivider, m_chip.plans());
        return;
    }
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
    if (m_chip.model() != ChipModel::Classic || stored(ini, Settings::Model))
        ini.write(Settings::Model, chipModelRow(m_chip.model()).settingValue);
    ini.write(Settings::Quartz, m_chip.FreqToStr(m_chip.Quartz()));
    ini.write(Settings::Divider, QString::number(m_chip.Divider()));
    ini.write(Settings::DivMul, QString::number(m_chip.DivMul() == tDivMul::Divide ? 0 : 1));
    ini.write(Settings::Bits, QString::number(m_chip.Bits()));
    ini.write(Settings::Freq1, m_chip.FreqToStr(m_chip.Frequency1()));
    ini.write(Settings::Freq0, m_chip.FreqToStr(m_chip.Frequency0()));
    ini.write(Settings::UserMin, m_chip.FreqToStr(m_chip.GetUserMin()));
    ini.write(Settings::UserMax, m_chip.FreqToStr(m_chip.GetUserMax()));
    if (m_chip.crystalLoad() != Settings::CrystalLoad.defaultValue ||
        stored(ini, Settings::CrystalLoad))
        ini.write(Settings::CrystalLoad, m_chip.crystalLoad());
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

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

#include <QCoreApplication>


void ChipSettings::read(const IniFile &ini)
{
    // Before any load: a keying line on D5 or D6 would stand high, keying the transmitter,
    // through the first loads.
    readTransmitSwitching(ini);
    readChip(ini, storedModel(ini));
    tellUncarriedKeyingLine();
}

// A value out of its range reads as the default, without a message: the keying line stays off.
void ChipSettings::readTransmitSwitching(const IniFile &ini)
{
    m_chip.setKeyingBit(ini.read(Settings::KeyingBit));
    m_configure.showKeyingBit(m_chip.keyingBit());
    if (!m_bound.setMinutes(ini.read(Settings::TransmitMinutes)))
        m_bound.setMinutes(Settings::TransmitMinutes.defaultValue);
}

// Kept in the file for a chip that can carry it.
void ChipSettings::tellUncarriedKeyingLine() const
{
    if (m_chip.keyingBit() == 0 || m_configure.keyingLineCarried())
        return;
    if (!m_chip.modelHasDataLines()) {
        m_dialogs.showError(
            QCoreApplication::translate(
                "ChipSettings",
                "The settings file asks for a keying line on D%1, but the %2 has none: QUILMO "
                "keys no transmitter.\nKey the transmitter some other way, or choose a chip on "
                "data lines on the Configure page.")
                .arg(m_chip.keyingBit())
                .arg(chipModelCaption(chipModelRow(m_chip.model()))));
        return;
    }
    m_dialogs.showError(
        QCoreApplication::translate(
            "ChipSettings",
            "The settings file asks for a keying line on D%1, but the port's device has none: "
            "QUILMO keys no transmitter.\nName a fifth GPIO line for it in the section PORT of "
            "the settings file, or key the transmitter some other way.")
            .arg(m_chip.keyingBit()));
}

ChipModel ChipSettings::storedModel(const IniFile &ini)
{
    const QString value = ini.read(Settings::Model);
    if (const std::optional<ChipModel> model = chipModelNamed(value))
        return *model;
    m_dialogs.showError(QCoreApplication::translate(
                            "ChipSettings", "The settings file names the chip model \"%1\", "
                                            "which QUILMO does not know: it drives the classic "
                                            "chip.\nChoose the chip on the Configure page.")
                            .arg(value));
    m_kept.insert(Settings::Model.key, {value, QString()});
    return ChipModel::Classic;
}

// A text that is no number is told, and read as the setting's default.
long double ChipSettings::storedDecimal(const IniFile &ini, const TextSetting &setting)
{
    const QString text = ini.read(setting);
    if (const std::optional<long double> value = decimalOf(text))
        return *value;
    m_dialogs.showError(NumberConverter::decimalNeeded());
    const long double value = *decimalOf(QString(setting.defaultValue));
    m_kept.insert(setting.key, {text, m_chip.FreqToStr(value)});
    return value;
}

qint32 ChipSettings::storedInteger(const IniFile &ini, const TextSetting &setting)
{
    const QString text = ini.read(setting);
    if (const std::optional<qint32> value = integerOf(text))
        return *value;
    m_dialogs.showError(NumberConverter::integerNeeded());
    const qint32 value = *integerOf(QString(setting.defaultValue));
    m_kept.insert(setting.key, {text, QString::number(value)});
    return value;
}

// A divider the model cannot make is told and becomes the quartz itself; a crystal or clock the
// model does not take is kept, and the chip tells it and loads nothing until the page gets one
// it takes. The chip starts once, on its final frequencies; the classic chip takes its values
// one after another, as it always has.
void ChipSettings::readChip(const IniFile &ini, ChipModel model)
{
    ChipConfiguration configuration;
    configuration.model = model;
    configuration.crystalLoad = ini.read(Settings::CrystalLoad);
    configuration.quartz = storedDecimal(ini, Settings::Quartz);
    configuration.divider = storedInteger(ini, Settings::Divider);
    configuration.bits = storedInteger(ini, Settings::Bits);
    // A mode other than 0 or 1 selects neither and leaves the chip's as it is.
    const qint32 divMulIndex = storedInteger(ini, Settings::DivMul);
    m_configure.showDivMul(divMulIndex);
    configuration.divMul = divMulIndex == 0   ? tDivMul::Divide
                           : divMulIndex == 1 ? tDivMul::Multiply
                                              : m_chip.DivMul();
    configuration.plans = storedPlans(ini);
    if (const QString refusal = configuration.clockRefusal(); !refusal.isEmpty())
        m_dialogs.showError(refusal);

    TuningState tuning;
    tuning.userMin = storedDecimal(ini, Settings::UserMin);
    tuning.userMax = storedDecimal(ini, Settings::UserMax);
    tuning.frequency1 = storedDecimal(ini, Settings::Freq1);
    tuning.frequency0 = storedDecimal(ini, Settings::Freq0);
    m_chip.applyConfiguration(configuration.withFallbacks(), TDdsChip::ClockOrder::AtStart, tuning);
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

void ChipSettings::writeKept(IniFile &ini, const TextSetting &setting, const QString &value) const
{
    const auto kept = m_kept.constFind(setting.key);
    ini.write(setting, kept != m_kept.cend() && kept->read == value ? kept->written : value);
}

void ChipSettings::write(IniFile &ini) const
{
    writeKept(ini, Settings::Model, chipModelRow(m_chip.model()).settingValue);
    writeKept(ini, Settings::Quartz, m_chip.FreqToStr(m_chip.Quartz()));
    writeKept(ini, Settings::Divider, QString::number(m_chip.Divider()));
    writeKept(ini, Settings::DivMul, QString::number(m_chip.DivMul() == tDivMul::Divide ? 0 : 1));
    writeKept(ini, Settings::Bits, QString::number(m_chip.Bits()));
    writeKept(ini, Settings::Freq1, m_chip.FreqToStr(m_chip.Frequency1()));
    writeKept(ini, Settings::Freq0, m_chip.FreqToStr(m_chip.Frequency0()));
    writeKept(ini, Settings::UserMin, m_chip.FreqToStr(m_chip.GetUserMin()));
    writeKept(ini, Settings::UserMax, m_chip.FreqToStr(m_chip.GetUserMax()));
    ini.write(Settings::CrystalLoad, m_chip.crystalLoad());
    writePlans(ini);
    writeTransmitSwitching(ini);
}

void ChipSettings::writePlans(IniFile &ini) const
{
    QList<std::pair<TextSetting, QString>> rows;
    for (int index : {0, 1}) {
        const FrequencyPlan &plan = m_chip.plans().of(index == 0 ? 1 : 0);
        rows.append({Settings::PlanSign[index], QString::number(plan.sign)});
        rows.append({Settings::PlanOffset[index], m_chip.FreqToStr(plan.offset)});
        rows.append({Settings::PlanMultiplier[index], QString::number(plan.multiplier)});
    }
    ini.writeSection(rows, m_chip.plans().isDefault());
}

void ChipSettings::writeTransmitSwitching(IniFile &ini) const
{
    ini.writeSection({{Settings::KeyingBit, m_chip.keyingBit()},
                      {Settings::TransmitMinutes, m_bound.minutes()}});
}

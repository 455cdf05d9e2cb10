#include "app/ChipSettings.h"

#include "core/chip/DdsChip.h"
#include "core/files/IniFile.h"
#include "core/tuning/NumberConverter.h"
#include "gui/inputs/RadioGroup.h"
#include "gui/tuning/FrequencyEntry.h"

void ChipSettings::read(const IniFile &ini)
{
    auto text = [&ini](const SettingKey &key, const char *defaultText) {
        return ini.readString(key, QString::fromLatin1(defaultText));
    };
    chip.SetQuartz(numbers.DecimalValue(text(Settings::Quartz, "55000,000")));
    chip.SetDivider(numbers.IntegerValue(text(Settings::Divider, "1")));
    chip.SetBits(numbers.IntegerValue(text(Settings::Bits, "32")));

    const qint32 divMul = numbers.IntegerValue(text(Settings::DivMul, "0"));
    divMulChoice.SetItemIndex(divMul);
    if (divMul == 0)
        chip.SetDivMul(tDivMul::Divide);
    else if (divMul == 1)
        chip.SetDivMul(tDivMul::Multiply);

    // After the clock settings, each of which resets the band to the hardware range.
    const long double userMin = numbers.DecimalValue(text(Settings::UserMin, "3500,000"));
    const long double userMax = numbers.DecimalValue(text(Settings::UserMax, "4000,000"));
    chip.SetUserLimits(userMin, userMax);
    entry.TuneFreq1(numbers.DecimalValue(text(Settings::Freq1, "3703,000")));
    entry.TuneFreq0(numbers.DecimalValue(text(Settings::Freq0, "3750,000")));
}

void ChipSettings::write(IniFile &ini) const
{
    ini.writeString(Settings::Quartz, chip.FreqToStr(chip.Quartz()));
    ini.writeInteger(Settings::Divider, chip.Divider());
    ini.writeInteger(Settings::DivMul, chip.DivMul() == tDivMul::Divide ? 0 : 1);
    ini.writeInteger(Settings::Bits, chip.Bits());
    ini.writeString(Settings::Freq1, chip.FreqToStr(chip.Frequency1()));
    ini.writeString(Settings::Freq0, chip.FreqToStr(chip.Frequency0()));
    ini.writeString(Settings::UserMin, chip.FreqToStr(chip.GetUserMin()));
    ini.writeString(Settings::UserMax, chip.FreqToStr(chip.GetUserMax()));
}

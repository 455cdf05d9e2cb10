#include "app/ChipSettings.h"

#include "core/files/IniFile.h"
#include "core/chip/DdsChip.h"
#include "gui/inputs/RadioGroup.h"
#include "gui/tuning/FrequencyEntry.h"
#include "core/tuning/NumberConverter.h"

namespace {

const QString Chip = QStringLiteral("CHIP");

} // namespace

void ChipSettings::read(const IniFile &ini)
{
    auto text = [&ini](const char *key, const char *defaultText) {
        return ini.readString(Chip, QString::fromLatin1(key), QString::fromLatin1(defaultText));
    };
    chip.SetQuartz(numbers.DecimalValue(text("quartz", "55000,000")));
    chip.SetDivider(numbers.IntegerValue(text("divider", "1")));
    chip.SetBits(numbers.IntegerValue(text("bits", "32")));

    const qint32 divMul = numbers.IntegerValue(text("divmul", "0"));
    divMulChoice.SetItemIndex(divMul);
    if (divMul == 0)
        chip.SetDivMul(tDivMul::Divide);
    else if (divMul == 1)
        chip.SetDivMul(tDivMul::Multiply);

    // After the clock settings, each of which resets the band to the hardware range.
    const long double userMin = numbers.DecimalValue(text("userMin", "3500,000"));
    const long double userMax = numbers.DecimalValue(text("userMax", "4000,000"));
    chip.SetUserLimits(userMin, userMax);
    entry.TuneFreq1(numbers.DecimalValue(text("freq1", "3703,000")));
    entry.TuneFreq0(numbers.DecimalValue(text("freq0", "3750,000")));
}

void ChipSettings::write(IniFile &ini) const
{
    ini.writeString(Chip, QStringLiteral("Quartz"), chip.FreqToStr(chip.Quartz()));
    ini.writeInteger(Chip, QStringLiteral("Divider"), chip.Divider());
    ini.writeInteger(Chip, QStringLiteral("divmul"), chip.DivMul() == tDivMul::Divide ? 0 : 1);
    ini.writeInteger(Chip, QStringLiteral("Bits"), chip.Bits());
    ini.writeString(Chip, QStringLiteral("Freq1"), chip.FreqToStr(chip.Frequency1()));
    ini.writeString(Chip, QStringLiteral("Freq0"), chip.FreqToStr(chip.Frequency0()));
    ini.writeString(Chip, QStringLiteral("UserMin"), chip.FreqToStr(chip.GetUserMin()));
    ini.writeString(Chip, QStringLiteral("UserMax"), chip.FreqToStr(chip.GetUserMax()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"

#include "core/chip/FrequencyFormat.h"
#include "core/chip/LoadProtocol.h"
#include "core/chip/PortOutput.h"
#include "core/chip/si5351/Si5351Loader.h"
#include "core/files/SettingsTable.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace {

constexpr long double MinimumBandWidth = 0.001L;
constexpr long double HardwareMaxFactor = 0.4L;

long double clockOf(long double quartz, tDivMul divMul, qint32 divider)
{
    return divMul == tDivMul::Divide ? quartz / divider : quartz * divider;
}

enum PortLine : quint8 { SerialClock = 0, SerialData = 1, LoadStrobe = 2, RegisterSelect = 3 };

} // namespace

TDdsChip::TDdsChip(QChar decimalSeparator, PortOutput *output, QObject *owner)
    : QObject(owner), m_output(output), m_decimalSeparator(decimalSeparator),
      m_protocol(chipModelRow(ChipModel::Classic).makeProtocol(*this)),
      m_crystalLoad(Settings::CrystalLoad.defaultValue)
{
    setObjectName(QStringLiteral("DdsChip"));
    Recalculate();
    SetUserLimits(m_hardwareMin, m_hardwareMax);
    SetFrequency1(m_hardwareMin);
    SetFrequency0(m_hardwareMin);
}

TDdsChip::~TDdsChip() = default;

void TDdsChip::SetLptPort(int portNumber)
{
    switch (portNumber) {
    case 1:
        m_portAddress = Lpt1Address;
        break;
    case 2:
        m_portAddress = Lpt2Address;
        break;
    default:
        m_portAddress = 0;
    }
    m_portIndex = m_portAddress != 0 ? static_cast<qint16>(portNumber) : 0;
    m_linesDriven = false;
    if (m_portIndex <= 0)
        return;
    if (m_protocol->startsOnPortChoice())
        m_protocol->start();
    else if (m_keyingBit != 0)
        driveKeyingLine(m_keyed);
}

bool TDdsChip::setModel(ChipModel model)
{
    if (model == m_model)
        return true;
    if (!clockRefusal(model, m_divMul, m_divider).isEmpty())
        return false;
    const std::pair range = chipRange(model, m_quartz, m_divMul, m_divider, m_bits);
    if (!m_plans.refusal(range.first, range.second).isEmpty())
        return false;
    changeModel(model, [this, range] {
        const qint32 bits = wordBits(m_bits);
        if (bits == m_bits && range == std::pair(m_chipMin, m_chipMax))
            return;
        storeBits(bits);
        Recalculate();
    });
    return true;
}

template <typename Reconfigure> void TDdsChip::changeModel(ChipModel model, Reconfigure reconfigure)
{
    m_model = model;
    m_protocol = chipModelRow(model).makeProtocol(*this);
    emit modelChanged(model);
    ++m_loadBatches;
    reconfigure();
    if (--m_loadBatches == 0)
        m_loadWaiting[0] = m_loadWaiting[1] = false;
    if (m_portIndex > 0)
        m_protocol->start();
}

void TDdsChip::setTransmitting(bool transmitting)
{
    if (transmitting == m_transmitting)
        return;
    if (!transmitting)
        driveKeyingLine(false);
    m_transmitting = transmitting;
    m_protocol->switchTransmit();
    if (transmitting)
        driveKeyingLine(true);
    emit transmittingChanged(transmitting);
}

void TDdsChip::setKeyingBit(int bit)
{
    const int keyingBit = bit >= 4 && bit <= 7 ? bit : 0;
    if (keyingBit == m_keyingBit)
        return;
    const quint8 oldLine = m_keyingBit != 0 ? quint8(1u << m_keyingBit) : 0;
    m_keyingBit = keyingBit;
    m_keyed = m_transmitting;
    if (m_output)
        m_output->setKeyingBit(keyingBit);
    if (m_portIndex > 0 && m_linesDriven && hasDataLines()) {
        WritePortByte(m_portShadow & ~oldLine);
        endPortLoad();
    }
}

void TDdsChip::driveKeyingLine(bool high)
{
    m_keyed = high;
    if (m_keyingBit == 0 || m_portIndex <= 0 || !hasDataLines())
        return;
    WritePortByte(m_portShadow);
    endPortLoad();
}

bool TDdsChip::hasDataLines() const
{
    return !chipModelRow(m_model).takesRegisters;
}

void TDdsChip::setCrystalLoad(int pf)
{
    if (pf == m_crystalLoad || !Si5351Setup::validLoadCapacitance(pf))
        return;
    m_crystalLoad = pf;
    if (!hasDataLines())
        LoadFrequency(1);
}

bool TDdsChip::writeRegisters(const QList<I2cWrite> &writes)
{
    if (m_portIndex <= 0 || !m_output)
        return true;
    return m_output->writeRegisters(m_portAddress, writes);
}

void TDdsChip::WritePortByte(quint8 value)
{
    if (m_portIndex <= 0)
        return;
    if (m_keyingBit != 0) {
        const quint8 line = quint8(1u << m_keyingBit);
        value = m_keyed ? (value | line) : (value & ~line);
    }
    m_portShadow = value;
    m_linesDriven = true;
    if (m_output)
        m_output->writeByte(m_portAddress, value);
}

void TDdsChip::SetPortBit(quint8 bitNumber)
{
    if (m_portIndex > 0 && bitNumber <= 7)
        WritePortByte(m_portShadow | (1u << bitNumber));
}

void TDdsChip::ClearPortBit(quint8 bitNumber)
{
    if (m_portIndex > 0 && bitNumber <= 7)
        WritePortByte(m_portShadow & ~(1u << bitNumber));
}

void TDdsChip::ShiftOutWord(int registerNumber, qint32 word, qint16 count)
{
    if (count > 32)
        count = 32;
    if (registerNumber % 2 != 0)
        SetPortBit(RegisterSelect);
    else
        ClearPortBit(RegisterSelect);
    ClearPortBit(SerialClock);
    ClearPortBit(LoadStrobe);
    const auto bits = static_cast<quint32>(word);
    for (int bit = count - 1; bit >= 0; --bit) {
        if ((bits >> bit) & 1u)
            SetPortBit(SerialData);
        else
            ClearPortBit(SerialData);
        SetPortBit(SerialClock);
        ClearPortBit(SerialClock);
    }
    SetPortBit(LoadStrobe);
    ClearPortBit(LoadStrobe);
    endPortLoad();
}

void TDdsChip::endPortLoad()
{
    if (m_portIndex > 0 && m_output)
        m_output->endLoad(m_portAddress);
}

void TDdsChip::SetQuartz(long double value)
{
    storeQuartz(value);
    Recalculate();
}

void TDdsChip::storeQuartz(long double value)
{
    m_quartz = Limit(value, QuartzMin, QuartzMax);
    emit quartzChanged(m_quartz);
}

bool TDdsChip::SetDivMul(tDivMul value)
{
    if (value == m_divMul)
        return true;
    if (!clockRefusal(m_model, value, m_divider).isEmpty())
        return false;
    m_divMul = value;
    Recalculate();
    return true;
}

bool TDdsChip::SetDivider(qint32 value)
{
    if (!clockRefusal(m_model, m_divMul, std::clamp<qint32>(value, MinDivider, MaxDivider))
             .isEmpty())
        return false;
    storeDivider(value);
    Recalculate();
    return true;
}

void TDdsChip::storeDivider(qint32 value)
{
    m_divider = std::clamp<qint32>(value, MinDivider, MaxDivider);
    emit dividerChanged(m_divider);
}

void TDdsChip::SetBits(qint32 value)
{
    storeBits(value);
    Recalculate();
}

qint32 TDdsChip::wordBits(qint32 bits) const
{
    const int fixedBits = chipModelRow(m_model).fixedBits;
    return fixedBits != 0 ? fixedBits : bits;
}

void TDdsChip::storeBits(qint32 value)
{
    m_bits = static_cast<qint16>(std::clamp<qint32>(wordBits(value), 1, 32));
    emit bitsChanged(m_bits);
}

void TDdsChip::Recalculate()
{
    m_clock = clockOf(m_quartz, m_divMul, m_divider);
    // Exactly 2^Bits: the tuning words' ties to even depend on it.
    m_twoPowBits = std::ldexp(1.0L, m_bits);
    emit clockChanged(m_clock);
    std::tie(m_chipMin, m_chipMax) = chipRange(m_model, m_quartz, m_divMul, m_divider, m_bits);
    const DialRange dial = m_plans.dialRange(m_chipMin, m_chipMax);
    m_hardwareMin = dial.minimum;
    m_hardwareMax = dial.maximum;
    emit hardwareLimitsChanged(m_hardwareMin, m_hardwareMax);
    SetUserLimits(m_hardwareMin, m_hardwareMax);
}

void TDdsChip::SetUserLimits(long double minimum, long double maximum)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    if (!(maximum > minimum + MinimumBandWidth))
        maximum = minimum + MinimumBandWidth;
    m_userMin = Limit(minimum, m_hardwareMin, m_hardwareMax);
    m_userMax = Limit(maximum, m_hardwareMin, m_hardwareMax);
    DoUserMinMaxChange();
    // Read only now: a listener to the band may have moved Frequency1.
    SetFrequency1(Limit(m_frequency1, m_userMin, m_userMax));
    SetFrequency0(Limit(m_frequency0, m_userMin, m_userMax));
}

void TDdsChip::DoUserMinMaxChange()
{
    emit bandChanged(m_userMin, m_userMax);
}

void TDdsChip::SetFrequency1(long double value)
{
    m_frequency1 = Limit(value, m_userMin, m_userMax);
    LoadFrequency(1);
    emit frequency1Changed(m_frequency1);
}

void TDdsChip::SetFrequency0(long double value)
{
    m_frequency0 = Limit(value, m_userMin, m_userMax);
    LoadFrequency(0);
    emit frequency0Changed(m_frequency0);
}

bool TDdsChip::setPlans(const FrequencyPlans &plans)
{
    if (plans == m_plans)
        return true;
    if (!plans.refusal(m_chipMin, m_chipMax).isEmpty())
        return false;
    storePlans(plans);
    Recalculate();
    return true;
}

bool TDdsChip::setClockAndPlans(long double quartz, qint32 bits, tDivMul divMul, qint32 divider,
                                const FrequencyPlans &plans)
{
    return setChip(m_model, quartz, bits, divMul, divider, plans);
}

bool TDdsChip::setChip(ChipModel model, long double quartz, qint32 bits, tDivMul divMul,
                       qint32 divider, const FrequencyPlans &plans)
{
    if (!clockRefusal(model, divMul, std::clamp<qint32>(divider, MinDivider, MaxDivider)).isEmpty())
        return false;
    const int fixedBits = chipModelRow(model).fixedBits;
    const qint32 accumulatorBits = fixedBits != 0 ? fixedBits : bits;
    const auto [chipMin, chipMax] = chipRange(model, quartz, divMul, divider, accumulatorBits);
    if (!plans.refusal(chipMin, chipMax).isEmpty())
        return false;
    const auto reconfigure = [&] { storeClockAndPlans(quartz, bits, divMul, divider, plans); };
    if (model != m_model)
        changeModel(model, reconfigure);
    else
        reconfigure();
    return true;
}

void TDdsChip::storeClockAndPlans(long double quartz, qint32 bits, tDivMul divMul, qint32 divider,
                                  const FrequencyPlans &plans)
{
    storeQuartz(quartz);
    storeBits(bits);
    m_divMul = divMul;
    storeDivider(divider);
    if (plans != m_plans)
        storePlans(plans);
    Recalculate();
}

void TDdsChip::storePlans(const FrequencyPlans &plans)
{
    m_plans = plans;
    emit plansChanged(m_plans);
}

TDdsChip::LoadBatch::LoadBatch(TDdsChip &chip) : m_chip(chip)
{
    ++m_chip.m_loadBatches;
}

TDdsChip::LoadBatch::~LoadBatch()
{
    if (--m_chip.m_loadBatches > 0)
        return;
    for (int registerNumber : {1, 0}) {
        if (std::exchange(m_chip.m_loadWaiting[registerNumber], false))
            m_chip.LoadFrequency(registerNumber);
    }
}

std::pair<long double, long double> TDdsChip::chipRange(ChipModel model, long double quartz,
                                                        tDivMul divMul, qint32 divider, qint32 bits)
{
    const ChipModelRow &row = chipModelRow(model);
    if (row.maxOutput > 0)
        return {row.minOutput, row.maxOutput};
    const long double clock = clockOf(Limit(quartz, QuartzMin, QuartzMax), divMul,
                                      std::clamp<qint32>(divider, MinDivider, MaxDivider));
    return {clock / std::ldexp(1.0L, std::clamp<qint32>(bits, 1, 32)), clock * HardwareMaxFactor};
}

long double TDdsChip::chipFrequency(int registerNumber) const
{
    const long double dial = registerNumber == 1 ? m_frequency1 : m_frequency0;
    return m_plans.of(registerNumber).toChip(dial);
}

quint32 TDdsChip::registerWord(int registerNumber) const
{
    return static_cast<quint32>(tuningWord(chipFrequency(registerNumber)));
}

qint32 TDdsChip::tuningWord(long double frequency) const
{
    const long double cycles = (frequency / m_clock) * m_twoPowBits;
    return static_cast<qint32>(std::llrint(cycles)); // nearest, ties to even
}

void TDdsChip::LoadFrequency(int registerNumber)
{
    if (m_loadBatches > 0) {
        m_loadWaiting[registerNumber] = true;
        return;
    }
    m_protocol->load(registerNumber);
}

long double TDdsChip::Limit(long double value, long double low, long double high)
{
    if (low > value)
        return low;
    if (high >= value)
        return value;
    return high;
}

QString TDdsChip::FreqToStr(long double value) const
{
    return formatFrequency(value, m_decimalSeparator);
}

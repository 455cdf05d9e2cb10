// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/DdsChip.h"

#include "core/chip/ClassicProtocol.h"
#include "core/chip/FrequencyFormat.h"
#include "core/chip/LoadProtocol.h"
#include "core/chip/PortOutput.h"
#include "core/chip/si5351/Si5351Loader.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr long double MinimumBandWidth = 0.001L;

} // namespace

TDdsChip::TDdsChip(QChar decimalSeparator, PortOutput *output, QObject *owner)
    : QObject(owner), m_output(output), m_decimalSeparator(decimalSeparator), m_lines(output),
      m_protocol(
          chipModelRow(ChipModel::Classic).makeProtocol(m_lines, chipModelRow(ChipModel::Classic)))
{
    setObjectName(QStringLiteral("DdsChip"));
    if (m_output)
        m_replacements = m_output->replacements();
    Recalculate();
    SetUserLimits(m_hardwareMin, m_hardwareMax);
    SetFrequency1(m_hardwareMin);
    SetFrequency0(m_hardwareMin);
}

TDdsChip::~TDdsChip() = default;

void TDdsChip::SetLptPort(int portNumber)
{
    endTransmit();
    m_lines.choose(portNumber);
    if (!m_lines.chosen())
        return;
    if (m_protocol->startsOnPortChoice()) {
        startProtocol();
    } else if (m_lines.carriesKeyingLine()) {
        // The line's level reaches a new port at once, not with the first load.
        m_lines.writeByte(m_lines.shadow());
        m_lines.endLoad();
    }
    followReplacedDevice();
}

void TDdsChip::WritePortByte(quint8 value)
{
    m_lines.writeByte(value);
}

void TDdsChip::SetPortBit(quint8 bitNumber)
{
    m_lines.setBit(bitNumber);
}

void TDdsChip::ClearPortBit(quint8 bitNumber)
{
    m_lines.clearBit(bitNumber);
}

void TDdsChip::ShiftOutWord(int registerNumber, qint32 word, qint16 count)
{
    ClassicProtocol::shiftOutWord(m_lines, registerNumber, word, count);
}

void TDdsChip::SetQuartz(long double value)
{
    m_config.quartz = Limit(value, QuartzMin, QuartzMax);
    emit quartzChanged(m_config.quartz);
    Recalculate();
}

bool TDdsChip::SetDivMul(tDivMul value)
{
    if (value == m_config.divMul)
        return true;
    if (!clockRefusal(m_config.model, value, m_config.divider).isEmpty())
        return false;
    m_config.divMul = value;
    Recalculate();
    return true;
}

bool TDdsChip::SetDivider(qint32 value)
{
    const qint32 divider = std::clamp<qint32>(value, MinDivider, MaxDivider);
    if (!clockRefusal(m_config.model, m_config.divMul, divider).isEmpty())
        return false;
    m_config.divider = divider;
    emit dividerChanged(divider);
    Recalculate();
    return true;
}

void TDdsChip::SetBits(qint32 value)
{
    ChipConfiguration configuration = m_config;
    configuration.bits = value;
    m_config.bits = configuration.held().bits;
    emit bitsChanged(m_config.bits);
    Recalculate();
}

bool TDdsChip::setPlans(const FrequencyPlans &plans)
{
    if (plans == m_config.plans)
        return true;
    ChipConfiguration configuration = m_config;
    configuration.plans = plans;
    const auto [chipMin, chipMax] = configuration.chipRange();
    if (!plans.refusal(chipMin, chipMax).isEmpty())
        return false;
    m_config.plans = plans;
    emit plansChanged(plans);
    Recalculate();
    return true;
}

// The clock, the hardware range in dial terms and the tuning words' scale.
void TDdsChip::storeConfiguration(const ChipConfiguration &configuration)
{
    m_config = configuration.held();
    m_clock = m_config.clock();
    // Exactly 2^Bits: the tuning words' ties to even depend on it.
    m_twoPowBits = std::ldexp(1.0L, m_config.bits);
    emit clockChanged(m_clock);
    const auto [chipMin, chipMax] = m_config.chipRange();
    const DialRange dial = m_config.plans.dialRange(chipMin, chipMax);
    m_hardwareMin = dial.minimum;
    m_hardwareMax = dial.maximum;
    emit hardwareLimitsChanged(m_hardwareMin, m_hardwareMax);
}

void TDdsChip::Recalculate()
{
    storeConfiguration(m_config);
    SetUserLimits(m_hardwareMin, m_hardwareMax);
}

std::pair<long double, long double> TDdsChip::band(long double minimum, long double maximum) const
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    if (!(maximum > minimum + MinimumBandWidth))
        maximum = minimum + MinimumBandWidth;
    return {Limit(minimum, m_hardwareMin, m_hardwareMax),
            Limit(maximum, m_hardwareMin, m_hardwareMax)};
}

// The frequencies are brought into the band at once but loaded only below, each by its setter,
// so that a listener's own tuning of Freq1 loads Freq1 alone.
void TDdsChip::SetUserLimits(long double minimum, long double maximum)
{
    std::tie(m_state.userMin, m_state.userMax) = band(minimum, maximum);
    m_state.frequency1 = Limit(m_state.frequency1, m_state.userMin, m_state.userMax);
    m_state.frequency0 = Limit(m_state.frequency0, m_state.userMin, m_state.userMax);
    emit bandChanged(m_state.userMin, m_state.userMax);
    DoUserMinMaxChange();
    // Read only now: a listener to the band may have moved Frequency1.
    SetFrequency1(Limit(m_state.frequency1, m_state.userMin, m_state.userMax));
    SetFrequency0(Limit(m_state.frequency0, m_state.userMin, m_state.userMax));
}

void TDdsChip::DoUserMinMaxChange()
{
    emit userMinMaxChange();
}

void TDdsChip::SetFrequency1(long double value)
{
    TuningState next = m_state;
    next.frequency1 = value;
    step(next, {.frequency1 = true, .frequency0 = false, .first = 1});
}

void TDdsChip::SetFrequency0(long double value)
{
    TuningState next = m_state;
    next.frequency0 = value;
    step(next, {.frequency1 = false, .frequency0 = true, .first = 0});
}

bool TDdsChip::configure(const ChipConfiguration &configuration, std::optional<TuningState> tuning)
{
    const ChipConfiguration held = configuration.held();
    if (!held.clockRefusal().isEmpty())
        return false;
    const auto [chipMin, chipMax] = held.chipRange();
    if (!held.plans.refusal(chipMin, chipMax).isEmpty())
        return false;

    const bool newModel = held.model != m_config.model;
    if (newModel)
        endTransmit();
    const FrequencyPlans oldPlans = m_config.plans;
    storeConfiguration(held);
    if (newModel)
        emit modelChanged(held.model);
    emit quartzChanged(m_config.quartz);
    emit bitsChanged(m_config.bits);
    emit dividerChanged(m_config.divider);
    if (m_config.plans != oldPlans)
        emit plansChanged(m_config.plans);

    // Without a tuning to keep, the band opens to the new range with Freq1 at its bottom.
    const TuningState next = tuning.value_or(TuningState{
        m_hardwareMin, m_hardwareMax, m_hardwareMin, m_state.frequency0, m_state.transmitting});
    if (!newModel) {
        step(next, Reloads::both());
        return true;
    }
    const ChipModelRow &row = chipModelRow(held.model);
    m_protocol = row.makeProtocol(m_lines, row);
    m_lines.setDataLines(row.hasDataLines());
    const TuningState from = m_state;
    // A new chip starts receiving, whatever the old one did.
    m_state = clampedTuning(next);
    m_state.transmitting = false;
    if (m_lines.chosen())
        startProtocol();
    else
        m_loaded = outputs();
    emitTuning(from, Reloads::both());
    followReplacedDevice();
    return true;
}

QString TDdsChip::calibrate(long double quartz)
{
    ChipConfiguration calibrated = m_config;
    calibrated.quartz = quartz;
    if (QString refusal = calibrated.refusal(); !refusal.isEmpty())
        return refusal;
    configure(calibrated, m_state);
    return {};
}

bool TDdsChip::applyConfiguration(const ChipConfiguration &configuration, ClockOrder order,
                                  std::optional<TuningState> tuning)
{
    const bool classic = configuration.model == ChipModel::Classic &&
                         m_config.model == ChipModel::Classic && configuration.plans.isDefault() &&
                         m_config.plans.isDefault();
    if (!classic)
        return configure(configuration, tuning);
    m_config.crystalLoad = configuration.held().crystalLoad;
    SetQuartz(configuration.quartz);
    if (order == ClockOrder::AtStart) {
        SetDivider(configuration.divider);
        SetBits(configuration.bits);
        SetDivMul(configuration.divMul);
    } else {
        SetBits(configuration.bits);
        SetDivMul(configuration.divMul);
        SetDivider(configuration.divider);
    }
    if (tuning) {
        SetUserLimits(tuning->userMin, tuning->userMax);
        SetFrequency1(tuning->frequency1);
        SetFrequency0(tuning->frequency0);
    }
    return true;
}

void TDdsChip::setCrystalLoad(int pf)
{
    if (pf == m_config.crystalLoad || !Si5351Setup::validCrystalLoad(pf))
        return;
    m_config.crystalLoad = pf;
    if (!modelHasDataLines())
        step(m_state, {});
}

void TDdsChip::tune(const TuningStep &action)
{
    step(action.state, action.reloads);
}

TuningState TDdsChip::clampedTuning(const TuningState &next) const
{
    TuningState state;
    // The band held stays as it is (clamped again, a degenerate one might move), unless a new
    // clock's range no longer holds it.
    const bool heldBandOutside =
        m_hardwareMin <= m_hardwareMax &&
        (m_state.userMin < m_hardwareMin || m_state.userMax > m_hardwareMax);
    if (next.userMin == m_state.userMin && next.userMax == m_state.userMax && !heldBandOutside)
        std::tie(state.userMin, state.userMax) = std::pair(m_state.userMin, m_state.userMax);
    else
        std::tie(state.userMin, state.userMax) = band(next.userMin, next.userMax);
    state.frequency1 = Limit(next.frequency1, state.userMin, state.userMax);
    state.frequency0 = Limit(next.frequency0, state.userMin, state.userMax);
    // A keyed output goes only where it was sent: a clamp that moves Freq0 ends the transmit.
    state.transmitting =
        next.transmitting && !m_transmitterClosed && state.frequency0 == next.frequency0;
    return state;
}

void TDdsChip::step(const TuningState &next, Reloads reloads)
{
    const TuningState from = m_state;
    const TuningState to = clampedTuning(next);
    const bool keyFalls = from.transmitting && !to.transmitting;
    const bool keyRises = !from.transmitting && to.transmitting;
    if (keyFalls)
        m_lines.setKeyed(false);
    m_state = to;
    reloads.frequency1 = reloads.frequency1 || to.frequency1 != from.frequency1;
    reloads.frequency0 = reloads.frequency0 || to.frequency0 != from.frequency0;
    load(reloads);
    // A chip that does not follow is not keyed, and nobody is told it transmits.
    if (keyRises && m_inStep)
        m_lines.setKeyed(true);
    else if (keyRises)
        m_state.transmitting = false;
    emitTuning(from, reloads);
    followReplacedDevice();
}

void TDdsChip::emitTuning(const TuningState &from, const Reloads &reloads)
{
    if (m_state.userMin != from.userMin || m_state.userMax != from.userMax)
        emit bandChanged(m_state.userMin, m_state.userMax);
    if (reloads.frequency1)
        emit frequency1Changed(m_state.frequency1);
    if (reloads.frequency0)
        emit frequency0Changed(m_state.frequency0);
    if (m_state.transmitting != from.transmitting)
        emit transmittingChanged(m_state.transmitting);
}

void TDdsChip::load(const Reloads &reloads)
{
    const ChipOutputs next = outputs();
    if (!m_lines.chosen()) {
        m_loaded = next;
        return;
    }
    if (const QString why = m_config.loadRefusal(); !why.isEmpty()) {
        takeResult(next, why, true);
        return;
    }
    const LoadProtocol::Result result = m_protocol->step(m_loaded, next, reloads);
    takeResult(next, result.refusal, result.reached);
}

void TDdsChip::startProtocol()
{
    const ChipOutputs next = outputs();
    if (const QString why = m_config.loadRefusal(); !why.isEmpty()) {
        takeResult(next, why, true);
        return;
    }
    const LoadProtocol::Result result = m_protocol->start(next);
    takeResult(next, result.refusal, result.reached);
}

// A refusal leaves the chip as it was, and is told once however often it comes again.
void TDdsChip::takeResult(const ChipOutputs &outputs, const QString &refusal, bool reached)
{
    if (!refusal.isEmpty()) {
        m_inStep = false;
        if (refusal != m_toldRefusal) {
            m_toldRefusal = refusal;
            emit loadRefused(refusal);
        }
        return;
    }
    m_loaded = outputs;
    m_inStep = reached;
    if (reached)
        m_toldRefusal.clear();
}

ChipOutputs TDdsChip::outputs() const
{
    ChipOutputs outputs;
    for (int registerNumber : {0, 1}) {
        outputs.frequencies[registerNumber] = chipFrequency(registerNumber);
        outputs.words[registerNumber] =
            static_cast<quint32>(tuningWord(outputs.frequencies[registerNumber]));
    }
    outputs.transmitting = m_state.transmitting;
    outputs.bits = m_config.bits;
    outputs.referenceMultiplier =
        m_config.model == ChipModel::AD9851 && m_config.divMul == tDivMul::Multiply;
    outputs.crystal = m_config.quartz;
    outputs.crystalLoad = m_config.crystalLoad;
    return outputs;
}

bool TDdsChip::setTransmitting(bool transmitting)
{
    if (transmitting && m_transmitterClosed)
        return false;
    if (transmitting == m_state.transmitting)
        return true;
    TuningState next = m_state;
    next.transmitting = transmitting;
    step(next, {});
    return m_state.transmitting == transmitting;
}

void TDdsChip::closeTransmitter()
{
    m_transmitterClosed = true;
    endTransmit();
}

void TDdsChip::reopenTransmitter()
{
    m_transmitterClosed = false;
}

void TDdsChip::endTransmit()
{
    if (!m_state.transmitting)
        return;
    TuningState next = m_state;
    next.transmitting = false;
    step(next, {});
}

void TDdsChip::followReplacedDevice()
{
    if (!m_output)
        return;
    const quint64 replacements = m_output->replacements();
    if (replacements == m_replacements)
        return;
    m_replacements = replacements;
    endTransmit();
}

void TDdsChip::setKeyingBit(int bit)
{
    const int keyingBit = PortLines::keyingBitOf(bit);
    if (keyingBit == m_lines.keyingBit())
        return;
    endTransmit();
    m_lines.setKeyingBit(keyingBit);
}

long double TDdsChip::chipFrequency(int registerNumber) const
{
    return m_config.plans.of(registerNumber).toChip(m_state.frequency(registerNumber));
}

long double TDdsChip::outputChipFrequency() const
{
    const bool twoOutputs = chipModelRow(m_config.model).takesRegisters;
    return chipFrequency(transmitting() && !twoOutputs ? 0 : 1);
}

qint32 TDdsChip::tuningWord(long double frequency) const
{
    const long double cycles = (frequency / m_clock) * m_twoPowBits;
    return static_cast<qint32>(std::llrint(cycles)); // nearest, ties to even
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

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipConfiguration.h"
#include "core/chip/ChipOutputs.h"
#include "core/chip/PortLines.h"
#include "core/chip/TuningState.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class LoadProtocol;
class PortOutput;

// The DDS chip: clock configuration, hardware range, user band and the two frequency
// registers, and transmit switching with its keying line. All frequencies are in kHz. The
// frequencies, the band and the hardware range are dial frequencies; only the words a model
// loads use the chip frequency each register's plan makes of them. Every value it sets is told
// by a signal, to any number of listeners, in the order the values are set.
//
// An action of the user or a client is one step from the old tuning to the new (tune()), and a
// new configuration is one change (configure()): each register whose word changes is loaded
// once, with its final word, in an order the model's protocol chooses so that no output ever
// carries a frequency that is neither the old nor the new one. The setters below are the
// program's first way of changing the chip, one value after another, each loading; the classic
// chip's start and its Configure now still go that way, byte for byte as they always did.
//
// The chip owns the key: the keying line goes high only after the transmit frequency is loaded
// and low before the receive frequency is, and before anything gives up the line (a model
// change, a port switch, a device given up, a change of the keying line, the end of the
// program) the chip returns to receive.
class TDdsChip : public QObject {
    Q_OBJECT
public:
    static constexpr long double QuartzMin = ChipConfiguration::QuartzMin;
    static constexpr long double QuartzMax = ChipConfiguration::QuartzMax;
    static constexpr qint32 MinDivider = ChipConfiguration::MinDivider;
    static constexpr qint32 MaxDivider = ChipConfiguration::MaxDivider;

    // The owner, a window, destroys the chip with itself.
    explicit TDdsChip(QChar decimalSeparator, PortOutput *output = nullptr,
                      QObject *owner = nullptr);
    ~TDdsChip() override;

    QChar decimalSeparator() const { return m_decimalSeparator; }

    // Printer-port load protocol. Choosing a port starts a chip whose model needs it (the
    // classic chip's port writes nothing until a load); a transmit on the port left ends first.
    void SetLptPort(int portNumber);
    void WritePortByte(quint8 value);
    void SetPortBit(quint8 bitNumber);
    void ClearPortBit(quint8 bitNumber);
    void ShiftOutWord(int registerNumber, qint32 word, qint16 count);
    quint16 PortAddress() const { return m_lines.address(); }
    quint8 PortShadow() const { return m_lines.shadow(); }
    qint16 PortIndex() const { return m_lines.index(); }

    // Configuration and tuning one value at a time; every setter clamps silently and loads.
    // A divider or multiplier the model cannot make is refused: false, and nothing changes.
    void SetQuartz(long double value);
    bool SetDivMul(tDivMul value);
    bool SetDivider(qint32 value);
    void SetBits(qint32 value);
    void SetUserLimits(long double minimum, long double maximum);
    void SetFrequency1(long double value);
    void SetFrequency0(long double value);
    // False, and nothing changes, when no dial frequency reaches the chip's range under these
    // plans; a change recalculates like a clock setter, the same plans again do nothing.
    bool setPlans(const FrequencyPlans &plans);

    // A whole configuration as one change: the band becomes the new hardware range with Freq1
    // at its bottom, as after any clock setter, or `tuning` is kept as far as the new range
    // holds it. A new model starts on the port once, with its final words; before it, a
    // transmit ends on the old one. False, and nothing changes, when the model cannot be
    // clocked so or the plans reach no dial frequency; a crystal or clock out of the model's
    // range is taken, and nothing loads until it is corrected (loadRefused tells why).
    bool configure(const ChipConfiguration &configuration,
                   std::optional<TuningState> tuning = std::nullopt);
    // The order in which the classic chip takes its clock values one after another: at the
    // start quartz, divider, bits and then the mode; from the Configure page quartz, bits, the
    // mode and then the divider.
    enum class ClockOrder { AtStart, FromThePage };
    // A configuration the one way there is: the classic chip without plans, before as after,
    // takes it one value after another in `order`, each value loading as its setters always
    // have, and then `tuning` with SetUserLimits and both frequencies; every other chip takes it
    // as one change with configure(). False, and nothing changes, when configure() refuses.
    bool applyConfiguration(const ChipConfiguration &configuration, ClockOrder order,
                            std::optional<TuningState> tuning = std::nullopt);
    // A quartz measured by calibration: only the quartz changes, and the band and both
    // frequencies stay, each register loaded once under it, since the measurement was made on
    // what the chip runs. Why the configuration cannot take it, and nothing changes; else empty.
    QString calibrate(long double quartz);
    const ChipConfiguration &configuration() const { return m_config; }
    ChipModel model() const { return m_config.model; }
    const FrequencyPlans &plans() const { return m_config.plans; }
    int crystalLoad() const { return m_config.crystalLoad; }
    // The load capacitance (pF) a clock chip's crystal wants: 6, 8 or 10; another value is
    // ignored. A clock chip gets a change at once.
    void setCrystalLoad(int pf);

    // One action's step: the band is clamped into the hardware range and the frequencies into
    // the band, as the setters clamp; what changed is told and loaded once. The step's reloads
    // name the registers the action set, which the classic chip loads even unchanged.
    void tune(const TuningStep &step);
    TuningState tuning() const { return m_state; }
    // The state the chip would take for `next`, clamped as tune() clamps it.
    TuningState clampedTuning(const TuningState &next) const;

    // Transmit switching: Freq1 is received, Freq0 transmitted. A one-output chip gets Freq0 on
    // its output while transmitting and Freq1 back on receive; a chip that keeps both
    // registers loaded only selects; the classic chip loads nothing. False when the
    // transmitter is closed.
    bool setTransmitting(bool transmitting);
    bool transmitting() const { return m_state.transmitting; }
    // Returns to receive for good: the program is ending, and no one may key again.
    void closeTransmitter();
    // The end did not come after all (a close refused).
    void reopenTransmitter();
    bool transmitterClosed() const { return m_transmitterClosed; }

    // The keying line: the data line (bit 4 to 7) that is high while transmitting; 0 for none,
    // the default, which leaves every byte written as it always was. A transmit ends before
    // the line changes; a line that stops being the keying line stays low.
    void setKeyingBit(int bit);
    int keyingBit() const { return m_lines.keyingBit(); }
    // Whether the model can have a keying line: a clock chip on I2C has no data lines.
    bool modelHasDataLines() const { return chipModelRow(m_config.model).hasDataLines(); }

    // Whether the chip on the port carries what the dial shows: false from a load that the
    // chip refused or that did not reach it until one that does.
    bool inStep() const { return m_inStep; }

    long double GetHardwareMin() const { return m_hardwareMin; }
    long double GetHardwareMax() const { return m_hardwareMax; }
    long double GetUserMin() const { return m_state.userMin; }
    long double GetUserMax() const { return m_state.userMax; }

    long double Quartz() const { return m_config.quartz; }
    tDivMul DivMul() const { return m_config.divMul; }
    qint32 Divider() const { return m_config.divider; }
    qint16 Bits() const { return qint16(m_config.bits); }
    long double Clock() const { return m_clock; }
    long double Frequency1() const { return m_state.frequency1; }
    long double Frequency0() const { return m_state.frequency0; }
    long double TwoPowBits() const { return m_twoPowBits; }

    // The value clamped into [low, high], the low bound tested first.
    static long double Limit(long double value, long double low, long double high);
    QString FreqToStr(long double value) const;

    // The tuning word that a chip frequency loads with the current clock and accumulator.
    qint32 tuningWord(long double frequency) const;
    // The chip frequency, under its plan, of a register's dial frequency.
    long double chipFrequency(int registerNumber) const;
    // The chip frequency on the output one measures: a one-output chip's carries Freq0 while
    // transmitting, else Freq1; a clock chip's first output carries Freq1 always.
    long double outputChipFrequency() const;

signals:
    void quartzChanged(long double quartz);
    void dividerChanged(qint32 divider);
    void bitsChanged(qint32 bits);
    void clockChanged(long double clock);
    void hardwareLimitsChanged(long double minimum, long double maximum);
    // The band was set, by whatever path.
    void bandChanged(long double minimum, long double maximum);
    // Raised inside SetUserLimits after the limits are stored and before both frequencies are
    // clamped into them and loaded, so that a listener connected directly may tune Freq1 into
    // the new band first. A step of tune() or configure() does not raise it: its Freq1 is part
    // of the step.
    void userMinMaxChange();
    void frequency1Changed(long double frequency);
    void frequency0Changed(long double frequency);
    void plansChanged(const FrequencyPlans &plans);
    void modelChanged(ChipModel model);
    void transmittingChanged(bool transmitting);
    // The chip cannot carry what the dial shows; told once until a load succeeds.
    void loadRefused(const QString &why);

protected:
    virtual void DoUserMinMaxChange();

private:
    // Clamp, store and tell the configuration; the hardware range and clock follow.
    void storeConfiguration(const ChipConfiguration &configuration);
    void Recalculate();
    std::pair<long double, long double> band(long double minimum, long double maximum) const;
    // Moves to `next` and tells what changed; the key falls before and rises after the load.
    void step(const TuningState &next, Reloads reloads);
    void emitTuning(const TuningState &from, const Reloads &reloads);
    void load(const Reloads &reloads);
    void startProtocol();
    void takeResult(const ChipOutputs &outputs, const QString &refusal, bool reached);
    ChipOutputs outputs() const;
    // Receive first, before something gives up the line.
    void endTransmit();
    // A device the port gave up meanwhile ends a transmit on it.
    void followReplacedDevice();

    PortOutput *m_output;
    QChar m_decimalSeparator;
    PortLines m_lines;

    ChipConfiguration m_config;
    long double m_clock = 0;
    long double m_hardwareMin = 0;
    long double m_hardwareMax = 0;
    long double m_twoPowBits = 1;
    TuningState m_state;
    std::unique_ptr<LoadProtocol> m_protocol;
    ChipOutputs m_loaded; // what the chip on the port holds, as far as known
    bool m_inStep = true;
    QString m_toldRefusal;
    bool m_transmitterClosed = false;
    quint64 m_replacements = 0; // the port's device replacements seen
};

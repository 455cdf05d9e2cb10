// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipModel.h"
#include "core/chip/FrequencyPlan.h"
#include "core/ports/I2cWrite.h"

#include <QChar>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

class LoadProtocol;
class PortOutput;

// The DDS chip: clock configuration, hardware range, user band and the two frequency
// registers. Every frequency assignment shifts its tuning word into the chip through the
// selected printer port before it returns. All frequencies are in kHz. The frequencies, the
// band and the hardware range are dial frequencies; only the tuning words use the chip
// frequency each register's plan makes of them. Every value it sets is told by a signal, to
// any number of listeners, in the order the values are set.
class TDdsChip : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 Lpt1Address = 0x378;
    static constexpr quint16 Lpt2Address = 0x37C;
    static constexpr quint8 InitialPortShadow = 0x60;
    static constexpr long double QuartzMin = 0.001L;
    static constexpr long double QuartzMax = 900000;
    static constexpr qint32 MinDivider = 1;
    static constexpr qint32 MaxDivider = 128;

    // The owner, a window, destroys the chip with itself.
    explicit TDdsChip(QChar decimalSeparator, PortOutput *output = nullptr,
                      QObject *owner = nullptr);
    ~TDdsChip() override;

    QChar decimalSeparator() const { return m_decimalSeparator; }

    // Printer-port load protocol. Choosing a port starts a chip whose model needs it (the
    // classic chip's port writes nothing until a load).
    void SetLptPort(int portNumber);
    void WritePortByte(quint8 value);
    void SetPortBit(quint8 bitNumber);
    void ClearPortBit(quint8 bitNumber);
    void ShiftOutWord(int registerNumber, qint32 word, qint16 count);
    // The end of a load: the device may send what it holds.
    void endPortLoad();
    // A clock chip's register writes to the selected port; false when they did not reach the
    // chip that took the earlier ones (the protocol then sets the chip up anew).
    bool writeRegisters(const QList<I2cWrite> &writes);
    // The chip frequency, under its plan, of a register's dial frequency.
    long double chipFrequency(int registerNumber) const;
    // The tuning word of a register's frequency as the chip is clocked and planned now.
    quint32 registerWord(int registerNumber) const;

    // Configuration and tuning; every setter clamps silently. A divider or multiplier the
    // model cannot make is refused: false, and nothing changes. A model with an accumulator of
    // its own keeps its bits whatever is set.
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
    // The clock and the plans as one change, recalculated once: one setter after another may
    // pass through a clock that the old plans, or the new ones, cannot meet. False, and
    // nothing changes, when the plans cannot meet the new clock or the model cannot be clocked
    // so.
    bool setClockAndPlans(long double quartz, qint32 bits, tDivMul divMul, qint32 divider,
                          const FrequencyPlans &plans);
    // The same with the model as part of the change: a new model starts on the port once, with
    // the words of the new clock.
    bool setChip(ChipModel model, long double quartz, qint32 bits, tDivMul divMul, qint32 divider,
                 const FrequencyPlans &plans);

    // While one lives, loads wait; when the last ends, each register that was to be loaded
    // gets one load with its final word. For a change that passes through several settings
    // on its way to the state the user asked for.
    class LoadBatch {
    public:
        explicit LoadBatch(TDdsChip &chip);
        ~LoadBatch();
        LoadBatch(const LoadBatch &) = delete;
        LoadBatch &operator=(const LoadBatch &) = delete;

    private:
        TDdsChip &m_chip;
    };
    const FrequencyPlans &plans() const { return m_plans; }

    // The model whose protocol the loads speak; Classic, the default, is the protocol above.
    // A new model starts on the selected port. False, and nothing changes, when the model
    // cannot be clocked as the chip is (clockRefusal says why).
    bool setModel(ChipModel model);
    ChipModel model() const { return m_model; }

    // Transmit switching: Freq1 is received, Freq0 transmitted. A one-output chip gets Freq0 on
    // its output while transmitting and Freq1 back on receive; a chip that keeps both
    // registers loaded only selects; the classic chip loads nothing.
    void setTransmitting(bool transmitting);
    bool transmitting() const { return m_transmitting; }
    // The keying line: the data line (bit 4 to 7) that is high while transmitting; 0 for none,
    // the default, which leaves every byte written as it always was. The line goes high after
    // the transmit frequency is loaded and low before the receive frequency is. A line that
    // stops being the keying line is left low.
    void setKeyingBit(int bit);
    int keyingBit() const { return m_keyingBit; }

    // The load capacitance (pF) a clock chip's crystal wants: 6, 8 or 10; another value is
    // ignored. A change reaches a clock chip at once.
    void setCrystalLoad(int pf);
    int crystalLoad() const { return m_crystalLoad; }

    // The output range, in chip terms, of a model clocked so (clamped as the setters clamp).
    static std::pair<long double, long double>
    chipRange(ChipModel model, long double quartz, tDivMul divMul, qint32 divider, qint32 bits);

    long double GetHardwareMin() const { return m_hardwareMin; }
    long double GetHardwareMax() const { return m_hardwareMax; }
    long double GetUserMin() const { return m_userMin; }
    long double GetUserMax() const { return m_userMax; }

    long double Quartz() const { return m_quartz; }
    tDivMul DivMul() const { return m_divMul; }
    qint32 Divider() const { return m_divider; }
    qint16 Bits() const { return m_bits; }
    long double Clock() const { return m_clock; }
    long double Frequency1() const { return m_frequency1; }
    long double Frequency0() const { return m_frequency0; }
    long double TwoPowBits() const { return m_twoPowBits; }

    quint16 PortAddress() const { return m_portAddress; }
    quint8 PortShadow() const { return m_portShadow; }
    qint16 PortIndex() const { return m_portIndex; }

    // The value clamped into [low, high], the low bound tested first.
    static long double Limit(long double value, long double low, long double high);
    QString FreqToStr(long double value) const;

    // The tuning word that a chip frequency loads with the current clock and accumulator.
    qint32 tuningWord(long double frequency) const;

signals:
    void quartzChanged(long double quartz);
    void dividerChanged(qint32 divider);
    void bitsChanged(qint32 bits);
    void clockChanged(long double clock);
    void hardwareLimitsChanged(long double minimum, long double maximum);
    // The user band was set (whether or not it changed). Raised inside SetUserLimits after the
    // limits are stored and before both frequencies are clamped into them and loaded, so that
    // a listener connected directly may tune Freq1 into the new band first.
    void bandChanged(long double minimum, long double maximum);
    void frequency1Changed(long double frequency);
    void frequency0Changed(long double frequency);
    void plansChanged(const FrequencyPlans &plans);
    void modelChanged(ChipModel model);
    void transmittingChanged(bool transmitting);

protected:
    virtual void DoUserMinMaxChange();

private:
    void Recalculate();
    void LoadFrequency(int registerNumber);
    // Puts the model's protocol in place; the loads of reconfigure wait and the new protocol
    // starts the chip with the final words.
    template <typename Reconfigure> void changeModel(ChipModel model, Reconfigure reconfigure);
    void driveKeyingLine(bool high);
    bool hasDataLines() const;
    qint32 wordBits(qint32 bits) const;
    // Clamp, store and tell a clock value, without recalculating.
    void storeQuartz(long double value);
    void storeDivider(qint32 value);
    void storeBits(qint32 value);
    void storePlans(const FrequencyPlans &plans);
    void storeClockAndPlans(long double quartz, qint32 bits, tDivMul divMul, qint32 divider,
                            const FrequencyPlans &plans);

    PortOutput *m_output;
    QChar m_decimalSeparator;

    quint16 m_portAddress = 0;
    quint8 m_portShadow = InitialPortShadow;
    qint16 m_portIndex = 0;

    long double m_quartz = 55000;
    qint32 m_divider = 1;
    tDivMul m_divMul = tDivMul::Divide;
    qint16 m_bits = 32;
    long double m_clock = 0;
    long double m_hardwareMin = 0;
    long double m_hardwareMax = 0;
    long double m_userMin = 0;
    long double m_userMax = 0;
    long double m_frequency1 = 0;
    long double m_frequency0 = 0;
    long double m_twoPowBits = 1;
    long double m_chipMin = 0;
    long double m_chipMax = 0;
    FrequencyPlans m_plans;
    ChipModel m_model = ChipModel::Classic;
    std::unique_ptr<LoadProtocol> m_protocol;
    bool m_transmitting = false;
    int m_keyingBit = 0;
    int m_crystalLoad;
    bool m_keyed = false; // the keying line's level
    // Whether a byte went out since the port was chosen: until then no line needs correcting,
    // as the first byte carries the keying line's level.
    bool m_linesDriven = false;
    int m_loadBatches = 0;
    bool m_loadWaiting[2] = {false, false}; // by register number
};

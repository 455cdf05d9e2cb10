// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tuning/SweepRule.h"

#include <QObject>

class DdsControlPage;
class FrequencyEntry;
class IniFile;
class NumberConverter;
class PreferencesPage;
class QTimer;
class TDdsChip;

// Stepping Freq1 by the step size, one step at a time or swept by the timer in one of three
// modes, with the delay chosen by the step size. The sweep's state is its own: others ask.
class SweepControl : public QObject {
    Q_OBJECT
public:
    SweepControl(TDdsChip &chip, const NumberConverter &numbers, DdsControlPage &page,
                 PreferencesPage &preferences, FrequencyEntry &entry, QObject *parent = nullptr);

    long double StepSize() const { return m_stepSize; }
    long double SweepStep() const { return m_sweepStep; }
    bool Sweeping() const { return m_sweeping; }
    // True while a timer step of the sweep tunes Freq1.
    bool stepping() const { return m_stepping; }
    SweepMode mode() const { return m_mode; }

    // The sweep flag is cleared first thing at start-up.
    void clearSweeping() { m_sweeping = false; }
    void StopSweep();
    void StepBoxKbEnter();
    void ButtonStepDownClick();
    void ButtonStepUpClick();
    // The wheel over a field: the steps of the step buttons, the focus left where it is.
    void wheelFreq1(int steps);
    void wheelFreq0(int steps);
    // A sweep button was clicked; down is its state after the click.
    void ButtonUpDownClick(SweepDirection direction, bool down);
    void TimerStepTimer();
    void RadioGroupUpDownClick(int index);

    // The delays, the mode and the step box; the step size follows the step box.
    void readSettings(const IniFile &ini);
    void writeStepBox(IniFile &ini) const;
    void writePreferences(IniFile &ini) const;

signals:
    // A sweep starts or turns round, and one ends, wherever it is.
    void sweepStarted(SweepDirection direction);
    void sweepStopped();

private:
    void focusFreq1AtStart();

    TDdsChip &m_chip;
    const NumberConverter &m_numbers;
    DdsControlPage &m_page;
    PreferencesPage &m_preferences;
    FrequencyEntry &m_entry;
    QTimer *m_timerStep;

    long double m_stepSize = 1;  // kHz, always within 0.001..1000
    long double m_sweepStep = 0; // signed: up or down
    bool m_sweeping = false;
    bool m_stepping = false;
    SweepMode m_mode = SweepMode::SingleSweep;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/SweepControl.h"

#include "core/chip/DdsChip.h"
#include "core/files/IniFile.h"
#include "core/files/SettingValues.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/SweepRule.h"
#include "gui/tuning/DdsControlPage.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/PreferencesPage.h"

#include <QScopedValueRollback>
#include <QTimer>

// The timer is owned by this object; it ticks every 100 ms until a sweep sets its delay, with a
// precise timer so that short delays keep their length.
SweepControl::SweepControl(TDdsChip &chip, const NumberConverter &numbers, DdsControlPage &page,
                           PreferencesPage &preferences, FrequencyEntry &entry, QObject *parent)
    : QObject(parent), m_chip(chip), m_numbers(numbers), m_page(page), m_preferences(preferences),
      m_entry(entry), m_timerStep(new QTimer(this))
{
    m_timerStep->setObjectName(QStringLiteral("TimerStep"));
    m_timerStep->setTimerType(Qt::PreciseTimer);
    m_timerStep->setInterval(100);
    connect(&m_page, &DdsControlPage::stepEntered, this, &SweepControl::StepBoxKbEnter);
    connect(&m_page, &DdsControlPage::stepDownClicked, this, &SweepControl::ButtonStepDownClick);
    connect(&m_page, &DdsControlPage::stepUpClicked, this, &SweepControl::ButtonStepUpClick);
    connect(&m_page, &DdsControlPage::sweepButtonClicked, this, &SweepControl::ButtonUpDownClick);
    connect(&m_page, &DdsControlPage::freq1Wheeled, this, &SweepControl::wheelFreq1);
    connect(&m_page, &DdsControlPage::freq0Wheeled, this, &SweepControl::wheelFreq0);
    connect(m_timerStep, &QTimer::timeout, this, &SweepControl::TimerStepTimer);
    connect(&m_preferences, &PreferencesPage::upDownModeSelected, this,
            &SweepControl::RadioGroupUpDownClick);
}

void SweepControl::StopSweep()
{
    // Returning early when no sweep runs means sweepStopped comes once per sweep, however often
    // handlers call this.
    if (!m_sweeping)
        return;
    m_timerStep->stop();
    // Both buttons are released, as the one that started the sweep is not recorded.
    m_page.releaseSweepButton(SweepDirection::Down);
    m_page.releaseSweepButton(SweepDirection::Up);
    m_sweeping = false;
    emit sweepStopped();
}

void SweepControl::StepBoxKbEnter()
{
    long double typed = 0;
    // The step size is taken from the box's text on each call, and limitedStepSize bounds it.
    m_numbers.ParseDecimal(m_page.stepText(), typed);
    m_stepSize = limitedStepSize(typed);
}

void SweepControl::ButtonStepDownClick()
{
    wheelFreq1(-1);
    focusFreq1AtStart();
}

void SweepControl::ButtonStepUpClick()
{
    wheelFreq1(1);
    focusFreq1AtStart();
}

void SweepControl::wheelFreq1(int steps)
{
    StopSweep();
    // Example: at 7050 kHz with a step of 0.1 kHz, three wheel steps down tune Freq1 to 7049.7
    // kHz.
    m_entry.TuneFreq1(m_chip.Frequency1() + steps * m_stepSize);
}

void SweepControl::wheelFreq0(int steps)
{
    StopSweep();
    m_entry.TuneFreq0(m_chip.Frequency0() + steps * m_stepSize);
}

void SweepControl::ButtonUpDownClick(SweepDirection direction, bool down)
{
    // In the continuous ramp mode the Down button starts nothing: it is released and any running
    // sweep ends.
    if (direction == SweepDirection::Down && m_mode == SweepMode::ContinuousRamp) {
        m_page.releaseSweepButton(SweepDirection::Down);
        StopSweep();
        return;
    }
    // Gaining the focus stops a running sweep, so that a click during a sweep only stops it.
    focusFreq1AtStart();
    // Releasing a sweep button ends the sweep.
    if (!down) {
        StopSweep();
        return;
    }
    // The step box is read again here, so a step typed without Enter still sets the sweep's size.
    StepBoxKbEnter();
    // Up sweeps by +step, Down by -step.
    m_sweepStep = direction == SweepDirection::Up ? m_stepSize : -m_stepSize;

    long double typedDelay = 0;
    // delayFieldFor picks the delay field by the step size, and sweepDelayMs turns its text into
    // the timer's interval.
    m_numbers.ParseDecimal(m_preferences.delayText(delayFieldFor(m_stepSize)), typedDelay);
    const int delay = sweepDelayMs(typedDelay);
    focusFreq1AtStart();

    // A new interval restarts the period; the same one leaves a running timer alone.
    if (m_timerStep->interval() != delay)
        m_timerStep->setInterval(delay);
    if (!m_timerStep->isActive())
        m_timerStep->start();
    // Clicking the other direction while a sweep runs reaches here too and raises sweepStarted
    // again, for the turn.
    m_sweeping = true;
    emit sweepStarted(direction);
}

void SweepControl::TimerStepTimer()
{
    // nextSweepTick takes Freq1, the signed step, the user band and the mode, and returns the next
    // frequency, the step to use next, whether to stop and whether the frequency lies in the band.
    const SweepTick tick = nextSweepTick(m_chip.Frequency1(), m_sweepStep, m_chip.GetUserMin(),
                                         m_chip.GetUserMax(), m_mode);
    // Stopping before the tune clears m_sweeping, so a tick that stops tunes nothing even when its
    // frequency is in the band.
    if (tick.stop)
        StopSweep();
    // The step is taken over even on a stopping tick, so a reversal in the triangle mode survives
    // into the next tick.
    m_sweepStep = tick.step;
    if (tick.inBand && m_sweeping) {
        // m_stepping is set only for this tune, so listeners such as TuningAnnouncer can keep the
        // sweep's steps silent.
        const QScopedValueRollback<bool> step(m_stepping, true);
        m_entry.sweepFreq1(tick.frequency);
    }
}

void SweepControl::RadioGroupUpDownClick(int index)
{
    m_mode = sweepModeOfIndex(index);
}

void SweepControl::focusFreq1AtStart()
{
    m_page.focusFreq1AtStart();
}

void SweepControl::readSettings(const IniFile &ini)
{
    for (int i = 0; i < PreferencesPage::DelayFields; ++i)
        m_preferences.showDelayText(i, ini.read(Settings::Time[i]));
    // selectUpDownMode reports the mode, so the stored mode reaches m_mode through
    // RadioGroupUpDownClick.
    m_preferences.selectUpDownMode(ini.read(Settings::SteppingMode));

    const StepBoxEntry stepBox = storedStepBox(ini, m_page.stepItemCount());
    m_page.showStepItem(stepBox.index);
    // -1 stands for a typed step, whose text is shown as it was stored.
    if (stepBox.index == -1)
        m_page.showStepText(stepBox.text);
    // The step size is derived from whatever the box now shows.
    StepBoxKbEnter();
}

void SweepControl::writeStepBox(IniFile &ini) const
{
    ::writeStepBox(ini, {m_page.stepItem(), m_page.stepText()});
}

void SweepControl::writePreferences(IniFile &ini) const
{
    for (int i = 0; i < PreferencesPage::DelayFields; ++i)
        ini.write(Settings::Time[i], m_preferences.delayText(i));
    // The mode is stored as its index, -1 when none is selected.
    ini.write(Settings::SteppingMode, m_preferences.upDownMode());
}

#pragma once

#include <QObject>

class DdsControlPage;
class FrequencyEntry;
class IniFile;
class NumberConverter;
class PreferencesPage;
class TDdsChip;

// Stepping Freq1 by the step size, one step at a time or swept by the timer in one of three
// modes, with the delay chosen by the step size.
class SweepControl : public QObject {
    Q_OBJECT
public:
    SweepControl(TDdsChip &chip, const NumberConverter &numbers, DdsControlPage &page,
                 PreferencesPage &preferences, FrequencyEntry &entry, QObject *parent = nullptr);

    long double StepSize = 1;
    long double SweepStep = 0;
    bool Sweeping = false;
    int SweepMode = 0;

    void StopSweep();
    void StepBoxKbEnter();
    void ButtonStepDownClick();
    void ButtonStepUpClick();
    void ButtonUpDownClick(QObject *sender);
    void TimerStepTimer();
    void RadioGroupUpDownClick();

    // The delays, the mode and the step box; the step size follows the step box.
    void readSettings(const IniFile &ini);
    void writeStepBox(IniFile &ini) const;
    void writePreferences(IniFile &ini) const;

private:
    void step(long double by);
    void focusFreq1AtStart();

    TDdsChip &chip;
    const NumberConverter &numbers;
    DdsControlPage &page;
    PreferencesPage &preferences;
    FrequencyEntry &entry;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <optional>

class DdsControlPage;
class Dialogs;
class NumberConverter;
class TDdsChip;
struct TuningStep;

// Typing, swapping and copying the two frequencies; TuneFreq1 and TuneFreq0 for everyone who
// tunes. The slider follows Freq1 wherever it comes from; Freq0 moves nothing else. Each action
// reaches the chip as one step.
class FrequencyEntry : public QObject {
    Q_OBJECT
public:
    FrequencyEntry(TDdsChip &chip, const NumberConverter &numbers, Dialogs &dialogs,
                   DdsControlPage &page, QObject *parent = nullptr);

    // The two fields and the slider show the chip's frequencies from now on.
    void linkChip();

    void TuneFreq1(long double frequency);
    void TuneFreq0(long double frequency);
    // The sweep's step: the chip follows it, the field only while the user is not typing.
    void sweepFreq1(long double frequency);
    // A frequency recalled from elsewhere for Freq1: a band that does not hold it opens.
    void recallFreq1(long double frequency);

    void Freq1KbEnter();
    void Freq1Enter();
    void Freq1Exit();
    void Freq1Click();
    void Freq0KbEnter();
    void Freq0Enter();
    void Freq0Exit();
    void Label5Click();
    void Label7Click();
    void ButtonSwapClick();
    void ImageF0EqualF1Click();

signals:
    // Every handler that must end a running sweep raises this first.
    void StopSweep();

private:
    // The state a typed text leads to: a band that does not hold it opens to the hardware
    // range. Nothing, after a message, for a text that is no number, or for one out of the
    // chip's range while the register is on the air.
    std::optional<TuningStep> committed(int registerNumber, const QString &typed);
    void followSlider();

    TDdsChip &m_chip;
    const NumberConverter &m_numbers;
    Dialogs &m_dialogs;
    DdsControlPage &m_page;
    bool m_sweeping = false; // a sweep's step is being tuned
};

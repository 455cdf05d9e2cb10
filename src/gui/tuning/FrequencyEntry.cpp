// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/FrequencyEntry.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"
#include "core/tuning/NumberConverter.h"
#include "core/tuning/SliderScale.h"
#include "core/tuning/TuningSteps.h"
#include "gui/tuning/DdsControlPage.h"

#include <QScopedValueRollback>

// The page only reports what the user does, and each handler connected here turns that into at
// most one tune call on the chip. The chip's frequencies reach the page only through linkChip, so
// until it is called the fields and the slider show nothing the chip does.
FrequencyEntry::FrequencyEntry(TDdsChip &chip, const NumberConverter &numbers, Dialogs &dialogs,
                               DdsControlPage &page, QObject *parent)
    : QObject(parent), m_chip(chip), m_numbers(numbers), m_dialogs(dialogs), m_page(page)
{
    connect(&m_page, &DdsControlPage::freq1EnterPressed, this, &FrequencyEntry::Freq1KbEnter);
    connect(&m_page, &DdsControlPage::freq1Entered, this, &FrequencyEntry::Freq1Enter);
    connect(&m_page, &DdsControlPage::freq1Left, this, &FrequencyEntry::Freq1Exit);
    connect(&m_page, &DdsControlPage::freq1Clicked, this, &FrequencyEntry::Freq1Click);
    connect(&m_page, &DdsControlPage::freq0EnterPressed, this, &FrequencyEntry::Freq0KbEnter);
    connect(&m_page, &DdsControlPage::freq0Entered, this, &FrequencyEntry::Freq0Enter);
    connect(&m_page, &DdsControlPage::freq0Left, this, &FrequencyEntry::Freq0Exit);
    connect(&m_page, &DdsControlPage::freq1CaptionClicked, this, &FrequencyEntry::Label5Click);
    connect(&m_page, &DdsControlPage::freq0CaptionClicked, this, &FrequencyEntry::Label7Click);
    connect(&m_page, &DdsControlPage::swapClicked, this, &FrequencyEntry::ButtonSwapClick);
    connect(&m_page, &DdsControlPage::copyClicked, this, &FrequencyEntry::ImageF0EqualF1Click);
}

void FrequencyEntry::linkChip()
{
    // m_sweeping is true only inside sweepFreq1, so showFreq1 can tell a sweep's step from every
    // other change of Freq1; the slider follows in both cases.
    connect(&m_chip, &TDdsChip::frequency1Changed, this, [this](long double frequency) {
        m_page.showFreq1(m_chip.FreqToStr(frequency), m_sweeping);
        followSlider();
    });
    connect(&m_chip, &TDdsChip::frequency0Changed, this,
            [this](long double frequency) { m_page.showFreq0(m_chip.FreqToStr(frequency)); });
    // The slider's position is relative to the user band, so a band change moves the thumb even
    // when Freq1 stays where it is.
    connect(&m_chip, &TDdsChip::bandChanged, this, &FrequencyEntry::followSlider);
}

void FrequencyEntry::followSlider()
{
    // showSliderPosition moves the thumb without reporting a move, so following Freq1 here cannot
    // come back as a sliderMoved and tune the chip again.
    m_page.showSliderPosition(
        sliderPosition(m_chip.Frequency1(), m_chip.GetUserMin(), m_chip.GetUserMax()));
    m_page.showSliderFrequency(m_chip.Frequency1(), m_chip.GetUserMin(), m_chip.GetUserMax());
}

void FrequencyEntry::TuneFreq1(long double frequency)
{
    // The whole current tuning is copied with only register 1 changed, so the change reaches the
    // chip as one tune call.
    m_chip.tune(withFrequency(m_chip.tuning(), 1, frequency));
}

void FrequencyEntry::TuneFreq0(long double frequency)
{
    m_chip.tune(withFrequency(m_chip.tuning(), 0, frequency));
}

void FrequencyEntry::sweepFreq1(long double frequency)
{
    // The rollback sets m_sweeping for the length of this call and restores it on return, so a
    // frequency1Changed emitted during the tune sees the flag set and any later change sees it
    // cleared.
    const QScopedValueRollback<bool> step(m_sweeping, true);
    TuneFreq1(frequency);
}

void FrequencyEntry::recallFreq1(long double frequency)
{
    // A recalled frequency takes the same path as a typed one, with the hardware range as limits,
    // but skips the on-air check that committed makes.
    m_chip.tune(withTypedFrequency(m_chip.tuning(), 1, frequency,
                                   {m_chip.GetHardwareMin(), m_chip.GetHardwareMax()}));
}

std::optional<TuningStep> FrequencyEntry::committed(int registerNumber, const QString &typed)
{
    // A text typedDecimal cannot read ends here with nothing, and no message is shown in this
    // method.
    const std::optional<long double> frequency = m_numbers.typedDecimal(typed);
    if (!frequency)
        return std::nullopt;
    const long double low = m_chip.GetHardwareMin();
    const long double high = m_chip.GetHardwareMax();
    // The hardware check applies only to Freq0 while the chip transmits. Example: with a hardware
    // range of 100 to 30000 kHz, 35000 typed into Freq0 on the air gives the message and nothing;
    // the same text in Freq1, or in Freq0 while receiving, goes on to withTypedFrequency.
    const bool onAir = m_chip.transmitting() && registerNumber == 0;
    if (onAir && (*frequency < low || *frequency > high)) {
        m_dialogs.showError(
            tr("%1 kHz lies outside what the chip makes, %2 to %3 kHz, and Freq0 is on the air: "
               "nothing changes.\nType a frequency in that range.")
                .arg(m_chip.FreqToStr(*frequency), m_chip.FreqToStr(low), m_chip.FreqToStr(high)));
        return std::nullopt;
    }
    return withTypedFrequency(m_chip.tuning(), registerNumber, *frequency, {low, high});
}

// A text that cannot be tuned keeps the field, selected for the correction.
void FrequencyEntry::Freq1KbEnter()
{
    if (const std::optional<TuningStep> next = committed(1, m_page.freq1Text()))
        m_chip.tune(*next);
    else
        m_page.selectFreq1();
}

// Entering Freq1 ends a running sweep first, so the sweep's steps stop changing the register being
// typed.
void FrequencyEntry::Freq1Enter()
{
    emit StopSweep();
    m_page.showFreq1Focused(true);
}

void FrequencyEntry::Freq1Exit()
{
    emit StopSweep();
    m_page.showFreq1Focused(false);
    // Leaving commits the text as Enter does; a text that cannot be tuned selects the field again,
    // taking the focus back to it.
    Freq1KbEnter();
}

void FrequencyEntry::Freq1Click()
{
    emit StopSweep();
}

void FrequencyEntry::Freq0KbEnter()
{
    if (const std::optional<TuningStep> next = committed(0, m_page.freq0Text()))
        m_chip.tune(*next);
    else
        m_page.selectFreq0();
}

void FrequencyEntry::Freq0Enter()
{
    // The Freq0 handlers raise no StopSweep, as a sweep moves only Freq1.
    m_page.showFreq0Focused(true);
}

void FrequencyEntry::Freq0Exit()
{
    m_page.showFreq0Focused(false);
    Freq0KbEnter();
}

void FrequencyEntry::Label5Click()
{
    m_page.selectFreq1();
}

void FrequencyEntry::Label7Click()
{
    m_page.selectFreq0();
}

// Freq0 is loaded first, as it always was.
void FrequencyEntry::ButtonSwapClick()
{
    // Both registers change in one tune call built by withSwappedFrequencies.
    m_chip.tune(withSwappedFrequencies(m_chip.tuning()));
}

// The picture takes no focus, so Freq1's own focus loss does not come: what is typed there is
// committed here, and copied in the same step.
void FrequencyEntry::ImageF0EqualF1Click()
{
    emit StopSweep();
    m_page.showFreq1Focused(false);
    const std::optional<TuningStep> typed = committed(1, m_page.freq1Text());
    if (!typed) {
        m_page.selectFreq1();
        return;
    }
    // The typed state is clamped by the chip before Freq0 is set to Freq1, and both go to the chip
    // as one tune call.
    m_chip.tune(withFreq0AtFreq1(m_chip.clampedTuning(typed->state)));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/BandControl.h"

#include "core/Dialogs.h"
#include "core/bands/BandList.h"
#include "core/chip/DdsChip.h"
#include "core/tuning/BandText.h"
#include "core/tuning/ListedBand.h"
#include "core/tuning/SliderScale.h"
#include "core/tuning/TuningSteps.h"
#include "gui/tuning/DdsControlPage.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/SweepControl.h"

BandControl::BandControl(TDdsChip &chip, Dialogs &dialogs, const BandList &bands,
                         DdsControlPage &page, FrequencyEntry &entry, SweepControl &sweep,
                         QObject *parent)
    : QObject(parent), m_chip(chip), m_dialogs(dialogs), m_bands(bands), m_page(page),
      m_entry(entry), m_sweep(sweep)
{
    m_page.showBands(m_bands.bands());
    connect(&m_bands, &BandList::bandsChanged, &m_page, &DdsControlPage::showBands);
    connect(&m_page, &DdsControlPage::bandPicked, this, &BandControl::BandBoxExit);
    connect(&m_page, &DdsControlPage::bandBoxLeft, this, &BandControl::leaveBandBox);
    connect(&m_page, &DdsControlPage::bandBoxKeyDown, this, &BandControl::BandBoxKeyDown);
    connect(&m_page, &DdsControlPage::sliderMoved, this, &BandControl::FreqScrollBarScroll);
}

void BandControl::linkChip()
{
    connect(&m_chip, &TDdsChip::bandChanged, this, &BandControl::showChipBand);
    connect(&m_chip, &TDdsChip::userMinMaxChange, this, &BandControl::DdsChipUserMinMaxChange);
}

void BandControl::ResetSlider()
{
    m_page.resetSliderScale();
    m_entry.TuneFreq1(m_chip.GetUserMin());
}

// Raised by the chip's one-value setters only: a step of its own puts Freq1 where it goes.
void BandControl::DdsChipUserMinMaxChange()
{
    ResetSlider();
}

// The list's current item is the band shown whenever an item gives that band, so that Up, Down
// and the opened list go on from it. An unlisted band leaves no item current.
void BandControl::showChipBand()
{
    m_page.showBandLimits(m_chip.FreqToStr(m_chip.GetUserMin()),
                          m_chip.FreqToStr(m_chip.GetUserMax()));
    const QString shown = chipBandText();
    m_page.showBand(listedBandShowing(m_bands.bands(), m_page.bandItem(), shown,
                                      m_chip.GetHardwareMin(), m_chip.GetHardwareMax()),
                    shown);
    m_page.resetSliderScale();
    m_page.showSliderPosition(
        sliderPosition(m_chip.Frequency1(), m_chip.GetUserMin(), m_chip.GetUserMax()));
}

void BandControl::BandBoxExit()
{
    const BandTextReading band =
        readBandText(m_page.bandText(), m_chip.GetHardwareMin(), m_chip.GetHardwareMax());
    if (!band.accepted) {
        m_page.showBandRefused(true);
        m_dialogs.showError(
            tr("Range error. Maximum range is\r%1-%2").arg(band.minAllowed).arg(band.maxAllowed));
        return;
    }
    m_chip.tune(withChosenBand(m_chip.tuning(), band.low, band.high));
    // The same band again still puts Freq1 at its bottom; the box shows it either way.
    showChipBand();
    m_page.showBandRefused(false);
}

void BandControl::leaveBandBox()
{
    if (m_page.bandText() != chipBandText())
        BandBoxExit();
}

QString BandControl::chipBandText() const
{
    return bandText(m_chip.GetUserMin(), m_chip.GetUserMax());
}

void BandControl::BandBoxKeyDown(int key)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        BandBoxExit();
}

// The thumb stays where the user put it; Freq1 goes to the whole step below it.
void BandControl::FreqScrollBarScroll(int position)
{
    m_sweep.StepBoxKbEnter();
    m_entry.TuneFreq1(
        sliderFrequency(position, m_chip.GetUserMin(), m_chip.GetUserMax(), m_sweep.StepSize()));
    m_page.showSliderPosition(position);
}

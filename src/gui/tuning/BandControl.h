// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class BandList;
class DdsControlPage;
class Dialogs;
class FrequencyEntry;
class SweepControl;
class TDdsChip;

// The band: typed or picked in the band box, which offers the band list, shown at the ends of
// the slider, and spanned by the slider, which tunes Freq1 in whole steps above the band's lower
// limit.
class BandControl : public QObject {
    Q_OBJECT
public:
    BandControl(TDdsChip &chip, Dialogs &dialogs, const BandList &bands, DdsControlPage &page,
                FrequencyEntry &entry, SweepControl &sweep, QObject *parent = nullptr);

    // The page follows the chip's band from now on.
    void linkChip();

    void ResetSlider();
    void DdsChipUserMinMaxChange();
    void BandBoxExit();
    void BandBoxKeyDown(int key);
    void FreqScrollBarScroll(int position);

private:
    void showChipBand();
    // Leaving the box applies only a band typed there: the one shown stays as it is, and so
    // does Freq1 in it.
    void leaveBandBox();
    // The chip's band as the box writes it.
    QString chipBandText() const;

    TDdsChip &m_chip;
    Dialogs &m_dialogs;
    const BandList &m_bands;
    DdsControlPage &m_page;
    FrequencyEntry &m_entry;
    SweepControl &m_sweep;
};

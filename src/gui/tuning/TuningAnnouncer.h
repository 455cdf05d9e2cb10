// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/TuningState.h"

#include <QObject>
#include <QString>

class SpokenNote;
class SweepControl;
class TDdsChip;
class QWidget;

// Speaks every change of the tuning to a screen reader, whoever made it: the user, the sweep,
// a band, a remote client. One action is said once, with what it changed: the band, Freq1 and
// Freq0 in kHz, transmit on or off. A value loaded again unchanged (a field left, a step at the
// band's edge) is no change. A sweep is said when it starts and where it stops, never step by
// step.
class TuningAnnouncer : public QObject {
    Q_OBJECT
public:
    // The spoken note lives in the window: it speaks while the window is shown.
    TuningAnnouncer(TDdsChip &chip, SweepControl &sweep, QWidget &window,
                    QObject *parent = nullptr);

    // Both frequencies, and transmit while it is on, at once.
    void sayFrequencies();

private:
    // The first change of an action asks for one saying after it.
    void changed();
    void sayChanges();
    QString frequency(int registerNumber) const;

    TDdsChip &m_chip;
    SweepControl &m_sweep;
    SpokenNote *m_note;

    bool m_pending = false;
    QString m_sweepChange;
    bool m_frequency1Moved = false; // by anything but a step of the sweep
    // What was said or held when the last action ended.
    TuningState m_said;
};

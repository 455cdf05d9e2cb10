// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/TuningAnnouncer.h"

#include "core/chip/DdsChip.h"
#include "gui/inputs/SpokenNote.h"
#include "gui/tuning/SweepControl.h"

#include <QStringList>

// m_said starts from the chip's tuning at construction, so only later changes are said; the note
// is parented to the window.
TuningAnnouncer::TuningAnnouncer(TDdsChip &chip, SweepControl &sweep, QWidget &window,
                                 QObject *parent)
    : QObject(parent), m_chip(chip), m_sweep(sweep), m_note(new SpokenNote(&window)),
      m_said(chip.tuning())
{
    // A sweep's steps change Freq1 silently; where it stops is said.
    connect(&m_chip, &TDdsChip::frequency1Changed, this, [this] {
        // m_stepping is true only during a sweep's timer step, so those changes mark nothing and
        // queue nothing.
        if (m_sweep.stepping())
            return;
        m_frequency1Moved = true;
        changed();
    });
    connect(&m_chip, &TDdsChip::frequency0Changed, this, &TuningAnnouncer::changed);
    connect(&m_chip, &TDdsChip::bandChanged, this, &TuningAnnouncer::changed);
    connect(&m_chip, &TDdsChip::transmittingChanged, this, &TuningAnnouncer::changed);
    connect(&m_sweep, &SweepControl::sweepStarted, this, [this](SweepDirection direction) {
        m_sweepChange = (direction == SweepDirection::Up ? tr("Sweep up from %1 kHz")
                                                         : tr("Sweep down from %1 kHz"))
                            .arg(m_chip.FreqToStr(m_chip.Frequency1()));
        changed();
    });
    connect(&m_sweep, &SweepControl::sweepStopped, this, [this] {
        m_sweepChange = tr("Sweep stopped at %1 kHz").arg(m_chip.FreqToStr(m_chip.Frequency1()));
        // The stop frequency is recorded as said, so sayChanges does not repeat Freq1 after "Sweep
        // stopped at".
        m_said.frequency1 = m_chip.Frequency1();
        changed();
    });
}

void TuningAnnouncer::sayFrequencies()
{
    QStringList parts{frequency(1), frequency(0)};
    if (m_chip.transmitting())
        parts << tr("Transmit on");
    m_note->say(parts.join(QStringLiteral(", ")));
}

void TuningAnnouncer::changed()
{
    // Several signals from one action queue a single sayChanges, which runs once control is back
    // in the event loop and the action is complete.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &TuningAnnouncer::sayChanges, Qt::QueuedConnection);
}

// What the action left, in the order a listener needs it: the sweep and transmit first, then
// the band and the frequencies. Switching transmit on says where it transmits.
void TuningAnnouncer::sayChanges()
{
    const TuningState now = m_chip.tuning();
    // Transmit switching on also says Freq0 below, as that is where the chip transmits.
    const bool transmitChanged = now.transmitting != m_said.transmitting;
    QStringList parts;
    if (!m_sweepChange.isEmpty())
        parts << m_sweepChange;
    if (transmitChanged)
        parts << (now.transmitting ? tr("Transmit on") : tr("Transmit off"));
    if (now.userMin != m_said.userMin || now.userMax != m_said.userMax)
        parts << tr("Band %1 to %2 kHz")
                     .arg(m_chip.FreqToStr(now.userMin), m_chip.FreqToStr(now.userMax));
    // Freq1 is said only when a change outside a sweep's steps marked it and it differs from what
    // was last said.
    if (m_frequency1Moved && now.frequency1 != m_said.frequency1)
        parts << frequency(1);
    if (now.frequency0 != m_said.frequency0 || (transmitChanged && now.transmitting))
        parts << frequency(0);
    // The pending flag and the marks are cleared before saying, so changes caused after this point
    // queue a new announcement.
    m_pending = false;
    m_sweepChange.clear();
    m_frequency1Moved = false;
    m_said = now;
    if (!parts.isEmpty())
        m_note->say(parts.join(QStringLiteral(", ")));
}

QString TuningAnnouncer::frequency(int registerNumber) const
{
    // Any register number other than 1 gives Freq0.
    return registerNumber == 1 ? tr("Freq 1 %1 kHz").arg(m_chip.FreqToStr(m_chip.Frequency1()))
                               : tr("Freq 0 %1 kHz").arg(m_chip.FreqToStr(m_chip.Frequency0()));
}

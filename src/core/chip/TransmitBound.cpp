// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/TransmitBound.h"

#include "core/Dialogs.h"
#include "core/chip/DdsChip.h"

#include <QTimer>

TransmitBound::TransmitBound(TDdsChip &chip, Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_chip(chip), m_dialogs(dialogs), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TransmitBound"));
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TransmitBound::expire);
    connect(&m_chip, &TDdsChip::transmittingChanged, this, &TransmitBound::follow);
}

bool TransmitBound::setMinutes(int minutes)
{
    if (minutes < MinMinutes || minutes > MaxMinutes)
        return false;
    m_minutes = minutes;
    return true;
}

void TransmitBound::follow(bool transmitting)
{
    if (transmitting)
        m_timer->start(m_minuteLength * m_minutes);
    else
        m_timer->stop();
}

// Receive first; the message waits for nothing the transmitter needs.
void TransmitBound::expire()
{
    m_chip.setTransmitting(false);
    m_dialogs.showError(tr("Transmit lasted %1 and was switched off: QUILMO went back to receive.\n"
                           "For longer transmissions raise Minutes in section PTT of the settings "
                           "file (at most %2).")
                            .arg(m_minutes == 1 ? tr("1 minute") : tr("%1 minutes").arg(m_minutes))
                            .arg(MaxMinutes));
}

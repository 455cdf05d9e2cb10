// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <chrono>

class Dialogs;
class QTimer;
class TDdsChip;

// Returns the chip to receive once a transmit has lasted the set minutes, then says so: a
// client that hangs or forgets must never leave the transmitter on.
class TransmitBound : public QObject {
    Q_OBJECT
public:
    static constexpr int MinMinutes = 1;
    static constexpr int MaxMinutes = 120;

    TransmitBound(TDdsChip &chip, Dialogs &dialogs, QObject *parent = nullptr);

    // Minutes outside MinMinutes..MaxMinutes change nothing and answer false. A transmit
    // already running keeps the bound it started with.
    bool setMinutes(int minutes);
    int minutes() const { return m_minutes; }
    // How long one of those minutes lasts: a test waits milliseconds, not minutes.
    void setMinuteLength(std::chrono::milliseconds length) { m_minuteLength = length; }

private:
    void follow(bool transmitting);
    void expire();

    TDdsChip &m_chip;
    Dialogs &m_dialogs;
    QTimer *m_timer;
    int m_minutes = 10;
    std::chrono::milliseconds m_minuteLength = std::chrono::minutes(1);
};

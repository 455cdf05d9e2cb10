// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RemoteRig.h"

#include <QObject>

class BandList;
class Dialogs;
class IniFile;
class PreferencesPage;
class RigctlServer;
class TDdsChip;
struct DialRange;

// Lets other radio programs read and tune the frequencies and switch transmit over Hamlib's
// rigctld protocol. Off until the user switches it on; a client's command reaches the chip as
// one step, and a frequency outside the band picks a band of the band list when one holds it.
class RemoteControl : public QObject, public RemoteRig {
    Q_OBJECT
public:
    RemoteControl(TDdsChip &chip, const BandList &bands, PreferencesPage &preferences,
                  Dialogs &dialogs, QObject *parent = nullptr);
    ~RemoteControl() override;

    void readSettings(const IniFile &ini);
    void writeSettings(IniFile &ini) const;

    // Starts, moves or stops the server as the Preferences page says.
    void apply();
    // Closes the server and every connection for good: the program is ending.
    void shutDown();
    bool isListening() const;
    quint16 listeningPort() const;

    long double frequency(int registerNumber) const override;
    bool tune(std::optional<long double> receive, std::optional<long double> transmit) override;
    bool inStep() const override;
    long double hardwareMin() const override;
    long double hardwareMax() const override;
    bool transmitting() const override;
    bool setTransmitting(bool transmitting, std::optional<long double> at) override;

signals:
    // A client's tuning ends a running sweep first.
    void StopSweep();

private:
    DialRange hardware() const;
    void showStatus(const QString &status);

    TDdsChip &m_chip;
    const BandList &m_bands;
    PreferencesPage &m_preferences;
    Dialogs &m_dialogs;
    RigctlServer *m_server;
    std::optional<quint16> m_attempted; // the port last tried while switched on
    bool m_shutDown = false;
};

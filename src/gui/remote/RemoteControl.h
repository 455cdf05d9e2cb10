// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "remote/RemoteRig.h"

#include <QObject>

class BandList;
class Dialogs;
class FrequencyEntry;
class IniFile;
class PreferencesPage;
class RigctlServer;
class TDdsChip;

// Lets other radio programs read and tune the frequencies and switch transmit over Hamlib's
// rigctld protocol.
// Off until the user switches it on; a change from a client takes the path of a typed one, except
// that a frequency outside the band picks a band of the band list when one holds it.
class RemoteControl : public QObject, public RemoteRig {
    Q_OBJECT
public:
    RemoteControl(TDdsChip &chip, FrequencyEntry &entry, const BandList &bands,
                  PreferencesPage &preferences, Dialogs &dialogs, QObject *parent = nullptr);
    ~RemoteControl() override;

    void readSettings(const IniFile &ini);
    void writeSettings(IniFile &ini) const;

    // Starts, moves or stops the server as the Preferences page says.
    void apply();
    bool isListening() const;
    quint16 listeningPort() const;

    long double frequency(int registerNumber) const override;
    void tune(std::optional<long double> receive, std::optional<long double> transmit) override;
    long double hardwareMin() const override;
    long double hardwareMax() const override;
    bool transmitting() const override;
    void setTransmitting(bool transmitting) override;

signals:
    // A client's tuning ends a running sweep first.
    void StopSweep();

private:
    std::optional<quint16> typedPort() const;
    void showStatus(const QString &status);

    TDdsChip &m_chip;
    FrequencyEntry &m_entry;
    const BandList &m_bands;
    PreferencesPage &m_preferences;
    Dialogs &m_dialogs;
    RigctlServer *m_server;
    std::optional<quint16> m_attempted; // the port last tried while switched on
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/remote/RemoteControl.h"

#include "core/Dialogs.h"
#include "core/bands/BandList.h"
#include "core/chip/DdsChip.h"
#include "core/files/IniFile.h"
#include "core/files/SettingValues.h"
#include "core/tuning/TuningSteps.h"
#include "gui/tuning/PreferencesPage.h"
#include "remote/RigctlServer.h"

RemoteControl::RemoteControl(TDdsChip &chip, const BandList &bands, PreferencesPage &preferences,
                             Dialogs &dialogs, QObject *parent)
    : QObject(parent), m_chip(chip), m_bands(bands), m_preferences(preferences), m_dialogs(dialogs),
      m_server(new RigctlServer(*this, {}, this))
{
    connect(&m_preferences, &PreferencesPage::remoteSwitched, this, &RemoteControl::apply);
    connect(&m_preferences, &PreferencesPage::remotePortEntered, this, &RemoteControl::apply);
    showStatus(tr("off"));
}

RemoteControl::~RemoteControl() = default;

void RemoteControl::readSettings(const IniFile &ini)
{
    m_preferences.showRemotePort(remotePortText(ini.read(Settings::RemotePort)));
    m_preferences.showRemoteEnabled(ini.read(Settings::RemoteEnabled));
    apply();
}

void RemoteControl::writeSettings(IniFile &ini) const
{
    ini.write(Settings::RemoteEnabled, m_preferences.remoteEnabled());
    ini.write(Settings::RemotePort, remotePortText(m_preferences.remotePortText()));
}

void RemoteControl::shutDown()
{
    m_shutDown = true;
    m_server->close();
    m_attempted.reset();
}

void RemoteControl::apply()
{
    if (m_shutDown)
        return;
    if (!m_preferences.remoteEnabled()) {
        m_server->close();
        m_attempted.reset();
        showStatus(tr("off"));
        return;
    }
    const std::optional<quint16> port = remotePortOf(m_preferences.remotePortText());
    if (!port) {
        m_server->close();
        showStatus(tr("no valid port"));
        m_dialogs.showError(tr("The remote control port must be a number from 1 to 65535."));
        return;
    }
    // Leaving the port field again does not repeat a failed attempt or its message.
    if (m_attempted == port)
        return;
    m_attempted = port;
    QString error;
    if (!m_server->listen(*port, &error)) {
        showStatus(tr("not listening"));
        m_dialogs.showError(tr("Remote control cannot listen on 127.0.0.1 port %1: %2.\n"
                               "Another program (rigctld?) may use that port: choose "
                               "another on the Preferences page. QUILMO goes on "
                               "without remote control.")
                                .arg(*port)
                                .arg(error));
        return;
    }
    showStatus(tr("listening on 127.0.0.1:%1").arg(*port));
}

bool RemoteControl::isListening() const
{
    return m_server->isListening();
}

quint16 RemoteControl::listeningPort() const
{
    return m_server->port();
}

long double RemoteControl::frequency(int registerNumber) const
{
    return registerNumber == 1 ? m_chip.Frequency1() : m_chip.Frequency0();
}

bool RemoteControl::tune(std::optional<long double> receive, std::optional<long double> transmit)
{
    emit StopSweep();
    m_chip.tune(
        withRemoteFrequencies(m_chip.tuning(), receive, transmit, hardware(), m_bands.bands()));
    return m_chip.inStep();
}

bool RemoteControl::inStep() const
{
    return m_chip.inStep();
}

DialRange RemoteControl::hardware() const
{
    return {m_chip.GetHardwareMin(), m_chip.GetHardwareMax()};
}

long double RemoteControl::hardwareMin() const
{
    return m_chip.GetHardwareMin();
}

long double RemoteControl::hardwareMax() const
{
    return m_chip.GetHardwareMax();
}

bool RemoteControl::transmitting() const
{
    return m_chip.transmitting();
}

bool RemoteControl::setTransmitting(bool transmitting, std::optional<long double> at)
{
    if (transmitting && at)
        emit StopSweep();
    m_chip.tune(withRemoteTransmit(m_chip.tuning(), transmitting, at, hardware(), m_bands.bands()));
    return m_chip.transmitting() == transmitting;
}

void RemoteControl::showStatus(const QString &status)
{
    m_preferences.showRemoteStatus(status);
}

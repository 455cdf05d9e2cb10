// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FrameSettings.h"

#include "core/chip/DdsChip.h"
#include "core/files/IniFile.h"
#include "core/files/SettingValues.h"
#include "core/ports/PortDevices.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/shell/HintSwitch.h"
#include "gui/shell/WindowPlacement.h"

#include <QAction>
#include <QWidget>

// Device names go in first, for each port from 1 to PortDevices::Count, then the page's port
// choice. The chip takes that choice counting from 1, so page index 0 becomes port 1. Returns
// true, meaning centre the window, when either stored coordinate is -1; the window is moved only
// when both are stored.
bool FrameSettings::readPortAndPosition(const IniFile &ini)
{
    // Ports count from 1, while Settings::LptDevice counts from 0.
    for (int port = 1; port <= PortDevices::Count; ++port)
        m_ports.setDeviceName(port, ini.read(Settings::LptDevice[port - 1]));
    m_configure.choosePort(storedPortIndex(ini));
    m_chip.SetLptPort(m_configure.portIndex() + 1);

    const int left = ini.read(Settings::MainLeft);
    const int top = ini.read(Settings::MainTop);
    if (left == -1 || top == -1)
        return true;
    moveFrameTo(m_window, {left, top});
    return false;
}

void FrameSettings::readHints(const IniFile &ini)
{
    m_showHints.setChecked(ini.read(Settings::ShowHint));
    // The hint switch follows the restored check mark, so the popup entry and the window agree
    // from the start.
    HintSwitch::setShown(&m_window, m_showHints.isChecked());
}

void FrameSettings::writePathsPortAndPosition(IniFile &ini, const FileNames &files) const
{
    ini.write(Settings::IniFile, files.IniFileName);
    ini.write(Settings::DbFile, files.DbFileName);
    ini.write(Settings::BandFile, files.BandFileName);
    ini.write(Settings::HelpFile, files.HelpFileName);
    ini.write(Settings::LptPort, m_configure.portIndex());
    const QPoint place = framePosition(m_window);
    ini.write(Settings::MainLeft, place.x());
    ini.write(Settings::MainTop, place.y());
}

void FrameSettings::writeHints(IniFile &ini) const
{
    ini.write(Settings::ShowHint, m_showHints.isChecked());
}

void FrameSettings::writeDevices(IniFile &ini) const
{
    // Same mapping from port number to row as in readPortAndPosition, so a name is read back into
    // the port it was written from.
    for (int port = 1; port <= PortDevices::Count; ++port)
        ini.write(Settings::LptDevice[port - 1], m_ports.deviceName(port));
}

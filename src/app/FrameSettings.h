// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/FileNames.h"

class IniFile;
class PortDevices;
class QAction;
class ConfigurePage;
class QWidget;
class TDdsChip;

// The main window's own keys of the settings file: the file paths, the devices behind LPT1 and
// LPT2 and the port chosen, where the window stands, and whether hints show.
class FrameSettings {
public:
    FrameSettings(QWidget &window, TDdsChip &chip, PortDevices &ports, ConfigurePage &configure,
                  QAction &showHints)
        : m_window(window), m_chip(chip), m_ports(ports), m_configure(configure),
          m_showHints(showHints)
    {}

    // Returns whether the window is to be centred when shown (no stored position).
    bool readPortAndPosition(const IniFile &ini);
    void readHints(const IniFile &ini);

    void writePathsPortAndPosition(IniFile &ini, const FileNames &files) const;
    void writeHints(IniFile &ini) const;
    void writeDevices(IniFile &ini) const;

private:
    QWidget &m_window;
    TDdsChip &m_chip;
    PortDevices &m_ports;
    ConfigurePage &m_configure;
    QAction &m_showHints;
};

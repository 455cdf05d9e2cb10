// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipConfiguration.h"
#include "core/files/SettingsTable.h"

#include <QHash>
#include <QString>

#include <optional>

class ConfigurePage;
class Dialogs;
class IniFile;
class TDdsChip;
class TransmitBound;

// The chip's keys of the settings file: model, clock configuration, band and both
// frequencies, and the transmit switching's keying line and bound. The chip's are stored as
// number texts, so that a bad value is reported like a typed one; it is read as the default,
// and written back as the user wrote it while the value read stays.
class ChipSettings {
public:
    ChipSettings(TDdsChip &chip, ConfigurePage &configure, Dialogs &dialogs, TransmitBound &bound)
        : m_chip(chip), m_configure(configure), m_dialogs(dialogs), m_bound(bound)
    {}

    void read(const IniFile &ini);
    void write(IniFile &ini) const;

private:
    ChipModel storedModel(const IniFile &ini);
    void readChip(const IniFile &ini, ChipModel model);
    long double storedDecimal(const IniFile &ini, const TextSetting &setting);
    qint32 storedInteger(const IniFile &ini, const TextSetting &setting);
    FrequencyPlans storedPlans(const IniFile &ini) const;
    void writePlans(IniFile &ini) const;
    void readTransmitSwitching(const IniFile &ini);
    void tellUncarriedKeyingLine() const;
    void writeTransmitSwitching(IniFile &ini) const;
    // Writes the value's text, or what the user wrote where that was read as this value.
    void writeKept(IniFile &ini, const TextSetting &setting, const QString &value) const;

    struct Kept {
        QString written; // the file's text
        QString read;    // the value it was read as, in the program's own text
    };

    TDdsChip &m_chip;
    ConfigurePage &m_configure;
    Dialogs &m_dialogs;
    TransmitBound &m_bound;
    QHash<QString, Kept> m_kept; // by key
};

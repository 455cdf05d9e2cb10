// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chip/ChipModel.h"

class ConfigurePage;
class Dialogs;
class FrequencyEntry;
struct FrequencyPlans;
class IniFile;
class NumberConverter;
class TDdsChip;
class TransmitBound;

// The chip's keys of the settings file: model, clock configuration, band and both
// frequencies, and the transmit switching's keying line and bound. The chip's are stored as
// number texts, so that a bad value is reported like a typed one.
class ChipSettings {
public:
    ChipSettings(TDdsChip &chip, const NumberConverter &numbers, ConfigurePage &configure,
                 FrequencyEntry &entry, Dialogs &dialogs, TransmitBound &bound)
        : m_chip(chip), m_numbers(numbers), m_configure(configure), m_entry(entry),
          m_dialogs(dialogs), m_bound(bound)
    {}

    void read(const IniFile &ini);
    void write(IniFile &ini) const;

private:
    ChipModel storedModel(const IniFile &ini) const;
    void readClock(const IniFile &ini, ChipModel model);
    FrequencyPlans storedPlans(const IniFile &ini) const;
    void writePlans(IniFile &ini) const;
    void readTransmitSwitching(const IniFile &ini);
    void writeTransmitSwitching(IniFile &ini) const;

    TDdsChip &m_chip;
    const NumberConverter &m_numbers;
    ConfigurePage &m_configure;
    FrequencyEntry &m_entry;
    Dialogs &m_dialogs;
    TransmitBound &m_bound;
};

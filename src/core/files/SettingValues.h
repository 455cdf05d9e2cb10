// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class IniFile;

// Settings whose stored value means more than its row's type and default say.

// The printer port the file chooses, by index (0 for LPT1). A negative entry has no meaning and
// is read as LPT1, like a missing one; an index beyond the ports chooses none.
int storedPortIndex(const IniFile &ini);

// The step box: an entry of its list by index, or no entry (-1) and a typed step beside it.
struct StepBoxEntry {
    int index = -1;
    QString text; // beside -1 only

    bool operator==(const StepBoxEntry &) const = default;
};
// An index that names none of the list's `entries` shows no entry; the text comes back as it
// was typed when it is a step beside -1, else the box stays empty.
StepBoxEntry storedStepBox(const IniFile &ini, int entries);
// The text only beside -1, so that a file without one stays as it was.
void writeStepBox(IniFile &ini, const StepBoxEntry &entry);

// The remote control's TCP port from a typed or stored text: 1 to 65535, spaces around it
// allowed; nothing for anything else.
std::optional<quint16> remotePortOf(const QString &text);
// What the file keeps of such a text, and what its field shows from the file: the port in
// digits, or the default for none.
QString remotePortText(const QString &text);

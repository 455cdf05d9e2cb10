// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class IniFile;
class PreferencesPage;

// The language of the texts, chosen on the Preferences page and kept in the settings file.
// The program starts in it before any window exists; the page shows the choice, and the end of
// the run writes it only once the user chose a language or the file has the key.
QString startLanguage(const QString &iniFileName);
void readLanguage(const IniFile &ini, PreferencesPage &page);
void writeLanguage(IniFile &ini, const PreferencesPage &page);

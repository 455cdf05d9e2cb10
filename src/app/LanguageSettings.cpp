// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageSettings.h"

#include "core/files/IniFile.h"
#include "core/language/Languages.h"
#include "gui/tuning/PreferencesPage.h"

// A file that cannot be read is told of once the window reads it; until then it is the system's.
QString startLanguage(const QString &iniFileName)
{
    const std::optional<IniFile> ini = IniFile::load(iniFileName);
    const QString setting =
        ini ? ini->read(Settings::Language) : QString(Settings::Language.defaultValue);
    return languageToShow(setting, systemLanguages());
}

void readLanguage(const IniFile &ini, PreferencesPage &page)
{
    page.showLanguage(ini.read(Settings::Language));
}

void writeLanguage(IniFile &ini, const PreferencesPage &page)
{
    ini.write(Settings::Language, page.language());
}

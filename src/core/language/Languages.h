// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLatin1String>
#include <QStringList>

#include <functional>
#include <span>

// A language QUILMO speaks: English, in which its texts are written, or one it has a
// translation for.
struct LanguageRow {
    QLatin1String code; // the settings value, and the suffix of its translation and help files
    QLatin1String name; // in the language itself, as its speakers look for it
};

std::span<const LanguageRow> languages();

// The settings value that lets the system decide.
inline constexpr QLatin1String SystemLanguage("system");
// The language the texts are written in, which needs no translation.
inline constexpr QLatin1String SourceLanguage("en");

// The languages the environment asks for, most wanted first, as gettext reads them: the
// messages locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; when it is C or
// POSIX the texts stay English whatever LANGUAGE says, else LANGUAGE's list comes first.
QStringList systemLanguages(const std::function<QString(const char *)> &environment);
QStringList systemLanguages();

// The code of the language to show: the setting's when QUILMO speaks it, else the first of the
// system's languages it speaks ("de_AT.UTF-8" is German), else English.
QString languageToShow(const QString &setting, const QStringList &systemLanguages);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Languages.h"

#include <QRegularExpression>

namespace {

constexpr LanguageRow Rows[] = {
    {SourceLanguage, QLatin1String("English")},
    {QLatin1String("de"), QLatin1String("Deutsch")},
};

// "de_DE.UTF-8@euro" and "de-AT" speak "de".
QString languageOf(const QString &locale)
{
    static const QRegularExpression Separators(QStringLiteral("[_.@-]"));
    return locale.section(Separators, 0, 0).toLower();
}

bool isPlainC(const QString &locale)
{
    const QString language = locale.section(QLatin1Char('.'), 0, 0);
    return language.isEmpty() || language == QLatin1String("C") ||
           language == QLatin1String("POSIX");
}

const LanguageRow *spoken(const QString &code)
{
    for (const LanguageRow &row : Rows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

} // namespace

std::span<const LanguageRow> languages()
{
    return Rows;
}

QStringList systemLanguages(const std::function<QString(const char *)> &environment)
{
    QString messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = environment(variable);
        if (!messages.isEmpty())
            break;
    }
    if (isPlainC(messages))
        return {};
    QStringList wanted = environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted << messages;
    return wanted;
}

QStringList systemLanguages()
{
    return systemLanguages([](const char *variable) { return qEnvironmentVariable(variable); });
}

QString languageToShow(const QString &setting, const QStringList &systemLanguages)
{
    if (const LanguageRow *row = spoken(setting.trimmed().toLower()))
        return row->code;
    for (const QString &locale : systemLanguages) {
        // English written as C inside LANGUAGE's list ends the search as well.
        if (isPlainC(locale))
            break;
        if (const LanguageRow *row = spoken(languageOf(locale)))
            return row->code;
    }
    return SourceLanguage;
}

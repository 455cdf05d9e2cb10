// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Translations.h"

#include "core/language/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Translations::Translations(const QString &language)
{
    if (language == SourceLanguage)
        return;
    // QUILMO's own are built into the program; Qt's come with Debian's qt6-translations-l10n.
    m_ownLoaded = m_own.load(QStringLiteral(":/i18n/quilmo_") + language);
    m_qtLoaded = m_qt.load(QStringLiteral("qtbase_") + language,
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (m_ownLoaded)
        QCoreApplication::installTranslator(&m_own);
    if (m_qtLoaded)
        QCoreApplication::installTranslator(&m_qt);
}

Translations::~Translations()
{
    QCoreApplication::removeTranslator(&m_own);
    QCoreApplication::removeTranslator(&m_qt);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTranslator>

// Puts a language's texts in place for as long as it lives: QUILMO's own, and Qt's for the
// dialogs and buttons that Qt itself writes. English needs neither.
class Translations {
public:
    explicit Translations(const QString &language);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Whether QUILMO's and Qt's texts of the language were both found.
    bool complete() const { return m_ownLoaded && m_qtLoaded; }

private:
    QTranslator m_own;
    QTranslator m_qt;
    bool m_ownLoaded = false;
    bool m_qtLoaded = false;
};

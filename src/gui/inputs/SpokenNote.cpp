// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/SpokenNote.h"

#include "gui/inputs/AccessibleFactory.h"

#include <QAccessible>

SpokenNote::SpokenNote(QWidget *window) : QWidget(window), m_text(new SpokenText(this))
{
    installAccessibleFactory();
    setObjectName(QStringLiteral("SpokenNote"));
    m_text->setObjectName(QStringLiteral("SpokenText"));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    m_text->setGeometry(0, 0, 0, 0);
}

void SpokenNote::say(const QString &text)
{
    // Nothing while the window is hidden: a note shown with it would speak a stale text.
    if (!window()->isVisible())
        return;
    m_text->setAccessibleName(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(m_text, text);
    QAccessible::updateAccessibility(&announcement);
#else
    m_text->hide();
    m_text->show();
#endif
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/AltChordGuard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

// Watches every event in the application through a filter on the application object, which must
// exist before construction. A Shortcut whose first key carries Alt sets m_chordUsed; a
// non-spontaneous ShortcutOverride for the Alt key is then accepted and swallowed; any release of
// Alt clears the flag. Every other event passes on unchanged.
AltChordGuard::AltChordGuard(QObject *parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool AltChordGuard::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut: {
        const QKeySequence key = static_cast<QShortcutEvent *>(event)->key();
        if (!key.isEmpty() && key[0].keyboardModifiers().testFlag(Qt::AltModifier))
            m_chordUsed = true;
        return false;
    }
    case QEvent::ShortcutOverride:
        // The press sent on again is no spontaneous event; taken here, the menu bar never sees it.
        if (m_chordUsed && !event->spontaneous() &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            m_chordUsed = false;
        return false;
    default:
        return false;
    }
}

#include "inputs/InputEvents.h"

#include <QKeyEvent>

bool producesCarriageReturn(const QKeyEvent *event)
{
    const QString text = event->text();
    if (!text.isEmpty())
        return text == QStringLiteral("\r");
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool FocusTracker::gained()
{
    if (focused)
        return false;
    focused = true;
    return true;
}

bool FocusTracker::lost(Qt::FocusReason reason)
{
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !focused)
        return false;
    focused = false;
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/EnterEdit.h"

#include "gui/inputs/AccessibleFactory.h"
#include "gui/inputs/InputEvents.h"
#include "gui/inputs/TypingLimit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TEnterEdit::TEnterEdit(QWidget *parent)
    : QLineEdit(parent), m_focus(
                             *this, [this] { emit OnEnter(); }, [this] { emit OnExit(); })
{
    installAccessibleFactory();
    setAcceptDrops(false); // text arrives by typing and pasting only
}

void TEnterEdit::setMaxLength(int length)
{
    delete validator();
    setValidator(new TypingLimit(length, *this, *this));
}

void TEnterEdit::keyPressEvent(QKeyEvent *event)
{
    if (producesCarriageReturn(event))
        emit OnKbEnter();
    QLineEdit::keyPressEvent(event);
}

void TEnterEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    m_focus.focusIn();
}

void TEnterEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    m_focus.focusOut(event->reason());
}

void TEnterEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}

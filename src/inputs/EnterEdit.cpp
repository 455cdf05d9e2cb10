#include "inputs/EnterEdit.h"

#include "inputs/InputEvents.h"
#include "inputs/TypingLimit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

TEnterEdit::TEnterEdit(QWidget *parent) : QLineEdit(parent) {}

void TEnterEdit::setMaxLength(int length)
{
    delete validator();
    setValidator(new TypingLimit(length, this));
}

void TEnterEdit::keyPressEvent(QKeyEvent *event)
{
    if (producesCarriageReturn(event))
        emit OnKbEnter(this);
    QLineEdit::keyPressEvent(event);
}

void TEnterEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (focus.gained())
        emit OnEnter(this);
}

void TEnterEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (focus.lost(event->reason()))
        emit OnExit(this);
}

void TEnterEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick(this);
}

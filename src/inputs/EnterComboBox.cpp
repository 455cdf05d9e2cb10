#include "inputs/EnterComboBox.h"

#include "inputs/InputEvents.h"
#include "inputs/TypingLimit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

TEnterComboBox::TEnterComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { emit OnClick(this); });
}

void TEnterComboBox::setMaxLength(int length)
{
    delete validator();
    setValidator(new TypingLimit(length, this));
}

void TEnterComboBox::keyPressEvent(QKeyEvent *event)
{
    emit OnKeyDown(this, event->key());
    if (producesCarriageReturn(event))
        emit OnKbEnter(this);
    QComboBox::keyPressEvent(event);
}

void TEnterComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    focus.gained();
}

void TEnterComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (focus.lost(event->reason()))
        emit OnExit(this);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/EnterComboBox.h"

#include "gui/inputs/AccessibleFactory.h"
#include "gui/inputs/InputEvents.h"
#include "gui/inputs/TypingLimit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QWheelEvent>

TEnterComboBox::TEnterComboBox(QWidget *parent)
    : QComboBox(parent), m_focus(
                             *this, [] {}, [this] { emit OnExit(); })
{
    installAccessibleFactory(); // before the edit part is made
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    lineEdit()->setAcceptDrops(false);
    // Enter in the edit part selects the item its text names: that is the Enter key, reported
    // as such, and no pick from the list.
    connect(this, &QComboBox::activated, this, [this] {
        if (!m_enterKeyPending)
            emit OnClick();
    });
}

void TEnterComboBox::setMaxLength(int length)
{
    delete validator();
    setValidator(new TypingLimit(length, *lineEdit(), *this));
}

int TEnterComboBox::itemIndex() const
{
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
}

void TEnterComboBox::keyPressEvent(QKeyEvent *event)
{
    emit OnKeyDown(event->key());
    const bool enter = producesCarriageReturn(event);
    if (enter)
        emit OnKbEnter();
    const QScopedValueRollback<bool> pending(m_enterKeyPending, enter);
    QComboBox::keyPressEvent(event);
}

void TEnterComboBox::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    m_focus.focusIn();
}

void TEnterComboBox::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    m_focus.focusOut(event->reason());
}

void TEnterComboBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

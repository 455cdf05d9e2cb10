// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/ChoiceBox.h"

#include <QWheelEvent>

ChoiceBox::ChoiceBox(QWidget *parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceBox::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

// Input as a person gives it, for what QTest has no call of its own.

// Where the arrow of an editable combo box lies.
inline QPoint comboArrow(const QComboBox &combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = true;
    return combo.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo)
        .center();
}

// Opens the box's list by a click on its arrow and waits as long as the list ignores a click
// (the release of the click that opened it).
inline QAbstractItemView *openComboList(QComboBox &combo)
{
    QTest::mouseClick(&combo, Qt::LeftButton, {}, comboArrow(combo));
    if (!QTest::qWaitFor([&combo] { return combo.view()->isVisible(); }))
        qWarning("the list did not open");
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    return combo.view();
}

// Opens the box's list and clicks the item with that text; false when the box has none or the
// list stays open.
inline bool pickComboItem(QComboBox &combo, const QString &text)
{
    const int item = combo.findText(text);
    if (item < 0)
        return false;
    QAbstractItemView *list = openComboList(combo);
    const QModelIndex index = list->model()->index(item, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return QTest::qWaitFor([list] { return !list->isVisible(); });
}

// A click on the box's arrow while its list is open: the list's window takes it.
inline void clickComboArrowOverList(const QComboBox &combo)
{
    QWidget *list = combo.view()->window();
    QTest::mouseClick(list, Qt::LeftButton, {},
                      list->mapFromGlobal(combo.mapToGlobal(comboArrow(combo))));
}

// One notch of the wheel (120 up, -120 down; a high-resolution wheel sends parts of it) over
// the middle of a widget. With Alt held it arrives as Qt on X11 hands it over: turned sideways.
inline void wheelOver(QWidget &widget, int notch, Qt::KeyboardModifiers modifiers = {})
{
    const QPointF at(widget.rect().center());
    const QPoint angle = modifiers.testFlag(Qt::AltModifier) ? QPoint(notch, 0) : QPoint(0, notch);
    QWheelEvent wheel(at, widget.mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &wheel);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/ScrollBar.h"

#include "gui/inputs/AccessibleFactory.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <algorithm>
#include <map>

namespace {

const std::map<int, QAbstractSlider::SliderAction> KeyActions = {
    {Qt::Key_Left, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
    {Qt::Key_Right, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
    {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
    {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
    {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
    {Qt::Key_End, QAbstractSlider::SliderToMaximum},
};

} // namespace

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget *parent) : QScrollBar(orientation, parent)
{
    installAccessibleFactory();
}

void ScrollBar::setSpokenValue(double value, double minimum, double maximum, double increment)
{
    const bool changed = value != m_spokenValue;
    m_spokenValue = value;
    m_spokenMinimum = minimum;
    m_spokenMaximum = maximum;
    m_spokenIncrement = increment;
    if (changed) {
        QAccessibleValueChangeEvent event(this, value);
        QAccessible::updateAccessibility(&event);
    }
}

void ScrollBar::moveToSpokenValue(double value)
{
    const double span = m_spokenMaximum - m_spokenMinimum;
    const double share = span > 0 ? (value - m_spokenMinimum) / span : 0;
    // Tracking, the move is reported as the user's.
    setSliderPosition(minimum() + qRound(std::clamp(share, 0.0, 1.0) * (maximum() - minimum())));
}

bool ScrollBar::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        endPress();
    return QScrollBar::event(event);
}

void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    const auto action = KeyActions.find(event->key());
    const bool chord = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
    if (action == KeyActions.end() || chord) {
        event->ignore();
        return;
    }
    triggerAction(action->second);
    event->accept();
}

void ScrollBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->ignore();
        return;
    }
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider bar;
    initStyleOption(&bar);
    QStyleOptionFocusRect mark;
    mark.initFrom(this);
    mark.rect = style()
                    ->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, this)
                    .adjusted(2, 2, -2, -2);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, mark);
}

void ScrollBar::wheelEvent(QWheelEvent *event)
{
    event->ignore();
}

// The release that the modal window takes from the bar; no scroll notification comes of it.
void ScrollBar::endPress()
{
    const QSignalBlocker quiet(this);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QScrollBar::mouseReleaseEvent(&release);
}

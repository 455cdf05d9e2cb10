// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/inputs/AccessibleFactory.h"

#include "gui/inputs/ScrollBar.h"
#include "gui/inputs/SpokenNote.h"

#include <QAccessibleWidget>

namespace {

// A slider whose value is the one its scroll bar is told to speak.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(ScrollBar *bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->spokenValue(); }
    void setCurrentValue(const QVariant &value) override
    {
        bar()->moveToSpokenValue(value.toDouble());
    }
    QVariant maximumValue() const override { return bar()->spokenMaximum(); }
    QVariant minimumValue() const override { return bar()->spokenMinimum(); }
    QVariant minimumStepSize() const override { return bar()->spokenIncrement(); }

private:
    ScrollBar *bar() const { return static_cast<ScrollBar *>(widget()); }
};

QAccessibleInterface *quilmoAccessible(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("ScrollBar"))
        return new SliderAccessible(static_cast<ScrollBar *>(widget));
    if (className == QLatin1String("SpokenNote"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("QWidget") && qobject_cast<SpokenNote *>(widget->parent()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

void installAccessibleFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(quilmoAccessible);
}

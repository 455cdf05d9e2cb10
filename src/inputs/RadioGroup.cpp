#include "inputs/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

TRadioGroup::TRadioGroup(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent), buttons(new QButtonGroup(this)), layout(new QVBoxLayout(this))
{
    buttons->setExclusive(false); // exclusivity is ours, so that none may be selected
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    connect(buttons, &QButtonGroup::idClicked, this, [this](int id) { SetItemIndex(id); });
}

void TRadioGroup::addItem(const QString &text)
{
    auto *button = new QRadioButton(text, this);
    buttons->addButton(button, buttons->buttons().size());
    layout->addWidget(button);
}

int TRadioGroup::count() const
{
    return static_cast<int>(buttons->buttons().size());
}

QString TRadioGroup::itemText(int index) const
{
    const QAbstractButton *button = buttons->button(index);
    return button ? button->text() : QString();
}

void TRadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, count() - 1);
    for (QAbstractButton *button : buttons->buttons())
        button->setChecked(buttons->id(button) == index);
    if (index == itemIndex)
        return;
    itemIndex = index;
    if (itemIndex >= 0)
        emit OnClick(this);
}

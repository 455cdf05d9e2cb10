// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>

// A box offering a fixed list to choose from. The wheel changes nothing, as over every control
// but the frequency fields: a choice is made by a click or a key, never by passing over it.
class ChoiceBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceBox(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *event) override;
};

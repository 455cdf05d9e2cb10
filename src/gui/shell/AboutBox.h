// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/inputs/ModalWindow.h"

class QLabel;
class QPushButton;

// Who made the program, which version it is, and the notices of its licence.
class TAboutBox : public ModalWindow {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget *parent = nullptr);

    // The program's picture: a DDS output, a staircase approximating a sine.
    static QPixmap programPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_productName;
    QLabel *m_version;
    QLabel *m_programIcon;
    QLabel *m_notices;
    QPushButton *m_okButton;
};

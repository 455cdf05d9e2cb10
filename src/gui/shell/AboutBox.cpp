// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/AboutBox.h"

#include "core/Version.h"
#include "gui/inputs/MnemonicClick.h"
#include "gui/inputs/PixelFont.h"
#include "gui/shell/WindowPlacement.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace {

constexpr int ClientWidth = 288;
constexpr QSize PictureSize(259, 177);
constexpr QRect NoticeRoom(8, 256, 272, 0); // its height follows the text
constexpr int ButtonHeight = 33;

QLabel *line(const QString &text, QWidget *parent, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setFont(font);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : ModalWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(tr("About"));
    setFont(pixelFont(QStringLiteral("Arial"), 13));
    setStyleSheet(QStringLiteral("QLabel { color: black; }"));

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    panel->setGeometry(8, 8, 272, 243);

    m_productName = line(tr("Program: QUILMO"), panel, {8, 6, 150, 18},
                         pixelFont(QStringLiteral("Arial"), 15, true));
    m_productName->setObjectName(QStringLiteral("ProductName"));
    m_version = line(tr("Version:  %1").arg(QLatin1String(QuilmoVersion)), panel, {150, 6, 114, 18},
                     pixelFont(QStringLiteral("Arial"), 15, true));
    m_version->setObjectName(QStringLiteral("Version"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_programIcon = new QLabel(panel);
    m_programIcon->setObjectName(QStringLiteral("ProgramIcon"));
    m_programIcon->setGeometry(QRect(QPoint(6, 28), PictureSize));
    m_programIcon->setPixmap(programPicture());

    line(tr("Written by the QUILMO developers"), panel, {8, 206, 256, 16},
         pixelFont(QStringLiteral("Arial"), 13));
    line(tr("for radio amateurs and experimenters"), panel, {8, 222, 256, 16},
         pixelFont(QStringLiteral("Arial"), 13));

    // The notices a free program owes whoever runs it, between the panel and the button.
    m_notices = new QLabel(tr("Copyright © 2026 The QUILMO developers\n"
                              "QUILMO is free software: you may pass it on and change it under "
                              "the GNU General Public License, version 3 or later. It comes "
                              "with ABSOLUTELY NO WARRANTY, as far as the law allows.\n"
                              "Source code: %1")
                               .arg(QLatin1String(QuilmoHomepage)),
                           this);
    m_notices->setObjectName(QStringLiteral("Notices"));
    m_notices->setFont(pixelFont(QStringLiteral("Arial"), 11));
    m_notices->setWordWrap(true);
    m_notices->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notices->setGeometry(
        NoticeRoom.adjusted(0, 0, 0, m_notices->heightForWidth(NoticeRoom.width())));
    const int buttonTop = m_notices->geometry().bottom() + 6;
    setFixedSize(ClientWidth, buttonTop + ButtonHeight + 6);

    m_okButton = new QPushButton(tr("&OK"), this);
    m_okButton->setObjectName(QStringLiteral("Button1"));
    m_okButton->setToolTip(tr("Close this window"));
    m_okButton->setGeometry(18, buttonTop, 252, ButtonHeight);
    m_okButton->setDefault(true);
    MnemonicClick::attach(*m_okButton);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

QPixmap TAboutBox::programPicture()
{
    QPixmap picture(PictureSize);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(picture.rect().adjusted(0, 0, -1, -1));

    const int axis = 88;
    const int left = 12;
    const int width = PictureSize.width() - 2 * left;
    painter.drawLine(left, axis, left + width, axis);

    // One word per sample: the phase accumulator stepping through two periods.
    QPainterPath staircase;
    constexpr int Samples = 32;
    for (int i = 0; i <= Samples; ++i) {
        const double phase = 4 * std::numbers::pi * i / Samples;
        const QPointF point(left + width * i / double(Samples), axis - 62 * std::sin(phase));
        if (i == 0) {
            staircase.moveTo(point);
        } else {
            staircase.lineTo(point.x(), staircase.currentPosition().y());
            staircase.lineTo(point);
        }
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.drawPath(staircase);

    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    QPainterPath sine;
    for (int x = 0; x <= width; ++x) {
        const QPointF point(left + x, axis - 62 * std::sin(4 * std::numbers::pi * x / width));
        x == 0 ? sine.moveTo(point) : sine.lineTo(point);
    }
    painter.drawPath(sine);

    painter.setFont(pixelFont(QStringLiteral("Arial"), 15, true));
    painter.drawText(QRect(0, 154, PictureSize.width(), 20), Qt::AlignCenter,
                     tr("f = W × clock / 2^bits"));
    return picture;
}

void TAboutBox::showEvent(QShowEvent *event)
{
    centreOnScreen(*this);
    ModalWindow::showEvent(event);
}

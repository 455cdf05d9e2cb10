// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/bands/FormEditBands.h"

#include "core/files/TextLines.h"
#include "gui/inputs/PixelFont.h"
#include "gui/shell/HintSwitch.h"
#include "gui/shell/WindowPlacement.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr QSize ClientSize(160, 273);
constexpr int PanelHeight = 37;

QPushButton *button(const QString &name, const QString &text, const QString &hint, QWidget *parent,
                    int x)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setGeometry(x, 5, 62, 26);
    b->setAutoDefault(true); // Enter clicks it while it has the focus; in the text, a new line
    return b;
}

} // namespace

TFormEditBands::TFormEditBands(QWidget *parent)
    : ModalWindow(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormEditBands"));
    setWindowTitle(tr("Edit bands"));
    setFixedSize(ClientSize);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_bandEditor = new QPlainTextEdit;
    m_bandEditor->setObjectName(QStringLiteral("Memo1"));
    m_bandEditor->setAccessibleName(tr("Bands"));
    m_bandEditor->setFont(pixelFont(QStringLiteral("Courier New"), 13));
    // Without wrapping a long band stays one band.
    m_bandEditor->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_bandEditor->setTabChangesFocus(true);
    m_bandEditor->setAcceptDrops(false);
    layout->addWidget(m_bandEditor);

    auto *panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFixedHeight(PanelHeight);
    m_okButton =
        button(QStringLiteral("ButtonEditBandOk"), tr("OK"), tr("Close this window"), panel, 17);
    m_cancelButton = button(QStringLiteral("ButtonEditBandCancel"), tr("Cancel"),
                            tr("Close this window without change"), panel, 85);
    layout->addWidget(panel);

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Every band ends its line, so that an empty band stays a line of its own, also the first and
// the last.
void TFormEditBands::setBands(const QStringList &bands)
{
    QString text;
    for (const QString &band : bands)
        text += band + QLatin1Char('\n');
    m_bandEditor->setPlainText(text);
}

QStringList TFormEditBands::bands() const
{
    QStringList lines = m_bandEditor->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        line = firstCharacters(line, MaxLineLength);
    return lines;
}

void TFormEditBands::changeEvent(QEvent *event)
{
    ModalWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFormEditBands::FormActivate()
{
    if (m_hintSource)
        HintSwitch::setShown(this, HintSwitch::shown(m_hintSource));
}

void TFormEditBands::showEvent(QShowEvent *event)
{
    centreOnScreen(*this);
    ModalWindow::showEvent(event);
}

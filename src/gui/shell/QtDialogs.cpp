// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/shell/QtDialogs.h"

#include "gui/shell/FileChoiceDialog.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString caption()
{
    return QApplication::applicationName();
}

// A carriage return starts a new line, as the program's messages expect.
QString shown(QString message)
{
    return message.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

void QtDialogs::showError(const QString &message)
{
    QMessageBox::critical(m_parent, caption(), shown(message), QMessageBox::Ok);
}

void QtDialogs::showInformation(const QString &message)
{
    QMessageBox::information(m_parent, caption(), shown(message), QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString &question)
{
    return QMessageBox::question(m_parent, caption(), shown(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString &title, const QString &prompt,
                                          const QString &initialText, int maxLength)
{
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    if (auto *edit = dialog.findChild<QLineEdit *>()) {
        edit->setMaxLength(maxLength);
        // A screen reader names the field by its prompt; without one, by the title's question.
        if (prompt.isEmpty())
            edit->setAccessibleName(title);
    }
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::askOpenFileName(const QString &title, const QStringList &filters)
{
    FileChoiceDialog dialog(m_parent, title, filters, QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return dialog.chosenFile();
}

std::optional<FileChoice> QtDialogs::askSaveFileName(const QString &title,
                                                     const QStringList &filters)
{
    FileChoiceDialog dialog(m_parent, title, filters, QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.chosenFile(), dialog.chosenFilter()};
}

/*
 * Shows the program's errors, yes/no questions and text prompts as modal Qt dialogs, parented to
 * parent and captioned with the application name. askText returns nothing when the dialog is
 * cancelled; otherwise it returns the text entered.
 */
#include "app/QtDialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString caption()
{
    return QApplication::applicationName();
}

} // namespace

void QtDialogs::showError(const QString &message)
{
    QMessageBox::critical(parent, caption(), message, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString &question)
{
    return QMessageBox::question(parent, caption(), question, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString &title, const QString &prompt,
                                          const QString &initialText, int maxLength)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    // The length cap applies only when the dialog's line edit is found.
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

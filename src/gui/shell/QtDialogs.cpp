#include "gui/shell/QtDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>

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

// "CSV files (*.csv)" gives "csv"; a filter without one pattern gives none.
QString suffixOf(const QString &filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
    return pattern.match(filter).captured(1);
}

} // namespace

void QtDialogs::showError(const QString &message)
{
    QMessageBox::critical(parent, caption(), shown(message), QMessageBox::Ok);
}

void QtDialogs::showInformation(const QString &message)
{
    QMessageBox::information(parent, caption(), shown(message), QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString &question)
{
    return QMessageBox::question(parent, caption(), shown(question),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::optional<QString> QtDialogs::askText(const QString &title, const QString &prompt,
                                          const QString &initialText, int maxLength)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initialText);
    if (auto *edit = dialog.findChild<QLineEdit *>())
        edit->setMaxLength(maxLength);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtDialogs::askOpenFileName(const QString &title, const QStringList &filters)
{
    const QString fileName =
        QFileDialog::getOpenFileName(parent, title, QString(), filters.join(QStringLiteral(";;")));
    if (fileName.isEmpty())
        return std::nullopt;
    return fileName;
}

std::optional<FileChoice> QtDialogs::askSaveFileName(const QString &title,
                                                     const QStringList &filters)
{
    QFileDialog dialog(parent, title, QString(), filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets the chosen format's own.
    const auto takeSuffixOf = [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(suffixOf(filter));
    };
    takeSuffixOf(filters.value(0));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{
        dialog.selectedFiles().constFirst(),
        static_cast<int>(std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())))};
}

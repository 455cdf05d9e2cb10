// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/AtomicFile.h"

#include "core/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

#include <cerrno>

namespace {

// QSaveFile blames the file for what the folder or the file system refuses: on a read-only
// file system it reports a writable file as "not writable". The system names the real cause.
QString openFailure(const QString &path, const QSaveFile &file)
{
    const QByteArray name = QFile::encodeName(path);
    if (::access(name.constData(), F_OK) == 0 && ::access(name.constData(), W_OK) != 0)
        return systemErrorText(errno);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return systemErrorText(errno);
    return file.errorString();
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &contents, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = openFailure(path, file);
        return false;
    }
    // Unbuffered and synced here: QSaveFile ignores a failing flush or sync when it commits,
    // and on a full disk would report an empty file as saved.
    bool written = file.write(contents) == contents.size();
    QString reason = file.errorString();
    if (written && ::fdatasync(file.handle()) != 0) {
        written = false;
        reason = systemErrorText(errno);
    }
    if (!written) {
        file.cancelWriting();
    } else if (!file.commit()) {
        written = false;
        reason = file.errorString();
    }
    if (!written && error)
        *error = reason;
    return written;
}

QString backupName(const QString &path)
{
    return path + QStringLiteral(".bak");
}

bool keepBackup(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists())
        return true;
    QString why;
    QByteArray contents;
    if (file.open(QIODevice::ReadOnly))
        contents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        why = file.errorString();
    else if (writeFileAtomically(backupName(path), contents, &why))
        return true;
    if (error)
        *error = QCoreApplication::translate("AtomicFile",
                                             "the whole file could not be kept as %1 first: %2")
                     .arg(backupName(path), why);
    return false;
}

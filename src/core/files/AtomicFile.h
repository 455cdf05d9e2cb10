// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file in one step: the new contents are written to a fresh file beside it, forced
// onto the disk and only then renamed over the old one. False, with the reason in error, when
// anything on the way failed; the old file is then untouched.
bool writeFileAtomically(const QString &path, const QByteArray &contents, QString *error = nullptr);

// The name of a file's copy kept beside it: NAME.bak.
QString backupName(const QString &path);
// Copies the file, as it is on the disk, to backupName(path), replacing an older copy. True when
// the copy is on the disk or there is no file to copy; false with the reason in error, for the
// user: that the whole file could not be kept, and why.
bool keepBackup(const QString &path, QString *error = nullptr);

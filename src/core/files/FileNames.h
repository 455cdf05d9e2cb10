// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The four files of the program, named after its executable.
struct FileNames {
    QString IniFileName;
    QString DbFileName;
    QString BandFileName;
    QString HelpFileName;

    // The names beside the executable: its path with the extension replaced.
    static FileNames besideExecutable(const QString &executablePath);
    // The same base names inside another folder.
    static FileNames inFolder(const QString &folder, const QString &executablePath);
    // Beside the executable for a portable copy (a folder the user can write, outside the
    // system's program folders); for an installed program (its help in ../share/quilmo) and
    // every other case the files the program writes go to the user's configuration folder,
    // whoever runs it.
    static FileNames forExecutable(const QString &executablePath);
    // The help file: beside the executable, else where an installed program keeps it
    // (../share/quilmo from the executable's folder); the first when neither exists.
    static QString helpFileFor(const QString &executablePath);
    // The help in a language: beside the help file, its name with _CODE before the extension
    // (quilmo_de.HLP); the help file itself for English or where that one does not exist.
    static QString helpFileIn(const QString &helpFile, const QString &language);
};

// The path with the extension of its file-name part replaced by extension (which starts
// with a point); a file name without a point gets the extension appended.
QString replaceExtension(const QString &path, const QString &extension);

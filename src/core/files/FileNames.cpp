// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileNames.h"

#include "core/language/Languages.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// Permission bits do not tell about read-only mounts, ACLs or root; a trial file does.
bool acceptsNewFiles(const QString &folder)
{
    QTemporaryFile trial(QDir(folder).filePath(QStringLiteral(".quilmo-XXXXXX")));
    return trial.open();
}

// The folders of the system's own programs: what lies there belongs to a package or to the
// administrator, never to the user running it.
bool isSystemProgramFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const char *system : {"/usr/", "/bin/", "/sbin/", "/lib/", "/lib64/", "/opt/"}) {
        if (path.startsWith(QLatin1String(system)))
            return true;
    }
    return false;
}

QString configurationFolder()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(config).filePath(QStringLiteral("quilmo"));
}

} // namespace

QString replaceExtension(const QString &path, const QString &extension)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype point = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype stemEnd = point >= nameStart ? point : path.size();
    return path.left(stemEnd) + extension;
}

FileNames FileNames::besideExecutable(const QString &executablePath)
{
    return {replaceExtension(executablePath, QStringLiteral(".INI")),
            replaceExtension(executablePath, QStringLiteral(".DB")),
            replaceExtension(executablePath, QStringLiteral(".BND")),
            replaceExtension(executablePath, QStringLiteral(".HLP"))};
}

FileNames FileNames::inFolder(const QString &folder, const QString &executablePath)
{
    const QString fileName = executablePath.mid(executablePath.lastIndexOf(QLatin1Char('/')) + 1);
    return besideExecutable(QDir(folder).filePath(fileName));
}

FileNames FileNames::forExecutable(const QString &executablePath)
{
    const QString help = helpFileFor(executablePath);
    const QString folder = QFileInfo(executablePath).absolutePath();
    // An installed program finds its help in ../share/quilmo, not beside itself.
    const bool installed = help != replaceExtension(executablePath, QStringLiteral(".HLP"));
    FileNames names;
    if (!installed && !isSystemProgramFolder(folder) && acceptsNewFiles(folder)) {
        names = besideExecutable(executablePath);
    } else {
        const QString config = configurationFolder();
        QDir().mkpath(config);
        names = inFolder(config, executablePath);
    }
    names.HelpFileName = help;
    return names;
}

QString FileNames::helpFileFor(const QString &executablePath)
{
    const QString beside = replaceExtension(executablePath, QStringLiteral(".HLP"));
    if (QFileInfo::exists(beside))
        return beside;
    const QFileInfo program(executablePath);
    const QString installed =
        QDir(program.absolutePath())
            .filePath(QStringLiteral("../share/quilmo/") + QFileInfo(beside).fileName());
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : beside;
}

QString FileNames::helpFileIn(const QString &helpFile, const QString &language)
{
    if (language.isEmpty() || language == SourceLanguage)
        return helpFile;
    const QString extension = QStringLiteral(".") + QFileInfo(helpFile).suffix();
    const QString translated = replaceExtension(helpFile, QLatin1Char('_') + language + extension);
    return QFileInfo::exists(translated) ? translated : helpFile;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CommandLine.h"

#include "core/Version.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QString helpText()
{
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: quilmo [OPTION]\n"
               "Tunes a DDS chip or an Si5351A as the VFO of a receiver and a transmitter.\n"
               "Without an option it opens its window, which needs a display.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n"
               "\n"
               "Qt's own options (-platform, -style, ...) are taken as well.\n"
               "The manual: man quilmo, and F1 in the window.\n"
               "Report bugs: %1\n")
        .arg(QLatin1String(QuilmoBugTracker));
}

QString versionText()
{
    return QStringLiteral("quilmo %1\n").arg(QLatin1String(QuilmoVersion)) +
           QCoreApplication::translate(
               "CommandLine",
               "Copyright (C) 2026 The QUILMO developers\n"
               "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n");
}

} // namespace

int CommandLineAnswer::print() const
{
    std::FILE *stream = status == 0 ? stdout : stderr;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return status;
}

std::optional<OwnOption> ownOption(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return OwnOption::Help;
        if (argument == "--version" || argument == "-v")
            return OwnOption::Version;
    }
    return std::nullopt;
}

CommandLineAnswer answerTo(OwnOption option)
{
    return {option == OwnOption::Help ? helpText() : versionText(), 0};
}

std::optional<CommandLineAnswer> unknownArgumentAnswer(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    return CommandLineAnswer{QCoreApplication::translate("CommandLine",
                                                         "quilmo: unknown argument %1\n"
                                                         "Try quilmo --help.\n")
                                 .arg(arguments.at(1)),
                             2};
}

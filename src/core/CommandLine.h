// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <optional>

// The program's own command line. Its options only answer and end the program, before any
// window and so without a display; Qt takes its own options (-platform, -style, ...) itself.
struct CommandLineAnswer {
    QString text;
    int status = 0; // the exit status; the text goes to standard error unless it is 0

    // Writes the text; gives the exit status.
    int print() const;
};

enum class OwnOption { Help, Version };

// --help or --version, wherever they stand before a "--"; nothing when the window is to open.
std::optional<OwnOption> ownOption(int argc, const char *const *argv);
// In the language installed when it is called.
CommandLineAnswer answerTo(OwnOption option);

// The arguments Qt has left: any one is unknown to the program.
std::optional<CommandLineAnswer> unknownArgumentAnswer(const QStringList &arguments);

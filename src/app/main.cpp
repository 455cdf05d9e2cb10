// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageSettings.h"
#include "app/MainForm.h"
#include "app/TerminationSignals.h"
#include "core/CommandLine.h"
#include "core/files/FileNames.h"
#include "core/language/Translations.h"
#include "core/ports/PortDevices.h"
#include "core/tuning/NumberText.h"
#include "gui/shell/QtDialogs.h"
#include "gui/shell/QtModalRunner.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

namespace {

// The language the settings file or the system chooses for the program beside it.
QString chosenLanguage()
{
    return startLanguage(
        FileNames::forExecutable(QCoreApplication::applicationFilePath()).IniFileName);
}

} // namespace

int main(int argc, char *argv[])
{
    // Answered without the application, which needs a display, but in the user's language.
    if (const auto option = ownOption(argc, argv)) {
        const QCoreApplication console(argc, argv);
        const Translations translations(chosenLanguage());
        return answerTo(*option).print();
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QUILMO"));
    // Docks and task switchers tie the windows to the desktop entry, and so to its icon.
    QApplication::setDesktopFileName(QStringLiteral("io.github.quilmo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/io.github.quilmo.svg")));
    // Before the first window: every text is translated as it is built.
    const QString language = chosenLanguage();
    const Translations translations(language);
    if (const auto answer = unknownArgumentAnswer(QApplication::arguments()))
        return answer->print();
    TMainForm *mainWindow = nullptr;
    bool endedWhileStarting = false;
    // The system ending the program waits for no one: whatever dialog is open, the files are
    // written at once and every event loop ends, a dialog's own included.
    const TerminationSignals termination([&mainWindow, &endedWhileStarting] {
        if (mainWindow)
            mainWindow->endBySignal();
        else
            endedWhileStarting = true;
        QApplication::exit(0);
    });

    QtDialogs dialogs;
    QtModalRunner modal;
    PortDevices ports;

    const MainFormContext context{QApplication::applicationFilePath(),   &dialogs, &ports, &modal,
                                  decimalSeparatorOf(QLocale::system()), language};
    TMainForm mainForm(context);
    mainWindow = &mainForm;
    if (endedWhileStarting) {
        mainForm.endBySignal();
        return 0;
    }
    dialogs.setParentWindow(&mainForm);
    mainForm.show();
    return QApplication::exec();
}

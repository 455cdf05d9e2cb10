// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ports/PortDevices.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

// Opens printer-port entry 1 on a device, as the program does at its start, and prints what
// the user would be told and what the entry drives then.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: vm_port_probe DEVICE\n");
        return 2;
    }
    PortDevices ports;
    ports.setProblemReport([](const QString &message) {
        for (const QString &line : message.split(QLatin1Char('\n')))
            std::printf("problem: %s\n", qPrintable(line));
    });
    ports.setDeviceName(1, arguments.at(1));
    ports.open(1);
    std::printf("drives: %s\n", qPrintable(ports.describe(1)));
    return 0;
}

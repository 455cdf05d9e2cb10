// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chip/si5351/Si5351Loader.h"
#include "core/ports/I2cAddress.h"
#include "core/ports/I2cPort.h"
#include "core/ports/LibI2cBus.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// The Si5351 on a guest's I2C bus as the program will drive it: the loads of its two outputs
// handed to i2c-dev through the program's own port, and the shell command DUMP run after
// each with the step's name, so that the guest reads the chip's registers back:
//   vm_si5351_driver VALUE DUMP [NAME=FREQ1,FREQ0 ...]   frequencies in Hz
// Without steps it only opens the device and says what the user would be told.
namespace {

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: vm_si5351_driver VALUE DUMP [NAME=FREQ1,FREQ0 ...]\n");
        return 2;
    }
    const std::optional<I2cAddress> address = I2cAddress::parse(arguments.at(1));
    if (!address) {
        say("not understood: " + arguments.at(1));
        return 2;
    }
    QString problem;
    const std::unique_ptr<I2cPort> port =
        I2cPort::open(*address, std::make_unique<LibI2cBus>(), problem);
    if (!port) {
        for (const QString &line : problem.split(QLatin1Char('\n')))
            say("problem: " + line);
        return 0;
    }
    say("opened " + port->description());

    Si5351Loader loader;
    for (const QString &step : arguments.mid(3)) {
        const QString name = step.section(QLatin1Char('='), 0, 0);
        const QStringList hz = step.section(QLatin1Char('='), 1).split(QLatin1Char(','));
        const std::optional<QList<I2cWrite>> writes =
            loader.load(hz.value(0).toDouble(), hz.value(1).toDouble(), problem);
        if (!writes) {
            say(name + " refused: " + problem);
            continue;
        }
        int registers = 0;
        for (const I2cWrite &w : *writes)
            registers += int(w.values.size());
        QElapsedTimer handed;
        handed.start();
        const bool written = port->writeRegisters(*writes);
        const qint64 us = handed.nsecsElapsed() / 1000;
        if (!written) {
            loader.forget();
            say(QStringLiteral("%1 failed: %2").arg(name, port->error()));
        }
        say(QStringLiteral("%1 writes %2 registers %3 in %4 us")
                .arg(name)
                .arg(writes->size())
                .arg(registers)
                .arg(us));
        std::fflush(stdout);
        if (std::system(qPrintable(arguments.at(2) + ' ' + name)) != 0)
            say("dump failed after " + name);
    }
    return 0;
}

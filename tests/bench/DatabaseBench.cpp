// SPDX-License-Identifier: GPL-3.0-or-later
// Load, save and store one line on a database of 50 000 lines, through the real window.

#include "FakeDialogs.h"
#include "FakeModalRunner.h"
#include "app/MainForm.h"
#include "core/ports/PortDevices.h"
#include "core/ports/SimulatedChip.h"
#include "gui/database/FrequencyDataBase.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Lines = 50000;

struct Program {
    QTemporaryDir folder;
    FakeDialogs dialogs;
    FakeModalRunner modal;
    PortDevices ports{[](const QString &) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<SimulatedChip>();
        return opening;
    }};
    std::unique_ptr<TMainForm> form;

    Program()
    {
        QFile file(folder.filePath("quilmo.DB"));
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < Lines; ++i) {
            const QString line = QStringLiteral("%1,%2   Station %3 on the band\r\n")
                                     .arg(1000 + (i * 7919) % 21000, 8)
                                     .arg(i % 1000, 3, 10, QLatin1Char('0'))
                                     .arg(i);
            file.write(line.toUtf8());
        }
        file.close();
        form = std::make_unique<TMainForm>(
            MainFormContext{folder.filePath("quilmo"), &dialogs, &ports, &modal, QChar(',')});
    }
    TFrequencyDataBase &db()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *database = qobject_cast<TFrequencyDataBase *>(window))
                return *database;
        }
        qFatal("no database window");
    }
};

Program &program()
{
    static Program shared;
    return shared;
}

void LoadDatabase(benchmark::State &state)
{
    for (auto _ : state)
        program().db().ButLoadClick();
    state.counters["lines"] = static_cast<double>(program().db().lines().size());
}
BENCHMARK(LoadDatabase)->Unit(benchmark::kMillisecond);

void SaveDatabase(benchmark::State &state)
{
    for (auto _ : state)
        program().db().ButSaveClick();
}
BENCHMARK(SaveDatabase)->Unit(benchmark::kMillisecond);

void StoreOneLine(benchmark::State &state)
{
    program().db().ButLoadClick();
    int n = 0;
    for (auto _ : state)
        program().db().AddRecord(3500 + (n++ % 500), QStringLiteral("one more"));
}
BENCHMARK(StoreOneLine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program().form.reset();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a 20 ms sweep of 500 ticks on the simulated chip and reports how regular its ticks
// are: the median and worst deviation of the tick period from 20 ms and the total drift
// against 500 × 20 ms. Figures only; nothing here passes or fails.

#include "FakeDialogs.h"
#include "FakeModalRunner.h"
#include "app/MainForm.h"
#include "core/chip/DdsChip.h"
#include "core/ports/PortDevices.h"
#include "core/ports/SimulatedChip.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/KeySpeedButton.h"
#include "gui/tuning/SweepControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QShortcutEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    constexpr int Ticks = 500;
    constexpr double PeriodMs = 20;

    QTemporaryDir folder;
    FakeDialogs dialogs;
    FakeModalRunner modal;
    PortDevices ports([](const QString &) {
        PortDeviceOpening opening;
        opening.device = std::make_unique<SimulatedChip>();
        return opening;
    });
    TMainForm form(
        MainFormContext{folder.filePath("quilmo"), &dialogs, &ports, &modal, QChar(',')});
    form.show();
    QApplication::setActiveWindow(&form);

    form.findChild<TDdsChip *>()->SetUserLimits(1000, 2000);
    form.findChild<TEnterEdit *>("SpeedEdit1")->setText("20");
    form.findChild<TEnterComboBox *>("StepBox")->setEditText("0,001");

    std::vector<qint64> stamps;
    stamps.reserve(Ticks + 1);
    QElapsedTimer clock;
    auto *timer = form.findChild<QTimer *>("TimerStep");
    QObject::connect(timer, &QTimer::timeout, [&] {
        stamps.push_back(clock.nsecsElapsed());
        if (static_cast<int>(stamps.size()) > Ticks)
            QApplication::quit();
    });
    clock.start();
    stamps.push_back(0);
    // What Alt+U brings the button.
    auto *up = form.findChild<TKeySpeedButton *>("SpeedButtonUp");
    QShortcutEvent shortcut(QKeySequence(Qt::ALT | Qt::Key_U), 0);
    QApplication::sendEvent(up, &shortcut);
    QApplication::exec();

    std::vector<double> deviations;
    for (std::size_t i = 1; i < stamps.size(); ++i)
        deviations.push_back(std::abs((stamps[i] - stamps[i - 1]) / 1e6 - PeriodMs));
    std::sort(deviations.begin(), deviations.end());
    const double median = deviations[deviations.size() / 2];
    const double worst = deviations.back();
    auto driftAt = [&](int tick) { return stamps[tick] / 1e6 - tick * PeriodMs; };

    const SimulatedChip *chip = ports.simulation(1);
    std::printf("sweep of %d ticks at %.0f ms on the simulated chip\n", Ticks, PeriodMs);
    std::printf("tick period deviation: median %.3f ms, worst %.3f ms\n", median, worst);
    std::printf("drift against n x 20 ms: after 100 ticks %+.3f ms, after 250 %+.3f ms, after %d "
                "%+.3f ms\n",
                driftAt(100), driftAt(250), Ticks, driftAt(Ticks));
    std::printf("register 1 loads seen by the simulated chip: %llu\n",
                static_cast<unsigned long long>(chip ? chip->reg(1).loads : 0));
    return 0;
}

#include "MainFormFixture.h"
#include "core/chip/SimulatedChip.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/KeySpeedButton.h"
#include "gui/tuning/SweepControl.h"

// A parallel card that fails in the middle of a sweep: one message, and the sweep goes on on
// the simulated chip.
class FailingPortTest : public QObject {
    Q_OBJECT

private slots:
    void portFailingDuringASweepIsReportedOnceAndTheSweepGoesOn();
};

void FailingPortTest::portFailingDuringASweepIsReportedOnceAndTheSweepGoesOn()
{
    MainFormFixture f;
    f.start();
    f.showActive();
    QVERIFY(f.dialogs.errors.isEmpty());
    f.failLpt1FromWrite = static_cast<int>(f.lptBytes[1].size()) + 250; // in the third tick
    f.find<TEnterComboBox>("StepBox")->setEditText("1");
    QTest::mouseClick(f.find<TKeySpeedButton>("SpeedButtonUp"), Qt::LeftButton);
    SweepControl &sweep = f.sweep();
    for (int tick = 0; tick < 50; ++tick) {
        sweep.TimerStepTimer();
        QCoreApplication::processEvents();
    }
    QVERIFY(sweep.isSweeping());
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.front().startsWith("Writing to recording device failed"));
    const SimulatedChip *simulated = f.ports->simulation(1);
    QVERIFY(simulated);
    QCOMPARE(simulated->reg(1).word, quint32(f.chip().TuningWord(f.chip().Frequency1())));
}

QTEST_MAIN(FailingPortTest)
#include "FailingPortTest.moc"

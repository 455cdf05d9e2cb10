#include "tuning/BandControl.h"

#include "MainFormFixture.h"
#include "inputs/EnterComboBox.h"
#include "inputs/EnterEdit.h"
#include "tuning/FrequencyEntry.h"
#include "tuning/SweepControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

// The band box and the slider on the shown main window.
class BandControlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pickingABandFromTheListAppliesIt();
    void typedBandIsAppliedNarrowedOrRefused_data();
    void typedBandIsAppliedNarrowedOrRefused();
    void refusedBoxStaysRedUntilTheBoxAppliesABand();
    void leavingTheBoxAppliesItsTextAgain();
    void sliderTunesWholeStepsAndTheThumbStays_data();
    void sliderTunesWholeStepsAndTheThumbStays();
    void badStepTextWhileSlidingIsReportedAndTheStepBecomesSmallest();

private:
    TEnterComboBox *box() { return f->find<TEnterComboBox>("BandBox"); }
    QScrollBar *slider() { return f->find<QScrollBar>("FreqScrollBar"); }
    QColor boxColour() { return box()->lineEdit()->palette().color(QPalette::Base); }
    void typeBand(const QString &text)
    {
        box()->setFocus(Qt::MouseFocusReason);
        box()->lineEdit()->selectAll();
        QTest::keyClicks(box(), text);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    void dragTo(int position)
    {
        slider()->setSliderDown(true);
        slider()->setSliderPosition(position);
        slider()->setSliderDown(false);
    }

    std::unique_ptr<MainFormFixture> f;
};

void BandControlTest::init()
{
    f = std::make_unique<MainFormFixture>();
    f->start();
    f->showActive();
}

void BandControlTest::cleanup()
{
    f.reset();
}

void BandControlTest::pickingABandFromTheListAppliesIt()
{
    const int item = box()->findText(" 6001-6900");
    QVERIFY(item >= 0);
    box()->setCurrentIndex(item);
    emit box()->activated(item);
    QCOMPARE(f->chip().GetUserMin(), 6001.0L);
    QCOMPARE(f->chip().GetUserMax(), 6900.0L);
    QCOMPARE(box()->currentText(), QString("6001-6900"));
    QCOMPARE(f->find<QLabel>("LowerLimit")->text(), QString("6001,000"));
    QCOMPARE(f->find<QLabel>("UpperLimit")->text(), QString("6900,000"));
    QCOMPARE(f->chip().Frequency1(), 6001.0L);
    QCOMPARE(f->chip().Frequency0(), 6001.0L);
    QCOMPARE(slider()->value(), 0);
}

void BandControlTest::typedBandIsAppliedNarrowedOrRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("plain") << "7000-7200" << true << 7000.0 << 7200.0;
    QTest::newRow("blank after the dash") << "7000- 7200" << true << 7000.0 << 7200.0;
    QTest::newRow("whole hardware") << "1-22000" << true << 1.0 << 21999.0;
    QTest::newRow("from zero") << "0-22000" << true << 1.0 << 21999.0;
    QTest::newRow("blank before the dash") << "7000 -7200" << false << 0.0 << 0.0;
    QTest::newRow("no upper limit") << "7000-" << false << 0.0 << 0.0;
    QTest::newRow("reversed") << "7200-7000" << false << 0.0 << 0.0;
    QTest::newRow("empty band") << "7000-7000" << false << 0.0 << 0.0;
    QTest::newRow("beyond the hardware") << "30000-40000" << false << 0.0 << 0.0;
}

void BandControlTest::typedBandIsAppliedNarrowedOrRefused()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, low);
    QFETCH(double, high);
    f->form->Entry().TuneFreq1(3750);
    typeBand(typed);
    if (accepted) {
        QVERIFY(f->dialogs.errors.isEmpty());
        QCOMPARE(double(f->chip().GetUserMin()), low);
        QCOMPARE(double(f->chip().GetUserMax()), high);
        QCOMPARE(box()->currentText(), QString("%1-%2").arg(low).arg(high));
        QCOMPARE(double(f->chip().Frequency1()), low);
    } else {
        QCOMPARE(f->dialogs.errors, QStringList{"Range error. Maximum range is\r1-21999"});
        QCOMPARE(f->chip().GetUserMin(), 3500.0L);
        QCOMPARE(f->chip().GetUserMax(), 4000.0L);
        QCOMPARE(f->chip().Frequency1(), 3750.0L);
        QCOMPARE(box()->currentText(), typed);
        QCOMPARE(boxColour(), QColor(255, 0, 0));
    }
}

void BandControlTest::refusedBoxStaysRedUntilTheBoxAppliesABand()
{
    typeBand("7000");
    QCOMPARE(boxColour(), QColor(255, 0, 0));
    f->chip().SetUserLimits(7000, 7100); // a band change from elsewhere
    QCOMPARE(box()->currentText(), QString("7000-7100"));
    QCOMPARE(boxColour(), QColor(255, 0, 0));
    typeBand("7000-7200");
    QVERIFY(boxColour() != QColor(255, 0, 0));
}

void BandControlTest::leavingTheBoxAppliesItsTextAgain()
{
    f->form->Entry().TuneFreq1(3750);
    box()->setFocus(Qt::MouseFocusReason);
    f->find<TEnterEdit>("Freq0")->setFocus(Qt::TabFocusReason);
    QCOMPARE(f->chip().Frequency1(), 3500.0L);
}

void BandControlTest::sliderTunesWholeStepsAndTheThumbStays_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("tuned");
    // Band 3500..4000: a position is 0.05 kHz.
    QTest::newRow("half-way between steps tunes the lower") << "1" << 30 << 3501.0;
    QTest::newRow("on a step") << "1" << 40 << 3502.0;
    QTest::newRow("fine step") << "0,03" << 4321 << 3716.03;
    QTest::newRow("top") << "1" << 10000 << 4000.0;
    QTest::newRow("step wider than the band") << "1000" << 9000 << 3500.0;
}

void BandControlTest::sliderTunesWholeStepsAndTheThumbStays()
{
    QFETCH(QString, step);
    QFETCH(int, position);
    QFETCH(double, tuned);
    f->find<TEnterComboBox>("StepBox")->setEditText(step);
    dragTo(position);
    QVERIFY2(qAbs(double(f->chip().Frequency1()) - tuned) < 1e-9,
             qPrintable(f->chip().FreqToStr(f->chip().Frequency1())));
    QCOMPARE(slider()->value(), position);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().TuningWord(f->chip().Frequency1())));
}

void BandControlTest::badStepTextWhileSlidingIsReportedAndTheStepBecomesSmallest()
{
    f->form->Entry().TuneFreq1(3500);
    f->find<TEnterComboBox>("StepBox")->setEditText("fast");
    slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd); // the arrow at the right
    QCOMPARE(f->dialogs.errors, QStringList{"Decimal number needed"});
    QCOMPARE(f->form->Sweep().StepSize, 0.001L);
    QCOMPARE(slider()->value(), 1);
    QVERIFY(qAbs(double(f->chip().Frequency1()) - 3500.05) < 1e-9);
}

QTEST_MAIN(BandControlTest)
#include "BandControlTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/BandControl.h"

#include "MainFormFixture.h"
#include "MessageBoxCloser.h"
#include "RealInput.h"
#include "core/tuning/BandText.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/QtDialogs.h"
#include "gui/tuning/FrequencyEntry.h"
#include "gui/tuning/SweepControl.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QToolButton>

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
    void leavingTheBoxAppliesOnlyABandTypedThere();
    void aBandThatWouldMoveTheTransmitterEndsTheTransmitFirst();
    void sliderTunesWholeStepsAndTheThumbStays_data();
    void sliderTunesWholeStepsAndTheThumbStays();
    void badStepTextWhileSlidingIsReportedAndTheStepBecomesSmallest();
    void draggedThumbStaysAndFreq1TakesTheWholeStepBelow();
    void listOpenedAndDismissedAppliesNothing_data();
    void listOpenedAndDismissedAppliesNothing();
    void wheelOverTheBoxesChangesNothing();
    void pressInTheTroughWithABadStepGivesOneMessage_data();
    void pressInTheTroughWithABadStepGivesOneMessage();
    void sliderKeysMoveFreq1InTheirDirection_data();
    void sliderKeysMoveFreq1InTheirDirection();
    void typedBandIsTakenAsTyped();
    void enterAppliesABandOnce_data();
    void enterAppliesABandOnce();
    void keysAndTheOpenedListGoOnFromTheShownBand_data();
    void keysAndTheOpenedListGoOnFromTheShownBand();
    void focusedSliderShowsAMark();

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
    QPoint troughRightOfTheThumb()
    {
        QStyleOptionSlider option;
        option.initFrom(slider());
        option.orientation = Qt::Horizontal;
        option.minimum = slider()->minimum();
        option.maximum = slider()->maximum();
        option.sliderPosition = slider()->sliderPosition();
        option.sliderValue = slider()->value();
        option.pageStep = slider()->pageStep();
        option.singleStep = slider()->singleStep();
        return slider()
            ->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, slider())
            .center();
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
    QAbstractItemView *list = openComboList(*box());
    const QModelIndex index = list->model()->index(item, 0);
    list->scrollTo(index);
    const int loads = f->loads();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(f->loads() - loads, 2); // applied once: each register loaded once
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
    f->entry().TuneFreq1(3750);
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

// Leaving the box applies only a band typed there: Freq1, tuned meanwhile with the focus in the
// box, stays.
void BandControlTest::leavingTheBoxAppliesOnlyABandTypedThere()
{
    QTest::mouseClick(box(), Qt::LeftButton);
    QTest::keyClick(box(), Qt::Key_Down);
    QCOMPARE(f->chip().Frequency1(), 6001.0L);
    // The wheel over Freq1 leaves the focus in the box.
    for (int notch = 0; notch < 5; ++notch)
        wheelOver(*f->find<TEnterEdit>("Freq1"), 120);
    QCOMPARE(f->chip().Frequency1(), 6006.0L);
    QVERIFY(box()->hasFocus());
    const int loads = f->loads();
    QTest::mouseClick(f->find<QToolButton>("ButtonStepUp"), Qt::LeftButton);
    QCOMPARE(f->chip().Frequency1(), 6007.0L);
    QCOMPARE(f->loads() - loads, 1);

    box()->setFocus(Qt::MouseFocusReason);
    box()->lineEdit()->selectAll();
    QTest::keyClicks(box(), "7100-7200");
    f->find<TEnterEdit>("Freq0")->setFocus(Qt::TabFocusReason);
    QCOMPARE(f->chip().GetUserMin(), 7100.0L);
    QCOMPARE(f->chip().Frequency1(), 7100.0L);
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
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(f->chip().Frequency1())));
}

void BandControlTest::badStepTextWhileSlidingIsReportedAndTheStepBecomesSmallest()
{
    f->entry().TuneFreq1(3500);
    f->find<TEnterComboBox>("StepBox")->setEditText("fast");
    // A click on the arrow at the right end.
    QTest::mouseClick(slider(), Qt::LeftButton, {},
                      QPoint(slider()->width() - slider()->height() / 2, slider()->height() / 2));
    QCOMPARE(f->dialogs.errors, QStringList{"Decimal number needed"});
    QCOMPARE(f->sweep().StepSize(), 0.001L);
    QCOMPARE(slider()->value(), 1);
    QVERIFY(qAbs(double(f->chip().Frequency1()) - 3500.05) < 1e-9);
}

void BandControlTest::draggedThumbStaysAndFreq1TakesTheWholeStepBelow()
{
    QStyleOptionSlider option;
    option.initFrom(slider());
    option.orientation = Qt::Horizontal;
    option.maximum = slider()->maximum();
    option.pageStep = slider()->pageStep();
    const QPoint thumb =
        slider()
            ->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, slider())
            .center();
    QTest::mousePress(slider(), Qt::LeftButton, {}, thumb);
    QTest::mouseMove(slider(), thumb + QPoint(150, 0));
    QTest::mouseMove(slider(), thumb + QPoint(211, 0));
    QTest::mouseRelease(slider(), Qt::LeftButton, {}, thumb + QPoint(211, 0));
    const int position = slider()->value();
    QVERIFY(position > 4000 && position < 6000);
    // Band 3500..4000, step 1 kHz: whole kHz at or below the thumb's frequency.
    const long double atThumb = 3500 + 500.0L * position / 10000;
    const long double tuned = f->chip().Frequency1();
    QCOMPARE(tuned, std::floor(atThumb));
    QCOMPARE(slider()->value(), position);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(tuned)));
}

void BandControlTest::listOpenedAndDismissedAppliesNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("dismissal");
    for (const char *box : {"BandBox", "StepBox"}) {
        QTest::addRow("%s, Escape", box) << box << "escape";
        QTest::addRow("%s, arrow again", box) << box << "arrow";
    }
}

void BandControlTest::listOpenedAndDismissedAppliesNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, dismissal);
    auto *combo = f->find<TEnterComboBox>(box);
    f->entry().TuneFreq1(3750);
    f->find<TEnterComboBox>("StepBox")->setEditText("fast"); // any reading of it would tell
    QAbstractItemView *list = openComboList(*combo);
    const int loads = f->loads();
    if (dismissal == "escape")
        QTest::keyClick(list, Qt::Key_Escape);
    else
        clickComboArrowOverList(*combo);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(f->chip().Frequency1(), 3750.0L);
    QCOMPARE(f->chip().GetUserMin(), 3500.0L);
    QCOMPARE(f->loads(), loads);
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->sweep().StepSize(), 1.0L);
}

void BandControlTest::wheelOverTheBoxesChangesNothing()
{
    auto *stepBox = f->find<TEnterComboBox>("StepBox");
    QTest::mouseClick(f->find<TEnterEdit>("Freq0"), Qt::LeftButton);
    const int loads = f->loads();
    for (const int notch : {-120, -120, 120})
        for (TEnterComboBox *combo : {box(), stepBox})
            wheelOver(*combo, notch);
    QCOMPARE(box()->currentText(), QString("3500-4000"));
    QCOMPARE(stepBox->currentText(), QString("    1,000"));
    QCOMPARE(f->chip().GetUserMin(), 3500.0L);
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->sweep().StepSize(), 1.0L);
    QCOMPARE(f->loads(), loads);
}

void BandControlTest::pressInTheTroughWithABadStepGivesOneMessage_data()
{
    QTest::addColumn<bool>("typedJustNow");
    // The step box reports when the press takes the focus from it, or else the slider does.
    QTest::newRow("focus in the step box") << true;
    QTest::newRow("focus elsewhere") << false;
}

void BandControlTest::pressInTheTroughWithABadStepGivesOneMessage()
{
    QFETCH(bool, typedJustNow);
    f->stop();
    QtDialogs dialogs;
    f->dialogsInUse = &dialogs;
    f->start();
    f->showActive();
    dialogs.setParentWindow(f->form.get());
    auto *stepBox = f->find<TEnterComboBox>("StepBox");
    if (typedJustNow) {
        QTest::mouseClick(stepBox, Qt::LeftButton);
        stepBox->lineEdit()->selectAll();
        QTest::keyClicks(stepBox, "fast");
    } else {
        stepBox->setEditText("fast");
    }
    MessageBoxCloser closer;
    // Through the window, as the window system delivers it: the press first takes the focus
    // from the step box, which reports its text.
    const QPoint trough = slider()->mapTo(f->form.get(), troughRightOfTheThumb());
    QTest::mousePress(f->form->windowHandle(), Qt::LeftButton, {}, trough);
    QTest::qWait(1500); // held long past the bar's repeat delay
    QTest::mouseRelease(f->form->windowHandle(), Qt::LeftButton, {}, trough);
    QTest::qWait(200);
    QCOMPARE(closer.texts, QStringList{"Decimal number needed"});

    // Once the text is good, the same press moves the slider.
    QTest::mouseClick(stepBox, Qt::LeftButton);
    stepBox->lineEdit()->selectAll();
    QTest::keyClicks(stepBox, "1");
    const int position = slider()->value();
    QTest::mouseClick(f->form->windowHandle(), Qt::LeftButton, {}, trough);
    QCOMPARE(slider()->value(), position + slider()->pageStep());
    QCOMPARE(closer.texts.size(), 1);
    f->stop(); // and the program can be closed
}

void BandControlTest::sliderKeysMoveFreq1InTheirDirection_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("tuned");
    // Band 3500..4000 with a step of 0,01 kHz: one position is 0,05 kHz, a page five.
    QTest::newRow("Right") << int(Qt::Key_Right) << 3505.05;
    QTest::newRow("Down") << int(Qt::Key_Down) << 3505.05;
    QTest::newRow("Left") << int(Qt::Key_Left) << 3504.95;
    QTest::newRow("Up") << int(Qt::Key_Up) << 3504.95;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 3505.25;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 3504.75;
    QTest::newRow("Home") << int(Qt::Key_Home) << 3500.0;
    QTest::newRow("End") << int(Qt::Key_End) << 4000.0;
}

void BandControlTest::sliderKeysMoveFreq1InTheirDirection()
{
    QFETCH(int, key);
    QFETCH(double, tuned);
    f->find<TEnterComboBox>("StepBox")->setEditText("0,01");
    f->entry().TuneFreq1(3505);
    QCOMPARE(slider()->value(), 100);
    slider()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(slider(), Qt::Key(key));
    QVERIFY2(qAbs(double(f->chip().Frequency1()) - tuned) < 1e-9,
             qPrintable(f->chip().FreqToStr(f->chip().Frequency1())));
}

void BandControlTest::typedBandIsTakenAsTyped()
{
    // The start of two listed bands, "    1-20" and "    1-22000".
    typeBand("    1-2");
    QCOMPARE(f->chip().GetUserMin(), 1.0L);
    QCOMPARE(f->chip().GetUserMax(), 2.0L);
    QCOMPARE(box()->currentText(), QString("1-2"));
}

void BandControlTest::enterAppliesABandOnce_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("loads");
    QTest::addColumn<QStringList>("messages");
    // Once: Freq1 to the band's bottom and Freq0 into it, each register loaded once.
    QTest::newRow("a listed band") << " 6001-6900" << 2 << QStringList();
    QTest::newRow("a listed band as the box shows it") << "7000-7200" << 2 << QStringList();
    QTest::newRow("an unlisted band") << "7000-7100" << 2 << QStringList();
    QTest::newRow("a listed band that is no band")
        << "7000" << 0 << QStringList{"Range error. Maximum range is\r1-21999"};
}

void BandControlTest::enterAppliesABandOnce()
{
    QFETCH(QString, typed);
    QFETCH(int, loads);
    QFETCH(QStringList, messages);
    f->stop();
    f->writeFile(".BND", " 3500-4000\r\n 6001-6900\r\n7000\r\n7000-7200\r\n");
    f->start();
    f->showActive();
    QTest::mouseClick(box(), Qt::LeftButton); // Freq1 loses the focus and is loaded again
    box()->lineEdit()->selectAll();
    QTest::keyClicks(box(), typed);
    const int before = f->loads();
    QTest::keyClick(box(), Qt::Key_Return);
    QCOMPARE(f->loads() - before, loads);
    QCOMPARE(f->dialogs.errors, messages);
}

void BandControlTest::keysAndTheOpenedListGoOnFromTheShownBand_data()
{
    QTest::addColumn<QString>("typedFirst");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("highlighted");
    QTest::addColumn<QString>("band");
    // Once: Freq1 to the band's bottom, and Freq0 where the band moves it.
    QTest::addColumn<int>("loads");
    // The first start shows 3500-4000, the fourth of the built-in bands.
    QTest::newRow("Down") << ""
                          << "down"
                          << ""
                          << "6001-6900" << 2;
    QTest::newRow("Up") << ""
                        << "up"
                        << ""
                        << "1500-2000" << 2;
    QTest::newRow("list, Enter") << ""
                                 << "list"
                                 << " 3500-4000"
                                 << "3500-4000" << 1;
    QTest::newRow("list, Down, Enter") << ""
                                       << "list down"
                                       << " 3500-4000"
                                       << "6001-6900" << 2;
    // 1-22000 is narrowed to 1-21999: still that item.
    QTest::newRow("Down after 1-22000") << "1-22000"
                                        << "down"
                                        << ""
                                        << "1500-2000" << 2;
    // A band that no item gives: the keys and the list start at the first item.
    QTest::newRow("Down after a band of no item") << "7000-7100"
                                                  << "down"
                                                  << ""
                                                  << "1-20" << 2;
    QTest::newRow("list after a band of no item") << "7000-7100"
                                                  << "list"
                                                  << "    1-20"
                                                  << "1-20" << 2;
}

void BandControlTest::keysAndTheOpenedListGoOnFromTheShownBand()
{
    QFETCH(QString, typedFirst);
    QFETCH(QString, input);
    QFETCH(QString, highlighted);
    QFETCH(QString, band);
    QFETCH(int, loads);
    if (!typedFirst.isEmpty())
        typeBand(typedFirst);
    else
        QTest::mouseClick(box(), Qt::LeftButton);
    const long double freq0 = f->chip().Frequency0();
    const int before = f->loads();
    if (input == "down" || input == "up") {
        QTest::keyClick(box(), input == "down" ? Qt::Key_Down : Qt::Key_Up);
    } else {
        QAbstractItemView *list = openComboList(*box());
        QCOMPARE(list->currentIndex().data().toString(), highlighted);
        if (input == "list down")
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
    }
    QCOMPARE(box()->currentText(), band);
    QCOMPARE(f->loads() - before, loads);
    QCOMPARE(bandText(f->chip().GetUserMin(), f->chip().GetUserMax()), band);
    QCOMPARE(f->chip().Frequency1(), f->chip().GetUserMin());
    QCOMPARE(f->chip().Frequency0(),
             f->chip().Limit(freq0, f->chip().GetUserMin(), f->chip().GetUserMax()));
    QCOMPARE(f->dialogs.errors, QStringList());
}

void BandControlTest::focusedSliderShowsAMark()
{
    auto *freq0 = f->find<TEnterEdit>("Freq0");
    QTest::mouseClick(freq0, Qt::LeftButton);
    const QImage unfocused = slider()->grab().toImage();
    QTest::keyClick(freq0, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), slider());
    QVERIFY(slider()->grab().toImage() != unfocused);
    QTest::keyClick(slider(), Qt::Key_Backtab);
    QCOMPARE(slider()->grab().toImage(), unfocused);
}

// While transmitting, a band that would clamp Freq0, the keyed output, onto another band ends
// the transmit first; one that holds Freq0 leaves it keyed.
void BandControlTest::aBandThatWouldMoveTheTransmitterEndsTheTransmitFirst()
{
    QVERIFY(f->chip().setTransmitting(true));
    typeBand("3700-3800");
    QVERIFY(f->chip().transmitting());
    QCOMPARE(f->chip().Frequency0(), 3750.0L);

    typeBand("6001-6900");
    QVERIFY(!f->chip().transmitting());
    QCOMPARE(f->chip().GetUserMin(), 6001.0L);
    QCOMPARE(f->chip().Frequency0(), 6001.0L);
}

QTEST_MAIN(BandControlTest)
#include "BandControlTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/chip/ConfigurePage.h"

#include "FakeGpioLines.h"
#include "MainFormFixture.h"
#include "RealInput.h"
#include "RecordingPort.h"
#include "core/ports/PortDeviceFactory.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/RadioGroup.h"
#include "gui/shell/PageBook.h"
#include "gui/tuning/FrequencyEntry.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

class ConfigurePageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void configureNowReportsBadInputInOrderAndClamps_data();
    void configureNowReportsBadInputInOrderAndClamps();
    void aValueThatCannotBeReadChangesNothing_data();
    void aValueThatCannotBeReadChangesNothing();
    void configureNowWithUnchangedValuesResetsTheBandAndReloadsBothRegisters();
    void eachStepWorksOnTheConfigurationOfTheStepsBefore();
    void labelsFollowTheChip();
    void leavingThePageDropsEditsNotApplied();
    void appliedEditsStayAfterAPageSwitch();
    void switchingBetweenTheOtherPagesLeavesTheFieldsAlone();
    void portChoiceTakesEffectOnTheClickAndSurvivesAPageSwitch();
    void enterInQuartzOrBitsChangesNothing();
    void portEntriesShowTheGroupsHintAndTheDevicesStayBelow();
    void enterOnTheFocusedButtonConfigures();
    void aModelFixesTheFieldsItHasNoUseFor_data();
    void aModelFixesTheFieldsItHasNoUseFor();
    void configureNowAppliesTheModelAndTheKeyingLine();
    void leavingThePageDropsAModelAndAKeyingLineNotApplied();
    void clocksTheModelCannotHaveAreRefused_data();
    void clocksTheModelCannotHaveAreRefused();
    void aModelTakesItsClockInOneChange();
    void aPortSwitchReturnsToReceiveFirst();
    void theWheelOverTheNewBoxesChangesNothing();
    void aKeyingLineIsOfferedOnlyWhereItCanRun();
    void aKeyingLineIsOfferedOnlyOnAPortThatCarriesIt();

private:
    void configureNow() { QTest::mouseClick(f->find<QPushButton>("ButConfigNow"), Qt::LeftButton); }
    bool pickChip(const QString &caption)
    {
        return pickComboItem(*f->find<QComboBox>("ComboChip"), caption);
    }
    void retype(const char *field, const QString &text)
    {
        auto *edit = f->find<TEnterEdit>(field);
        QTest::mouseClick(edit, Qt::LeftButton);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<MainFormFixture> f;
};

void ConfigurePageTest::init()
{
    f = std::make_unique<MainFormFixture>();
    f->start();
    f->showActive();
}

void ConfigurePageTest::cleanup()
{
    f.reset();
}

void ConfigurePageTest::configureNowReportsBadInputInOrderAndClamps_data()
{
    QTest::addColumn<QString>("quartz");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("divider");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<double>("expectedQuartz");
    QTest::addColumn<int>("expectedBits");
    QTest::addColumn<int>("expectedDivider");
    QTest::addColumn<QString>("quartzShown");

    const QString range = "Number must be in the range 1..128";
    QTest::newRow("quartz above the top")
        << "1000000"
        << "32"
        << "1" << QStringList{} << 900000.0 << 32 << 1 << "900000,000";
    QTest::newRow("quartz with a point")
        << "20000.5"
        << "32"
        << "1" << QStringList{} << 20000.5 << 32 << 1 << "20000,500";
    QTest::newRow("divider 0") << "55000"
                               << "32"
                               << "0" << QStringList{range} << 55000.0 << 32 << 1 << "55000,000";
    QTest::newRow("divider 200") << "55000"
                                 << "32"
                                 << "200" << QStringList{range} << 55000.0 << 32 << 128
                                 << "55000,000";
    QTest::newRow("divider 999") << "55000"
                                 << "32"
                                 << "999" << QStringList{range} << 55000.0 << 32 << 128
                                 << "55000,000";
    QTest::newRow("divider -5") << "55000"
                                << "32"
                                << "-5" << QStringList{range} << 55000.0 << 32 << 1 << "55000,000";
    QTest::newRow("bits 40") << "55000"
                             << "40"
                             << "1" << QStringList{} << 55000.0 << 32 << 1 << "55000,000";
    QTest::newRow("bits 0") << "55000"
                            << "0"
                            << "1" << QStringList{} << 55000.0 << 1 << 1 << "55000,000";
}

void ConfigurePageTest::configureNowReportsBadInputInOrderAndClamps()
{
    QFETCH(QString, quartz);
    QFETCH(QString, bits);
    QFETCH(QString, divider);
    QFETCH(QStringList, messages);
    QFETCH(double, expectedQuartz);
    QFETCH(int, expectedBits);
    QFETCH(int, expectedDivider);
    QFETCH(QString, quartzShown);

    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText(quartz);
    f->find<TEnterEdit>("EditBits")->setText(bits);
    f->find<TEnterEdit>("EditDivider")->setText(divider);
    configureNow();

    QCOMPARE(f->dialogs.errors, messages);
    QCOMPARE(double(f->chip().Quartz()), expectedQuartz);
    QCOMPARE(int(f->chip().Bits()), expectedBits);
    QCOMPARE(f->chip().Divider(), expectedDivider);
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), quartzShown);
    QCOMPARE(f->find<TEnterEdit>("EditBits")->text(), QString::number(expectedBits));
    QCOMPARE(f->find<TEnterEdit>("EditDivider")->text(), QString::number(expectedDivider));
}

void ConfigurePageTest::aValueThatCannotBeReadChangesNothing_data()
{
    QTest::addColumn<QString>("quartz");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<QString>("divider");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    QTest::newRow("letters for the quartz") << "abc"
                                            << "32"
                                            << "1"
                                            << "Decimal number needed"
                                            << "EditQuartz";
    QTest::newRow("a quartz with a thousands blank") << "125 000"
                                                     << "32"
                                                     << "1"
                                                     << "Decimal number needed"
                                                     << "EditQuartz";
    QTest::newRow("a quartz with both marks") << "125.000,0"
                                              << "32"
                                              << "1"
                                              << "Decimal number needed"
                                              << "EditQuartz";
    QTest::newRow("bits with a letter") << "55000"
                                        << "3x"
                                        << "1"
                                        << "Integer number needed"
                                        << "EditBits";
    QTest::newRow("divider letters") << "55000"
                                     << "32"
                                     << "x"
                                     << "Integer number needed"
                                     << "EditDivider";
    QTest::newRow("everything wrong: the first is told") << "q"
                                                         << "b"
                                                         << "d"
                                                         << "Decimal number needed"
                                                         << "EditQuartz";
}

// The message, the field focused with its text selected for the correction, and nothing
// applied: no quartz of 0.001 kHz, no accumulator of 1 bit, no load.
void ConfigurePageTest::aValueThatCannotBeReadChangesNothing()
{
    QFETCH(QString, quartz);
    QFETCH(QString, bits);
    QFETCH(QString, divider);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText(quartz);
    f->find<TEnterEdit>("EditBits")->setText(bits);
    f->find<TEnterEdit>("EditDivider")->setText(divider);
    const qsizetype loads = f->loads();
    configureNow();

    QCOMPARE(f->dialogs.errors, QStringList{message});
    QCOMPARE(double(f->chip().Quartz()), 55000.0);
    QCOMPARE(int(f->chip().Bits()), 32);
    QCOMPARE(f->chip().Divider(), 1);
    QCOMPARE(f->loads(), loads);
    auto *field = f->find<TEnterEdit>(focused);
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), field->text());
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), quartz);
}

void ConfigurePageTest::configureNowWithUnchangedValuesResetsTheBandAndReloadsBothRegisters()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->lptBytes[1].clear();
    configureNow();
    QCOMPARE(f->chip().GetUserMin(), f->chip().GetHardwareMin());
    QCOMPARE(f->chip().GetUserMax(), 22000.0L);
    QCOMPARE(f->chip().Frequency1(), f->chip().GetHardwareMin());
    const SimulatedChip loaded = f->decoded();
    QVERIFY(loaded.reg(1).loads >= 1);
    QVERIFY(loaded.reg(0).loads >= 1);
    QCOMPARE(loaded.reg(1).word, quint32(f->chip().tuningWord(f->chip().Frequency1())));
    QCOMPARE(loaded.reg(0).word, quint32(f->chip().tuningWord(3750)));
}

void ConfigurePageTest::eachStepWorksOnTheConfigurationOfTheStepsBefore()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText("110000");
    f->find<TEnterEdit>("EditDivider")->setText("2");
    configureNow();
    QCOMPARE(f->chip().GetHardwareMax(), 22000.0L);
    f->entry().TuneFreq0(20000);

    f->find<TEnterEdit>("EditQuartz")->setText("55000");
    f->find<TEnterEdit>("EditDivider")->setText("1");
    configureNow();
    // Quartz 55000 with Divide 2 came first: its top is 11000 kHz.
    QCOMPARE(f->chip().Frequency0(), 11000.0L);
    QCOMPARE(f->chip().GetHardwareMax(), 22000.0L);
}

void ConfigurePageTest::labelsFollowTheChip()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText("100000");
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 1));
    f->find<TEnterEdit>("EditDivider")->setText("3");
    configureNow();
    QCOMPARE(f->find<QLabel>("LabelClock")->text(), QString("300000,000"));
    QCOMPARE(f->find<QLabel>("LabelHardwareMax")->text(), QString("120000,000"));
    QCOMPARE(f->find<QLabel>("LabelHardwareMin")->text(), QString("0,000"));
}

void ConfigurePageTest::leavingThePageDropsEditsNotApplied()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText("12345");
    f->find<TEnterEdit>("EditBits")->setText("24");
    f->find<TEnterEdit>("EditDivider")->setText("7");
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 1));
    QVERIFY(f->clickTab(PageBook::DdsControl));
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), QString("55000,000"));
    QCOMPARE(f->find<TEnterEdit>("EditBits")->text(), QString("32"));
    QCOMPARE(f->find<TEnterEdit>("EditDivider")->text(), QString("1"));
    QCOMPARE(f->find<RadioGroup>("RadioDivMul")->itemIndex(), 0);
    QCOMPARE(f->chip().Quartz(), 55000.0L);
    QCOMPARE(f->chip().DivMul(), tDivMul::Divide);
}

void ConfigurePageTest::appliedEditsStayAfterAPageSwitch()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->find<TEnterEdit>("EditQuartz")->setText("50000");
    configureNow();
    QVERIFY(f->clickTab(PageBook::Preferences));
    QVERIFY(f->clickTab(PageBook::Configure));
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), QString("50000,000"));
}

void ConfigurePageTest::switchingBetweenTheOtherPagesLeavesTheFieldsAlone()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    QVERIFY(f->clickTab(PageBook::DdsControl));
    f->find<TEnterEdit>("EditQuartz")->setText("1234");
    QVERIFY(f->clickTab(PageBook::Preferences));
    QVERIFY(f->clickTab(PageBook::DdsControl));
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), QString("1234"));
}

void ConfigurePageTest::portChoiceTakesEffectOnTheClickAndSurvivesAPageSwitch()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->lptBytes[2].clear();
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioGroupLPT"), 1));
    QCOMPARE(f->chip().PortIndex(), qint16(2));
    QVERIFY(f->lptBytes[2].isEmpty());
    QVERIFY(f->clickTab(PageBook::DdsControl));
    QCOMPARE(f->find<RadioGroup>("RadioGroupLPT")->itemIndex(), 1);
    f->entry().TuneFreq1(3800);
    QCOMPARE(f->lptBytes[2].size(), 101);
    QCOMPARE(f->decoded(2).reg(1).word, quint32(f->chip().tuningWord(3800)));
}

void ConfigurePageTest::enterInQuartzOrBitsChangesNothing()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    const qsizetype before = f->lptBytes[1].size();
    for (TEnterEdit *field : {f->find<TEnterEdit>("EditQuartz"), f->find<TEnterEdit>("EditBits")}) {
        field->setText("12");
        QTest::keyClick(field, Qt::Key_Return);
    }
    QCOMPARE(f->chip().Quartz(), 55000.0L);
    QCOMPARE(f->chip().Bits(), qint16(32));
    QCOMPARE(f->lptBytes[1].size(), before);
}

void ConfigurePageTest::enterOnTheFocusedButtonConfigures()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    QTest::mouseClick(f->find<TEnterEdit>("EditQuartz"), Qt::LeftButton);
    f->find<TEnterEdit>("EditQuartz")->selectAll();
    QTest::keyClicks(f->find<TEnterEdit>("EditQuartz"), "12000");
    // Tab on from the quartz field until the button has the focus.
    for (int i = 0; i < 20 && !f->find<QPushButton>("ButConfigNow")->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(f->find<QPushButton>("ButConfigNow")->hasFocus());
    QTest::keyClick(f->find<QPushButton>("ButConfigNow"), Qt::Key_Return);
    QCOMPARE(f->chip().Quartz(), 12000.0L);
}

void ConfigurePageTest::portEntriesShowTheGroupsHintAndTheDevicesStayBelow()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    for (QRadioButton *entry :
         f->find<RadioGroup>("RadioGroupLPT")->findChildren<QRadioButton *>()) {
        // The event the pointer resting over the entry brings.
        const QPoint at = entry->rect().center();
        QHelpEvent hover(QEvent::ToolTip, at, entry->mapToGlobal(at));
        QApplication::sendEvent(entry, &hover);
        QTRY_COMPARE(QToolTip::text(),
                     QString("Select the printer port the DDS chip is connected to"));
        QToolTip::hideText();
    }
    QVERIFY(
        f->find<QLabel>("LabelPortDevices")->text().startsWith("LPT1: recording device\nLPT2: "));
}

void ConfigurePageTest::aModelFixesTheFieldsItHasNoUseFor_data()
{
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<QString>("bits");
    QTest::addColumn<bool>("bitsEditable");
    QTest::addColumn<QString>("divider");
    QTest::addColumn<bool>("dividerEditable");
    QTest::addColumn<int>("divMul");

    // Typed first: bits 30, Multiplier 3.
    QTest::newRow("AD9850: 32 bits, its quartz itself")
        << QStringList{"AD9850"} << "32" << false << "1" << false << 0;
    QTest::newRow("AD9851: 32 bits, the clock chosen")
        << QStringList{"AD9851"} << "32" << false << "3" << true << 1;
    QTest::newRow("AD9833: 28 bits") << QStringList{"AD9833"} << "28" << false << "1" << false << 0;
    QTest::newRow("AD9834: 28 bits") << QStringList{"AD9834"} << "28" << false << "1" << false << 0;
    QTest::newRow("back to the classic chip: what was typed")
        << QStringList{"AD9850", "AD9833", "Two registers (classic)"} << "30" << true << "3" << true
        << 1;
}

void ConfigurePageTest::aModelFixesTheFieldsItHasNoUseFor()
{
    QFETCH(QStringList, picked);
    QFETCH(QString, bits);
    QFETCH(bool, bitsEditable);
    QFETCH(QString, divider);
    QFETCH(bool, dividerEditable);
    QFETCH(int, divMul);
    QVERIFY(f->clickTab(PageBook::Configure));
    retype("EditBits", "30");
    retype("EditDivider", "3");
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 1));
    for (const QString &caption : picked)
        QVERIFY(pickChip(caption));

    QCOMPARE(f->find<TEnterEdit>("EditBits")->text(), bits);
    QCOMPARE(f->find<TEnterEdit>("EditBits")->isEnabled(), bitsEditable);
    QCOMPARE(f->find<TEnterEdit>("EditDivider")->text(), divider);
    QCOMPARE(f->find<TEnterEdit>("EditDivider")->isEnabled(), dividerEditable);
    QCOMPARE(f->find<RadioGroup>("RadioDivMul")->itemIndex(), divMul);
    QCOMPARE(f->find<RadioGroup>("RadioDivMul")->isEnabled(), dividerEditable);
    // Nothing reaches the chip before Configure now.
    QCOMPARE(f->chip().model(), ChipModel::Classic);
    QCOMPARE(f->chip().Bits(), qint16(32));
}

void ConfigurePageTest::configureNowAppliesTheModelAndTheKeyingLine()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    QVERIFY(pickChip("AD9833"));
    QVERIFY(pickComboItem(*f->find<QComboBox>("ComboKeying"), "D6"));
    retype("EditQuartz", "25000");
    QCOMPARE(f->chip().keyingBit(), 0);
    configureNow();
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().model(), ChipModel::AD9833);
    QCOMPARE(f->chip().keyingBit(), 6);
    QCOMPARE(f->chip().Bits(), qint16(28));
    QCOMPARE(f->chip().Quartz(), 25000.0L);

    // Applied choices stay over a page switch, and the keying line over a restart.
    QVERIFY(f->clickTab(PageBook::DdsControl));
    QVERIFY(f->clickTab(PageBook::Configure));
    QCOMPARE(f->find<QComboBox>("ComboChip")->currentText(), QString("AD9833"));
    QCOMPARE(f->find<QComboBox>("ComboKeying")->currentText(), QString("D6"));
    f->restart();
    // Written from nothing, the section comes where its owner writes: after the chip's.
    const QByteArray file = f->readFile(".INI");
    QVERIFY2(file.contains("[CHIP]") && file.contains("[PREFERENCES]"), file);
    QVERIFY(file.indexOf("[CHIP]") < file.indexOf("[PTT]\nKeyingBit=6\nMinutes=10\n"));
    QVERIFY(file.indexOf("[PTT]") < file.indexOf("[PREFERENCES]"));
    QCOMPARE(f->chip().keyingBit(), 6);
    QCOMPARE(f->find<QComboBox>("ComboKeying")->currentText(), QString("D6"));
}

void ConfigurePageTest::leavingThePageDropsAModelAndAKeyingLineNotApplied()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    QVERIFY(pickChip("AD9850"));
    QVERIFY(pickComboItem(*f->find<QComboBox>("ComboKeying"), "D5"));
    QVERIFY(f->clickTab(PageBook::Preferences));
    QVERIFY(f->clickTab(PageBook::Configure));
    QCOMPARE(f->find<QComboBox>("ComboChip")->currentText(), QString("Two registers (classic)"));
    QCOMPARE(f->find<QComboBox>("ComboKeying")->currentText(), QString("none"));
    QVERIFY(f->find<TEnterEdit>("EditBits")->isEnabled());
    QVERIFY(f->find<TEnterEdit>("EditDivider")->isEnabled());
    configureNow();
    QCOMPARE(f->chip().model(), ChipModel::Classic);
    QCOMPARE(f->chip().keyingBit(), 0);
}

void ConfigurePageTest::clocksTheModelCannotHaveAreRefused_data()
{
    QTest::addColumn<int>("divMul");
    QTest::addColumn<QString>("divider");
    QTest::addColumn<QString>("message");
    const QString refusal = "The AD9851 takes the quartz as its clock, or the quartz times 6: "
                            "choose Divider with 1 or Multiplier with 6.";
    QTest::newRow("Multiplier 6") << 1 << "6" << QString();
    QTest::newRow("Divider 1") << 0 << "1" << QString();
    QTest::newRow("Multiplier 4") << 1 << "4" << refusal;
    QTest::newRow("Divider 2") << 0 << "2" << refusal;
    QTest::newRow("Multiplier 1") << 1 << "1" << refusal;
}

void ConfigurePageTest::clocksTheModelCannotHaveAreRefused()
{
    QFETCH(int, divMul);
    QFETCH(QString, divider);
    QFETCH(QString, message);
    QVERIFY(f->clickTab(PageBook::Configure));
    QVERIFY(pickChip("AD9851"));
    retype("EditQuartz", "30000");
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), divMul));
    retype("EditDivider", divider);
    const QByteArray before = f->lptBytes[1];
    configureNow();
    if (!message.isEmpty()) {
        QCOMPARE(f->dialogs.errors, QStringList{message});
        QCOMPARE(f->chip().model(), ChipModel::Classic);
        QCOMPARE(f->chip().Quartz(), 55000.0L);
        QCOMPARE(f->lptBytes[1], before);
        return;
    }
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().model(), ChipModel::AD9851);
    QCOMPARE(f->chip().DivMul(), divMul == 0 ? tDivMul::Divide : tDivMul::Multiply);
    QCOMPARE(f->chip().Divider(), divider.toInt());
}

// Each step passes through a clock the next one cannot make, were the values set one by one.
void ConfigurePageTest::aModelTakesItsClockInOneChange()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    retype("EditQuartz", "30000");
    retype("EditDivider", "2");
    configureNow();
    QCOMPARE(f->chip().Divider(), 2);

    QVERIFY(pickChip("AD9851"));
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 1));
    retype("EditDivider", "6");
    configureNow();
    QCOMPARE(f->chip().model(), ChipModel::AD9851);
    QCOMPARE(f->chip().DivMul(), tDivMul::Multiply);
    QCOMPARE(f->chip().Divider(), 6);
    QCOMPARE(f->chip().Clock(), 180000.0L);

    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 0));
    retype("EditDivider", "1");
    configureNow();
    QCOMPARE(f->chip().DivMul(), tDivMul::Divide);
    QCOMPARE(f->chip().Divider(), 1);

    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioDivMul"), 1));
    retype("EditDivider", "6");
    configureNow();
    QVERIFY(pickChip("AD9850"));
    configureNow();
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().model(), ChipModel::AD9850);
    QCOMPARE(f->chip().DivMul(), tDivMul::Divide);
    QCOMPARE(f->chip().Divider(), 1);
    QCOMPARE(f->chip().Clock(), 30000.0L);
}

// The transmitter is never left keyed by a port no longer driven: receive comes while the old
// port is still the chip's.
void ConfigurePageTest::aPortSwitchReturnsToReceiveFirst()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    f->chip().setTransmitting(true);
    QList<int> receivedOnPort;
    connect(&f->chip(), &TDdsChip::transmittingChanged, [&](bool on) {
        if (!on)
            receivedOnPort << f->chip().PortIndex();
    });
    QVERIFY(MainFormFixture::clickEntry(f->find<RadioGroup>("RadioGroupLPT"), 1));
    QCOMPARE(f->chip().PortIndex(), qint16(2));
    QVERIFY(!f->chip().transmitting());
    QCOMPARE(receivedOnPort, QList<int>{1});
}

void ConfigurePageTest::theWheelOverTheNewBoxesChangesNothing()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    for (const char *name : {"ComboChip", "ComboKeying"}) {
        auto *box = f->find<QComboBox>(name);
        for (int notch : {-120, -120, 120})
            wheelOver(*box, notch);
        QCOMPARE(box->currentIndex(), 0);
    }
    QVERIFY(f->find<TEnterEdit>("EditBits")->isEnabled());
}

// The Si5351A has no data lines, so no keying line beside them: the choice is off while it is
// picked, and what it shows is kept for a chip that can.
void ConfigurePageTest::aKeyingLineIsOfferedOnlyWhereItCanRun()
{
    QVERIFY(f->clickTab(PageBook::Configure));
    auto *keying = f->find<QComboBox>("ComboKeying");
    QVERIFY(keying->isEnabled());
    QVERIFY(pickComboItem(*keying, "D5"));
    QVERIFY(pickChip("Si5351A (I2C)"));
    QVERIFY(!keying->isEnabled());
    QCOMPARE(keying->currentText(), QString("D5"));
    QVERIFY(pickChip("AD9850"));
    QVERIFY(keying->isEnabled());
}

// LPT2 is four GPIO lines, with no fifth for the key: choosing it greys the choice out, and
// LPT1 brings it back.
void ConfigurePageTest::aKeyingLineIsOfferedOnlyOnAPortThatCarriesIt()
{
    f.reset();
    FakeGpioState gpio; // outlives the window's devices
    MainFormFixture station;
    station.writeFile(".INI", "[PORT]\nLPT2=gpio:gpiochip0:17,27,22,23\n");
    station.opener = [&](const QString &name) {
        if (name.startsWith(QLatin1String("gpio:")))
            return openPortDeviceWith(
                name, {.gpio = [&gpio] { return std::make_unique<FakeGpioLines>(gpio); }});
        PortDeviceOpening opening;
        opening.device = std::make_unique<RecordingDevice>(&station.lptBytes[1]);
        return opening;
    };
    station.start();
    station.showActive();
    QVERIFY(station.clickTab(PageBook::Configure));
    auto *keying = station.find<QComboBox>("ComboKeying");
    auto *ports = station.find<RadioGroup>("RadioGroupLPT");
    QVERIFY(keying->isEnabled());
    QVERIFY(MainFormFixture::clickEntry(ports, 1));
    QCOMPARE(station.chip().PortIndex(), qint16(2));
    QVERIFY(!keying->isEnabled());
    QVERIFY(MainFormFixture::clickEntry(ports, 0));
    QVERIFY(keying->isEnabled());
}

QTEST_MAIN(ConfigurePageTest)
#include "ConfigurePageTest.moc"

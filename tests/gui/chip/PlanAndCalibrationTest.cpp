// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "core/ports/PortDeviceFactory.h"
#include "core/tuning/NumberText.h"
#include "gui/chip/CalibrationDialog.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/PageBook.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

// The frequency plans and the quartz calibration on the Configure page, typed and clicked as
// a user would, checked against what reaches the port.
namespace {

// Replaces a field's text by typing, as a user selects all and types over it.
void typeInto(QLineEdit *field, const QString &text)
{
    // Clicking first gives the field focus, so the Ctrl+A and Delete that follow act on this field
    // and clear all of its text before the new text is typed.
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The calibration dialog's controls, found by their names.
struct CalibrationControls {
    // Each control is looked up once by its object name when the dialog reaches the script, and is
    // used for the dialog's whole run.
    explicit CalibrationControls(const QDialog &dialog)
        : setFrequency(dialog.findChild<QLineEdit *>("EditSetFrequency")),
          measured(dialog.findChild<QLineEdit *>("EditMeasured")),
          correction(dialog.findChild<QLabel *>("LabelCorrection")),
          ok(dialog.findChild<QPushButton *>("ButtonOK")),
          cancel(dialog.findChild<QPushButton *>("ButtonCancel"))
    {}
    QLineEdit *setFrequency;
    QLineEdit *measured;
    QLabel *correction;
    QPushButton *ok;
    QPushButton *cancel;
};

// A plan as the user enters it: inverted stands for the sign button's checked state, and offset
// and multiplier hold the raw text, so rows can feed in letters, empty text or values out of
// range.
struct PlanTyped {
    bool inverted;
    QString offset;
    QString multiplier;
};

} // namespace

// Registering the two types lets QTest::addColumn and QFETCH carry them in data rows.
Q_DECLARE_METATYPE(PlanTyped)
Q_DECLARE_METATYPE(FrequencyPlan)

class PlanAndCalibrationTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, so every function runs on
    // a fresh fixture.
    void init();
    void cleanup();
    void aPlanTakesEffectWithConfigureNow_data();
    void aPlanTakesEffectWithConfigureNow();
    void refusedPlansChangeNothing_data();
    void refusedPlansChangeNothing();
    void clockAndPlansChangedTogetherNeverLoadAWordBeyondTheChip_data();
    void clockAndPlansChangedTogetherNeverLoadAWordBeyondTheChip();
    void aTypedOffsetIsWhatTheChipGetsAndWhatARestartReads();
    void leavingThePageDropsPlanEditsNotApplied();
    void plansSurviveARestartAndBadStoredPlansGiveTheDefaults_data();
    void plansSurviveARestartAndBadStoredPlansGiveTheDefaults();
    void plansBackAtTheDefaultsStayInTheFile_data();
    void plansBackAtTheDefaultsStayInTheFile();
    void calibration_data();
    void calibration();
    void calibrationStartsFromTheChipFrequency();
    void calibrationChangesOnlyTheQuartz();
    void calibrationKeepsTheBandAndTheFrequencies();
    void newButtonsAnswerTheKeyboard();
    void longPortValueIsCutInItsMiddleAndWholeInTheHint();

private:
    // The plan controls of a register by its index: 0 for Freq1, 1 for Freq0.
    QPushButton *signButton(int index) { return planControl<QPushButton>("ButSign", index); }
    // Any index other than 0 picks the controls with suffix "0", so index 1 means the Freq0
    // register.
    TEnterEdit *offsetField(int index) { return planControl<TEnterEdit>("EditOffset", index); }
    TEnterEdit *multiplierField(int index)
    {
        return planControl<TEnterEdit>("EditMultiplier", index);
    }
    template <typename Control> Control *planControl(const char *name, int index)
    {
        return f->find<Control>(QLatin1String(name) + (index == 0 ? "1" : "0"));
    }
    // A click toggles the sign button, so it is clicked only when its state differs from the
    // wanted one. Clicking again would undo it.
    void typePlan(int index, const PlanTyped &plan)
    {
        if (signButton(index)->isChecked() != plan.inverted)
            QTest::mouseClick(signButton(index), Qt::LeftButton);
        typeInto(offsetField(index), plan.offset);
        typeInto(multiplierField(index), plan.multiplier);
    }
    // Applies what the Configure page holds. The plan tests check that nothing reaches the chip
    // before this.
    void configureNow() { QTest::mouseClick(f->find<QPushButton>("ButConfigNow"), Qt::LeftButton); }
    // Types a frequency into a field of the DDS page and presses Enter.
    void tune(const char *field, const QString &text)
    {
        // The DDS fields have to be on the visible page before they can take clicks and keys.
        QVERIFY(f->clickTab(PageBook::DdsControl));
        typeInto(f->find<TEnterEdit>(field), text);
        QTest::keyClick(f->find<TEnterEdit>(field), Qt::Key_Return);
    }

    // Created in init and destroyed in cleanup. No test function shares state with another.
    std::unique_ptr<MainFormFixture> f;
};

void PlanAndCalibrationTest::init()
{
    f = std::make_unique<MainFormFixture>();
}

void PlanAndCalibrationTest::cleanup()
{
    f.reset();
}

void PlanAndCalibrationTest::aPlanTakesEffectWithConfigureNow_data()
{
    // The index picks the plan controls, and the test maps it to the DDS field and register: 0 to
    // Freq1 and register 1, 1 to Freq0 and register 0.
    QTest::addColumn<int>("index"); // 0 for Freq1, 1 for Freq0
    QTest::addColumn<PlanTyped>("plan");
    QTest::addColumn<QString>("dial");
    // The rows fit chip = multiplier × (offset ± dial): high-side gives 3700 + 9000 = 12700 kHz,
    // and 12700 / 55000 × 2^32 ≈ 991746993.8, which rounds to 991746994.
    QTest::addColumn<quint32>("word"); // the chip frequency / 55000 kHz × 2^32, to the nearest
    QTest::addColumn<QString>("fmin");
    QTest::addColumn<QString>("fmax");

    // A 9 MHz IF receiver for 80 m on Freq1; the other register stays on the dial, so the
    // range is what both allow.
    QTest::newRow("high-side IF") << 0 << PlanTyped{false, "9000", "1"} << "3700,000" << 991746994u
                                  << "0,000"
                                  << "13000,000";
    // Chip = 14200 − 9000 = 5200 kHz. The dial has to stay at or above 9000 and the chip at or
    // below 22000, so the shown range is 9000..22000.
    QTest::newRow("low-side IF") << 0 << PlanTyped{false, "-9000", "1"} << "14200,000" << 406069635u
                                 << "9000,000"
                                 << "22000,000";
    // With the sign inverted, chip = 9000 − dial, which stays at or above 0 only up to a dial of
    // 9000. This gives fmax 9000 and word 5300 / 55000 × 2^32 ≈ 413878667.
    QTest::newRow("IF minus RF") << 0 << PlanTyped{true, "9000,000", "1"} << "3700,000"
                                 << 413878667u << "0,000"
                                 << "9000,000";
    // 4 × 3550 = 14200 kHz. The chip's 22000 limit divided by 4 caps the dial at 5500.
    QTest::newRow("times four") << 0 << PlanTyped{false, "0", "4"} << "3550,000" << 1108882466u
                                << "0,000"
                                << "5500,000";
    // Chip = 2 × (9000,5 − 3700,25) = 10600,5 kHz. A point as separator in the offset is accepted
    // too.
    QTest::newRow("Freq0 IF minus RF, point")
        << 1 << PlanTyped{true, "9000.5", "2"} << "3700,250" << 827796379u << "0,000"
        << "9000,500";
}

void PlanAndCalibrationTest::aPlanTakesEffectWithConfigureNow()
{
    QFETCH(int, index);
    QFETCH(PlanTyped, plan);
    QFETCH(QString, dial);
    QFETCH(quint32, word);
    QFETCH(QString, fmin);
    QFETCH(QString, fmax);
    f->start();
    f->showActive();

    QVERIFY(f->clickTab(PageBook::Configure));
    typePlan(index, plan);
    // Typing alone leaves the chip on the default plans. Only configureNow applies them.
    QCOMPARE(f->chip().plans(), FrequencyPlans()); // not before Configure now
    configureNow();
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->find<QLabel>("LabelHardwareMin")->text(), fmin);
    QCOMPARE(f->find<QLabel>("LabelHardwareMax")->text(), fmax);
    // The clock label shows that the quartz is still the default 55000.
    QCOMPARE(f->find<QLabel>("LabelClock")->text(), QString("55000,000"));

    const char *field = index == 0 ? "Freq1" : "Freq0";
    tune(field, dial);
    // The field keeps the dial; the port carries the chip frequency's tuning word.
    QCOMPARE(f->find<TEnterEdit>(field)->text(), dial);
    // Register 1 carries Freq1 and register 0 carries Freq0.
    const int reg = index == 0 ? 1 : 0;
    QCOMPARE(f->decoded().reg(reg).word, word);
}

void PlanAndCalibrationTest::refusedPlansChangeNothing_data()
{
    QTest::addColumn<QString>("quartz");
    QTest::addColumn<PlanTyped>("plan");
    QTest::addColumn<QString>("message");

    // Letters, empty text and out-of-range values give field-specific messages. Plans that cannot
    // be met give whole-plan messages.
    const QString multiplierRange = "Multiplier of Freq1: Number must be in the range 1..16";
    QTest::newRow("inverted without an offset")
        << "55000,000" << PlanTyped{true, "0", "1"}
        << "Under the frequency plan of Freq1 no dial frequency reaches the chip's output range.";
    // The dial has to be at least 0, so 25000 + dial stays above the chip's 22000 kHz limit.
    QTest::newRow("offset above the chip")
        << "55000,000" << PlanTyped{false, "25000", "1"}
        << "Under the frequency plan of Freq1 no dial frequency reaches the chip's output range.";
    // Quartz 10000: the chip ends at 4000 kHz, the low-side IF plan starts at 9000 kHz.
    QTest::newRow("a new quartz the plan cannot meet")
        << "10000" << PlanTyped{false, "-9000", "1"}
        << "The frequency plans of Freq1 and Freq0 share no dial frequency within the chip's "
           "output range.";
    // Both edges outside 1..16 give the same range message.
    QTest::newRow("multiplier 0") << "55000,000" << PlanTyped{false, "0", "0"} << multiplierRange;
    QTest::newRow("multiplier 17") << "55000,000" << PlanTyped{false, "0", "17"} << multiplierRange;
    QTest::newRow("multiplier letters") << "55000,000" << PlanTyped{false, "0", "x"}
                                        << "Multiplier of Freq1: Integer number needed";
    QTest::newRow("offset letters")
        << "55000,000" << PlanTyped{false, "9k", "1"} << "Offset of Freq1: Decimal number needed";
    QTest::newRow("offset empty") << "55000,000" << PlanTyped{false, "", "1"}
                                  << "Offset of Freq1: Decimal number needed";
    // Offsets are bounded to -1000000..1000000 before any plan check runs.
    QTest::newRow("offset beyond a million") << "55000,000" << PlanTyped{false, "-1000001", "1"}
                                             << "Offset of Freq1: Number must be in the range "
                                                "-1000000..1000000";
}

void PlanAndCalibrationTest::refusedPlansChangeNothing()
{
    QFETCH(QString, quartz);
    QFETCH(PlanTyped, plan);
    QFETCH(QString, message);
    f->start();
    f->showActive();
    // Freq1 and the user maximum are recorded before the refused attempt, so the test can show
    // they are left as they were.
    const long double freq1 = f->chip().Frequency1();
    const long double userMax = f->chip().GetUserMax();

    QVERIFY(f->clickTab(PageBook::Configure));
    // The quartz is typed in every row, so a refusal also has to drop a quartz change made in the
    // same Configure now.
    typeInto(f->find<TEnterEdit>("EditQuartz"), quartz);
    typePlan(0, plan);
    // Clearing the byte log leaves only what configureNow might write, so an empty log proves the
    // port was not touched.
    f->lptBytes[1].clear();
    configureNow();
    QCOMPARE(f->dialogs.errors, QStringList{message});
    QCOMPARE(f->chip().plans(), FrequencyPlans());
    QCOMPARE(f->chip().Quartz(), 55000.0L);
    QCOMPARE(f->chip().Frequency1(), freq1);
    QCOMPARE(f->chip().GetUserMax(), userMax);
    // 22000 is 0.4 × 55000, the maximum under the unchanged quartz.
    QCOMPARE(f->find<QLabel>("LabelHardwareMax")->text(), QString("22000,000"));
    QVERIFY(f->lptBytes[1].isEmpty());
    // A field that is to blame takes the focus, its text selected for typing over.
    if (message.startsWith("Offset") || message.startsWith("Multiplier")) {
        // The message prefix picks the field that was blamed.
        auto *field = message.startsWith("Offset") ? offsetField(0) : multiplierField(0);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), field->text());
    }
}

void PlanAndCalibrationTest::clockAndPlansChangedTogetherNeverLoadAWordBeyondTheChip_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("quartz");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("offset");
    // Freq0 starts at 3750 in rows with no stored Freq0, and is clamped into the new band where it
    // no longer fits.
    QTest::addColumn<QString>("freq0"); // Freq0 afterwards: it stays where the new band holds it
    QTest::addColumn<quint32>("word");  // Freq0's chip frequency / the new quartz × 2^32

    // The new quartz under the old IF, or the old quartz under the new one, leaves no dial
    // frequency: only the new clock and the new plan together make a chip.
    QTest::newRow("quartz halved, IF minus RF halved")
        << QByteArray("[CHIP]\nQuartz=20000\n[PLAN]\nSign1=-1\nOffset1=9000\n") << "10000" << 0
        << "4500"
        << "3750,000" << 1610612736u;
    QTest::newRow("quartz down, Freq1's IF down")
        << QByteArray("[PLAN]\nOffset1=9000\n") << "20000" << 0 << "3000"
        << "3750,000" << 805306368u;
    // The new chip ends at 8000 kHz and dial = chip + 2000 reaches 10000. Freq1, with no plan,
    // stops at 8000, so the stored 14000 is clamped to 8000 and the chip gets 6000. Then 6000 /
    // 20000 × 2^32 ≈ 1288490188.8, which rounds to 1288490189.
    QTest::newRow("quartz down, Freq0's low-side IF down")
        << QByteArray("[PLAN]\nOffset0=-9000\n[CHIP]\nUserMin=9000\nUserMax=15000\nFreq0=14000\n")
        << "20000" << 1 << "-2000"
        << "8000,000" << 1288490189u; // 6000 kHz
    // 3750 / 60000 × 2^32 = 268435456.
    QTest::newRow("quartz up, the plan back to none")
        << QByteArray("[PLAN]\nOffset1=9000\n") << "60000" << 0 << "0"
        << "3750,000" << 268435456u;
}

void PlanAndCalibrationTest::clockAndPlansChangedTogetherNeverLoadAWordBeyondTheChip()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, quartz);
    QFETCH(int, index);
    QFETCH(QString, offset);
    QFETCH(QString, freq0);
    QFETCH(quint32, word);
    f->writeFile(".INI", stored);
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    typeInto(f->find<TEnterEdit>("EditQuartz"), quartz);
    typeInto(offsetField(index), offset);
    f->lptBytes[1].clear();
    configureNow();
    QCOMPARE(f->dialogs.errors, QStringList());

    // Every word latched during Configure now is checked, not only the last, so a load made
    // between the old and the new settings would fail.
    const QList<LatchedLoad> loads = latchedLoads(f->lptBytes[1]);
    QVERIFY(!loads.isEmpty());
    const quint32 limit = 1717986918; // 0.4 × 2^32
    for (const LatchedLoad &load : loads)
        QVERIFY2(load.word <= limit,
                 qPrintable(QString("register %1 loaded with %2").arg(load.reg).arg(load.word)));
    // The clock label has to show the typed quartz in the chip's own number format.
    QCOMPARE(f->find<QLabel>("LabelClock")->text(), f->chip().FreqToStr(quartz.toDouble()));
    QCOMPARE(f->find<TEnterEdit>("Freq0")->text(), freq0);
    // Freq0, on register 0, is loaded last and has the word the new quartz gives it.
    QCOMPARE(loads.last(), (LatchedLoad{0, word, 32}));
}

// Four decimals typed are rounded to the three shown: the chip, the page and the file agree.
void PlanAndCalibrationTest::aTypedOffsetIsWhatTheChipGetsAndWhatARestartReads()
{
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    typeInto(offsetField(0), "9000,1237");
    configureNow();
    // The fourth decimal 7 rounds 9000,1237 up to 9000,124.
    QCOMPARE(offsetField(0)->text(), QString("9000,124"));
    // The chip holds the rounded value, not the typed one, so the field and the chip agree.
    QCOMPARE(f->chip().plans().freq1.offset, *decimalOf(u"9000,124"));
    const FrequencyPlans typed = f->chip().plans();
    f->restart();
    QCOMPARE(f->chip().plans(), typed);
}

void PlanAndCalibrationTest::leavingThePageDropsPlanEditsNotApplied()
{
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    typePlan(1, {true, "455", "4"});
    QCOMPARE(signButton(1)->text(), QString(QChar(0x2212)));
    QVERIFY(f->clickTab(PageBook::Preferences));
    QVERIFY(f->clickTab(PageBook::Configure));
    QVERIFY(!signButton(1)->isChecked());
    QCOMPARE(signButton(1)->text(), QString("+"));
    QCOMPARE(offsetField(1)->text(), QString("0,000"));
    QCOMPARE(multiplierField(1)->text(), QString("1"));
    QCOMPARE(f->chip().plans(), FrequencyPlans());
}

void PlanAndCalibrationTest::plansSurviveARestartAndBadStoredPlansGiveTheDefaults_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<FrequencyPlan>("freq1");
    QTest::addColumn<FrequencyPlan>("freq0");

    // A default-constructed plan is sign +1, offset 0 and multiplier 1. The other rows use these
    // as the fallback values.
    const FrequencyPlan none;
    QTest::newRow("no section") << QByteArray() << none << none;
    // Section and key names are matched without regard to case, and a comma or a point both work
    // as the decimal separator.
    QTest::newRow("both plans, other letter cases")
        << QByteArray("[plan]\nsign1=-1\nOFFSET1=9000,5\nMultiplier1=2\nSign0=1\n"
                      "Offset0=-455.000\nMultiplier0=16\n")
        << FrequencyPlan{-1, 9000.5L, 2} << FrequencyPlan{1, -455, 16};
    QTest::newRow("letters") << QByteArray("[PLAN]\nSign1=x\nOffset1=y\nMultiplier1=z\n") << none
                             << none;
    // Each bad value falls back on its own: the sign 5 and the multipliers 99 and 0 go to their
    // defaults, while both offsets of 9000 are kept.
    QTest::newRow("out of range, each alone")
        << QByteArray("[PLAN]\nSign1=5\nOffset1=9000\nMultiplier1=99\nSign0=-1\nOffset0=9000\n"
                      "Multiplier0=0\n")
        << FrequencyPlan{1, 9000, 1} << FrequencyPlan{-1, 9000, 1};
    // An offset that cannot be held falls back to 0, while the multiplier 4 next to it is kept.
    QTest::newRow("huge offset") << QByteArray("[PLAN]\nOffset1=1e4000\nMultiplier1=4\n")
                                 << FrequencyPlan{1, 0, 4} << none;
    // Here the whole plan is replaced, not a single field: an inverted plan with offset 0 leaves
    // no dial frequency, as the refused-plan row does when typed.
    QTest::newRow("no dial frequency under it")
        << QByteArray("[PLAN]\nSign1=-1\nOffset1=0\n") << none << none;
}

void PlanAndCalibrationTest::plansSurviveARestartAndBadStoredPlansGiveTheDefaults()
{
    QFETCH(QByteArray, stored);
    QFETCH(FrequencyPlan, freq1);
    QFETCH(FrequencyPlan, freq0);
    const FrequencyPlans expected{freq1, freq0};
    f->writeFile(".INI", stored);
    f->start();
    // Bad stored values are replaced without any error dialog.
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().plans(), expected);
    for (int index : {0, 1}) {
        const FrequencyPlan &plan = index == 0 ? expected.freq1 : expected.freq0;
        // The sign button is checked exactly when the sign is negative.
        QCOMPARE(signButton(index)->isChecked(), plan.sign < 0);
        QCOMPARE(offsetField(index)->text(), f->chip().FreqToStr(plan.offset));
        QCOMPARE(multiplierField(index)->text(), QString::number(plan.multiplier));
    }
    f->restart();
    QCOMPARE(f->chip().plans(), expected);
    f->stop();
    // The section is written back only if the file had one. A missing section stays missing after
    // the restart and stop.
    QCOMPARE(f->readFile(".INI").contains("[PLAN]") || f->readFile(".INI").contains("[plan]"),
             !stored.isEmpty());
}

void PlanAndCalibrationTest::plansBackAtTheDefaultsStayInTheFile_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("point") << QChar('.');
}

void PlanAndCalibrationTest::plansBackAtTheDefaultsStayInTheFile()
{
    QFETCH(QChar, separator);
    f->separator = separator;
    f->writeFile(".INI", "[PLAN]\nOffset1=9000\n");
    f->start();
    f->showActive();
    // The stored text "9000" is read as the offset, before anything is typed.
    QCOMPARE(f->chip().plans().freq1.offset, 9000.0L);
    QVERIFY(f->clickTab(PageBook::Configure));
    typePlan(0, {false, "0", "1"});
    configureNow();
    QCOMPARE(f->chip().plans(), FrequencyPlans());
    f->stop();
    // After returning to the defaults, all six keys are still written out, rather than the section
    // being dropped.
    QVERIFY(f->readFile(".INI").contains(
        f->freq("[PLAN]\nOffset1=0,000\nSign1=1\nMultiplier1=1\nSign0=1\nOffset0=0,000\n"
                "Multiplier0=1\n")
            .toUtf8()));
}

void PlanAndCalibrationTest::calibration_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("measured");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("shown");   // the dialog's correction line
    QTest::addColumn<QString>("message"); // empty when none
    QTest::addColumn<QString>("quartz");  // the quartz field afterwards

    QTest::newRow("quartz 10 ppm fast") << "7000"
                                        << "7000,070" << true << "54999,450 kHz (-10,000 ppm)"
                                        << ""
                                        << "54999,450";
    QTest::newRow("quartz 10 ppm slow, point")
        << "7000.000"
        << "6999.930" << true << "55000,550 kHz (+10,000 ppm)"
        << ""
        << "55000,550";
    QTest::newRow("measured zero") << "7000"
                                   << "0" << true << ""
                                   << "The measured frequency must be above 0 kHz."
                                   << "55000,000";
    QTest::newRow("letters") << "7000"
                             << "7 MHz" << true << ""
                             << "Decimal number needed"
                             << "55000,000";
    QTest::newRow("beyond 1000 ppm")
        << "7000"
        << "6990" << true << ""
        << "A correction of 1430,6 ppm is beyond ±1000 ppm: check the frequencies entered. The "
           "quartz stays as it was."
        << "55000,000";
    QTest::newRow("cancelled") << "7000"
                               << "7000,070" << false << "54999,450 kHz (-10,000 ppm)"
                               << ""
                               << "55000,000";
}

void PlanAndCalibrationTest::calibration()
{
    QFETCH(QString, set);
    QFETCH(QString, measured);
    QFETCH(bool, ok);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, quartz);
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));

    // Both are captured by reference and are filled by the scripted dialog step before the
    // comparisons below.
    QString prefilled;
    QString correctionShown;
    f->modal.script.push_back([&](QDialog &dialog) {
        const CalibrationControls calibrate(dialog);
        prefilled = calibrate.setFrequency->text();
        typeInto(calibrate.setFrequency, set);
        typeInto(calibrate.measured, measured);
        correctionShown = calibrate.correction->text();
        // Cancel rejects the dialog, so the quartz stays even when a correction was shown.
        QTest::mouseClick(ok ? calibrate.ok : calibrate.cancel, Qt::LeftButton);
        return dialog.result();
    });
    f->lptBytes[1].clear();
    QTest::mouseClick(f->find<QPushButton>("ButCalibrate"), Qt::LeftButton);

    QCOMPARE(f->modal.shown, QStringList{"CalibrationDialog"});
    // With no plan, the prefilled set frequency is Freq1 itself, 3703,000.
    QCOMPARE(prefilled, QString("3703,000")); // what the chip gives now
    QCOMPARE(correctionShown, shown);
    QCOMPARE(f->dialogs.errors, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(f->find<TEnterEdit>("EditQuartz")->text(), quartz);
    QCOMPARE(f->chip().FreqToStr(f->chip().Quartz()), quartz);
    QCOMPARE(f->find<QLabel>("LabelClock")->text(), quartz); // applied with Configure now
    // The port is written only when the quartz actually changed.
    QCOMPARE(f->lptBytes[1].isEmpty(), quartz == "55000,000");
}

// Under a plan the chip gives Freq1's chip frequency, not the dial: that is what is measured.
void PlanAndCalibrationTest::calibrationStartsFromTheChipFrequency()
{
    f->writeFile(".INI", "[PLAN]\nOffset1=9000\n");
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    QString prefilled;
    f->modal.script.push_back([&](QDialog &dialog) {
        prefilled = CalibrationControls(dialog).setFrequency->text();
        return QDialog::Rejected;
    });
    QTest::mouseClick(f->find<QPushButton>("ButCalibrate"), Qt::LeftButton);
    // 3703 on the dial plus the stored 9000 offset gives the 12703 the chip produces.
    QCOMPARE(prefilled, QString("12703,000"));
}

// Edits the page holds and has not applied were applied with the corrected quartz, and a typed
// quartz was lost: the measurement was made with what the chip runs.
void PlanAndCalibrationTest::calibrationChangesOnlyTheQuartz()
{
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    typeInto(multiplierField(0), "2");
    typeInto(f->find<TEnterEdit>("EditQuartz"), "50000");
    f->modal.script.push_back([&](QDialog &dialog) {
        const CalibrationControls calibrate(dialog);
        typeInto(calibrate.measured, "3703,037"); // 10 ppm fast
        QTest::mouseClick(calibrate.ok, Qt::LeftButton);
        return dialog.result();
    });
    QTest::mouseClick(f->find<QPushButton>("ButCalibrate"), Qt::LeftButton);

    QCOMPARE(f->dialogs.errors, QStringList());
    // 55000 × 3703 / 3703,037 ≈ 54999,450. This comes from the applied 55000; the typed 50000
    // would have given about 49999,5.
    QCOMPARE(f->chip().FreqToStr(f->chip().Quartz()), QString("54999,450"));
    QCOMPARE(f->chip().plans().freq1.multiplier, 1);
    QCOMPARE(multiplierField(0)->text(), QString("1"));
}

// The new quartz opens the band to the hardware range, as every Configure now does; the
// frequency just measured is where the user wants the chip, now right.
void PlanAndCalibrationTest::calibrationKeepsTheBandAndTheFrequencies()
{
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::DdsControl));
    auto *bandBox = f->find<TEnterComboBox>("BandBox");
    // The band is typed into the combo's line edit as a range of text, then applied with Return.
    typeInto(bandBox->lineEdit(), "7000-7200");
    QTest::keyClick(bandBox, Qt::Key_Return);
    tune("Freq1", "7000");
    tune("Freq0", "7100");
    QVERIFY(f->clickTab(PageBook::Configure));
    f->modal.script.push_back([&](QDialog &dialog) {
        const CalibrationControls calibrate(dialog);
        typeInto(calibrate.measured, "7000,070");
        QTest::mouseClick(calibrate.ok, Qt::LeftButton);
        return dialog.result();
    });
    // Cleared so that only the loads caused by the calibration are compared below.
    f->lptBytes[1].clear();
    QTest::mouseClick(f->find<QPushButton>("ButCalibrate"), Qt::LeftButton);

    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().FreqToStr(f->chip().Quartz()), QString("54999,450"));
    QCOMPARE(bandBox->currentText(), QString("7000-7200"));
    QCOMPARE(f->find<TEnterEdit>("Freq1")->text(), QString("7000,000"));
    QCOMPARE(f->find<TEnterEdit>("Freq0")->text(), QString("7100,000"));
    QCOMPARE(f->find<QScrollBar>("FreqScrollBar")->value(), 0);
    // Each register once, at its frequency under the new quartz: nothing on the way there.
    QCOMPARE(
        latchedLoads(f->lptBytes[1]),
        (QList<LatchedLoad>{{1, 546637668, 32}, {0, 554446777, 32}})); // f / 54999,450005 × 2^32
}

void PlanAndCalibrationTest::newButtonsAnswerTheKeyboard()
{
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));

    // Left to right along the bottom row: the chip, Calibrate…, Configure now.
    multiplierField(1)->setFocus();
    // QTRY_COMPARE waits until the window actually gives the field the focus before Tab is sent.
    QTRY_COMPARE(QApplication::focusWidget(), multiplierField(1));
    QTest::keyClick(multiplierField(1), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->find<QComboBox>("ComboChip"));
    QTest::keyClick(f->find<QComboBox>("ComboChip"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->find<QPushButton>("ButCalibrate"));
    QTest::keyClick(f->find<QPushButton>("ButCalibrate"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f->find<QPushButton>("ButConfigNow"));

    // Enter clicks a focused button, as Space does.
    signButton(0)->setFocus();
    // Return toggles the focused sign button, the same as a click.
    QTest::keyClick(signButton(0), Qt::Key_Return);
    QVERIFY(signButton(0)->isChecked());
    // The scripted step rejects at once, since this test only needs to see that Return opened the
    // dialog.
    f->modal.script.push_back([](QDialog &) { return QDialog::Rejected; });
    f->find<QPushButton>("ButCalibrate")->setFocus();
    QTest::keyClick(f->find<QPushButton>("ButCalibrate"), Qt::Key_Return);
    QCOMPARE(f->modal.shown, QStringList{"CalibrationDialog"});
}

void PlanAndCalibrationTest::longPortValueIsCutInItsMiddleAndWholeInTheHint()
{
    // A 120-character name under the fixture root makes the port value too long for the label.
    const QString trace = f->root + "/" + QString(120, u'x');
    f->writeFile(".INI", "[PORT]\nLPT1=file:" + trace.toUtf8() + "\n");
    // Ports are opened with openPortDevice, so the file: value is shown as a trace file.
    f->opener = openPortDevice;
    f->start();
    f->showActive();
    QVERIFY(f->clickTab(PageBook::Configure));
    auto *label = f->find<QLabel>("LabelPortDevices");
    const QStringList lines = label->text().split(u'\n');
    // The label keeps exactly two lines, even with the long value.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[0].startsWith("LPT1: trace file ") && lines[0].contains(QChar(0x2026)),
             qPrintable(lines[0]));
    for (const QString &line : lines)
        QVERIFY(label->fontMetrics().horizontalAdvance(line) <= label->width());
    // The tooltip keeps the full path that the label shortens.
    QVERIFY(label->toolTip().contains("LPT1: trace file " + trace));
}

QTEST_MAIN(PlanAndCalibrationTest)
#include "PlanAndCalibrationTest.moc"

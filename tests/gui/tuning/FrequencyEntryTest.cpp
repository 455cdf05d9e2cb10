// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/tuning/FrequencyEntry.h"

#include "MainFormFixture.h"
#include "MessageBoxCloser.h"
#include "gui/inputs/ClickLabel.h"
#include "gui/inputs/EnterComboBox.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/QtDialogs.h"
#include "gui/tuning/SweepControl.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

// Typing, swapping and copying the frequencies on the shown main window.
class FrequencyEntryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void typedFrequencyIsCommittedByEnter_data();
    void typedFrequencyIsCommittedByEnter();
    void typedFreq0OutsideTheBandMovesNothingElse();
    void aTextThatIsNoNumberTunesNothing_data();
    void aTextThatIsNoNumberTunesNothing();
    void aFreq0BeyondTheChipIsRefusedWhileOnTheAir();
    void leavingTheFieldCommitsAndTheFocusedFieldIsYellow();
    void swapExchangesTheFrequenciesAndTheSliderFollowsFreq1();
    void copyCommitsTheUncommittedTextFirst();
    void clickingTheCaptionSelectsTheWholeField();
    void focusMovesStopASweepButEnterDoesNot();
    void bandWithoutWidthPutsTheSliderAtItsStart();
    void menuBarTakesNoFocusFromTheField_data();
    void menuBarTakesNoFocusFromTheField();
    void exitByTheKeyboardCommitsNothing();
    void altWithACharacterTypesNothing_data();
    void altWithACharacterTypesNothing();
    void firstFrequencyTypedAtTheFirstStartReplacesTheShownOne();
    void typingReplacesTheTextUnlessAClickPlacedTheCaret_data();
    void typingReplacesTheTextUnlessAClickPlacedTheCaret();
    void descriptionTypedAfterAReturnToThePromptReplacesItsText();
    void pasteIsCutToTheFieldsLength_data();
    void pasteIsCutToTheFieldsLength();

private:
    TEnterEdit *freq1() { return f->find<TEnterEdit>("Freq1"); }
    TEnterEdit *freq0() { return f->find<TEnterEdit>("Freq0"); }
    QScrollBar *slider() { return f->find<QScrollBar>("FreqScrollBar"); }
    void type(TEnterEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The program's own message boxes and prompt instead of the scripted ones.
    void startWithQtDialogs()
    {
        f->stop();
        f->dialogsInUse = &qtDialogs;
        f->start();
        f->showActive();
        qtDialogs.setParentWindow(f->form.get());
    }
    QString textOf(QWidget *widget)
    {
        if (auto *box = qobject_cast<QComboBox *>(widget))
            return box->currentText();
        return static_cast<QLineEdit *>(widget)->text();
    }
    void clickAtTheEnd(QWidget *field)
    {
        QTest::mouseClick(field, Qt::LeftButton, {},
                          QPoint(field->width() - 4, field->height() / 2));
    }

    std::unique_ptr<MainFormFixture> f;
    QtDialogs qtDialogs;
};

void FrequencyEntryTest::init()
{
    f = std::make_unique<MainFormFixture>();
    f->start();
    f->showActive();
}

void FrequencyEntryTest::cleanup()
{
    f.reset();
}

void FrequencyEntryTest::typedFrequencyIsCommittedByEnter_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("tuned");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("position");
    QTest::newRow("inside the band") << "3750" << 3750.0 << "3500-4000" << QStringList() << 5000;
    QTest::newRow("with a point") << "3750.5" << 3750.5 << "3500-4000" << QStringList() << 5010;
    QTest::newRow("outside the band opens it")
        << "5000" << 5000.0 << "0-22000" << QStringList() << 2273;
    QTest::newRow("above the hardware")
        << "30000" << 22000.0 << "0-22000" << QStringList() << 10000;
}

void FrequencyEntryTest::typedFrequencyIsCommittedByEnter()
{
    QFETCH(QString, typed);
    QFETCH(double, tuned);
    QFETCH(QString, band);
    QFETCH(QStringList, messages);
    QFETCH(int, position);
    const long double expected = tuned;

    const qsizetype before = f->lptBytes[1].size();
    type(freq1(), typed);
    QTest::keyClick(freq1(), Qt::Key_Return);

    QCOMPARE(f->chip().Frequency1(), expected);
    QCOMPARE(freq1()->text(), f->chip().FreqToStr(expected));
    QCOMPARE(f->find<TEnterComboBox>("BandBox")->currentText(), band);
    QCOMPARE(f->dialogs.errors, messages);
    QCOMPARE(slider()->value(), position);
    // One load of Freq1 with what was typed, no detour through the band's bottom.
    const QList<LatchedLoad> loads = latchedLoads(f->lptBytes[1].mid(before));
    QCOMPARE(loads.size(), 1);
    QCOMPARE(loads.front().reg, 1);
    QCOMPARE(loads.front().word, quint32(f->chip().tuningWord(expected)));
}

// Freq0 opens the band to the hardware range and moves nothing else: the receiver stays where
// it was.
void FrequencyEntryTest::typedFreq0OutsideTheBandMovesNothingElse()
{
    // Leaving Freq1 reloads it on the classic chip, as always: counted from after.
    freq0()->setFocus();
    const qsizetype before = f->lptBytes[1].size();
    type(freq0(), "5000");
    QTest::keyClick(freq0(), Qt::Key_Return);
    QCOMPARE(f->chip().Frequency0(), 5000.0L);
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->chip().GetUserMax(), 22000.0L);
    QCOMPARE(latchedLoads(f->lptBytes[1].mid(before)),
             (QList<LatchedLoad>{{0, quint32(f->chip().tuningWord(5000)), 32}}));
}

void FrequencyEntryTest::aTextThatIsNoNumberTunesNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters") << "Freq1"
                             << "abc";
    QTest::newRow("a thousands comma and a point") << "Freq1"
                                                   << "14,074.5";
    QTest::newRow("a thousands blank") << "Freq1"
                                       << "3 703,5";
    QTest::newRow("Freq0 with both marks") << "Freq0"
                                           << "3,750.5";
}

// The message, the field selected for the correction, and nothing tuned: no 0 kHz on either
// register, no band opened, nothing saved.
void FrequencyEntryTest::aTextThatIsNoNumberTunesNothing()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    auto *edit = f->find<TEnterEdit>(field);
    edit->setFocus();
    const QByteArray before = f->lptBytes[1];
    type(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);

    QCOMPARE(f->dialogs.errors, QStringList{"Decimal number needed"});
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->chip().Frequency0(), 3750.0L);
    QCOMPARE(f->chip().GetUserMin(), 3500.0L);
    QCOMPARE(f->lptBytes[1], before);
    QVERIFY(edit->hasFocus());
    QCOMPARE(edit->selectedText(), typed);
    f->restart();
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->chip().Frequency0(), 3750.0L);
}

// While transmitting Freq0 is on the air: a typo beyond the chip's range is refused, not
// clamped onto the hardware limit and sent.
void FrequencyEntryTest::aFreq0BeyondTheChipIsRefusedWhileOnTheAir()
{
    QVERIFY(f->chip().setTransmitting(true));
    freq0()->setFocus();
    const QByteArray before = f->lptBytes[1];
    type(freq0(), "70760");
    QTest::keyClick(freq0(), Qt::Key_Return);
    QCOMPARE(f->dialogs.errors,
             QStringList{"70760,000 kHz lies outside what the chip makes, 0,000 to 22000,000 kHz, "
                         "and Freq0 is on the air: nothing changes.\nType a frequency in that "
                         "range."});
    QCOMPARE(f->chip().Frequency0(), 3750.0L);
    QCOMPARE(f->chip().Frequency1(), 3703.0L);
    QCOMPARE(f->lptBytes[1], before);

    // Receiving, the same typo goes to the hardware limit as it always did.
    QVERIFY(f->chip().setTransmitting(false));
    f->dialogs.errors.clear();
    type(freq0(), "70760");
    QTest::keyClick(freq0(), Qt::Key_Return);
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(f->chip().Frequency0(), 22000.0L);
}

void FrequencyEntryTest::leavingTheFieldCommitsAndTheFocusedFieldIsYellow()
{
    type(freq1(), "3600");
    QCOMPARE(freq1()->palette().color(QPalette::Base), QColor(255, 255, 0));
    freq0()->setFocus(Qt::TabFocusReason);
    QCOMPARE(f->chip().Frequency1(), 3600.0L);
    QVERIFY(freq1()->palette().color(QPalette::Base) != QColor(255, 255, 0));
    QCOMPARE(freq0()->palette().color(QPalette::Base), QColor(255, 255, 0));
}

void FrequencyEntryTest::swapExchangesTheFrequenciesAndTheSliderFollowsFreq1()
{
    QTest::mouseClick(f->find<QPushButton>("ButtonSwap"), Qt::LeftButton);
    QCOMPARE(f->chip().Frequency1(), 3750.0L);
    QCOMPARE(f->chip().Frequency0(), 3703.0L);
    QCOMPARE(slider()->value(), 5000);
    QCOMPARE(freq0()->text(), QString("3703,000"));
}

void FrequencyEntryTest::copyCommitsTheUncommittedTextFirst()
{
    type(freq1(), "3710");
    QTest::mouseClick(f->find<ClickLabel>("ImageF0EqualF1"), Qt::LeftButton);
    QCOMPARE(f->chip().Frequency1(), 3710.0L);
    QCOMPARE(f->chip().Frequency0(), 3710.0L);
    QCOMPARE(freq0()->text(), QString("3710,000"));
    QVERIFY(freq1()->hasFocus());
    QVERIFY(freq1()->palette().color(QPalette::Base) != QColor(255, 255, 0));
}

void FrequencyEntryTest::clickingTheCaptionSelectsTheWholeField()
{
    freq0()->setFocus();
    QTest::mouseClick(f->find<ClickLabel>("Label5"), Qt::LeftButton);
    QVERIFY(freq1()->hasFocus());
    QCOMPARE(freq1()->selectedText(), QString("3703,000"));
}

void FrequencyEntryTest::focusMovesStopASweepButEnterDoesNot()
{
    SweepControl &sweep = f->sweep();
    auto startSweep = [&] {
        freq1()->setFocus();
        QTest::mouseClick(f->find<QWidget>("SpeedButtonUp"), Qt::LeftButton);
        QVERIFY(sweep.Sweeping());
    };
    startSweep();
    type(freq1(), "3600");
    QTest::keyClick(freq1(), Qt::Key_Return);
    QVERIFY(sweep.Sweeping());
    QCOMPARE(f->chip().Frequency1(), 3600.0L);

    QTest::mouseClick(freq1(), Qt::LeftButton);
    QVERIFY(!sweep.Sweeping());

    startSweep();
    freq0()->setFocus(Qt::TabFocusReason);
    QVERIFY(!sweep.Sweeping());
}

void FrequencyEntryTest::bandWithoutWidthPutsTheSliderAtItsStart()
{
    f->chip().SetUserLimits(30000, 40000); // both clamped to the hardware maximum
    QCOMPARE(f->chip().GetUserMin(), f->chip().GetUserMax());
    f->entry().TuneFreq1(22000);
    QCOMPARE(slider()->value(), 0);
}

void FrequencyEntryTest::menuBarTakesNoFocusFromTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    for (const char *typed : {"3750", "abc"}) {
        QTest::addRow("%s, Alt and Escape", typed) << typed << "alt";
        QTest::addRow("%s, Alt+F and Escape twice", typed) << typed << "menu";
        QTest::addRow("%s, a click on a menu title", typed) << typed << "click";
    }
}

void FrequencyEntryTest::menuBarTakesNoFocusFromTheField()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    f->chip().SetUserLimits(3500, 4000);
    f->entry().TuneFreq1(3700);
    QTest::mouseClick(freq1(), Qt::LeftButton);
    QTest::mouseClick(f->find<QWidget>("SpeedButtonUp"), Qt::LeftButton);
    QVERIFY(f->sweep().Sweeping());
    freq1()->selectAll();
    QTest::keyClicks(freq1(), typed);
    const int loads = f->loads();

    QMenuBar *bar = f->form->menuBar();
    if (how == "alt") {
        QTest::keyClick(freq1(), Qt::Key_Alt);
        QCOMPARE(QApplication::focusWidget(), bar);
    } else if (how == "menu") {
        QTest::keyClick(freq1(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    } else {
        const QRect title = bar->actionGeometry(bar->actions().constFirst());
        QTest::mouseClick(bar, Qt::LeftButton, {}, title.center());
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    }
    QVERIFY(f->sweep().Sweeping());
    if (QApplication::focusWidget() == bar)
        QTest::keyClick(bar, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), freq1());

    QVERIFY(f->sweep().Sweeping());
    QCOMPARE(freq1()->text(), typed);
    QCOMPARE(f->chip().Frequency1(), 3700.0L);
    QCOMPARE(f->chip().GetUserMin(), 3500.0L);
    QCOMPARE(f->loads(), loads);
    QCOMPARE(f->dialogs.errors, QStringList());
    QCOMPARE(freq1()->palette().color(QPalette::Base), QColor(255, 255, 0));
}

void FrequencyEntryTest::exitByTheKeyboardCommitsNothing()
{
    QTest::mouseClick(freq1(), Qt::LeftButton);
    freq1()->selectAll();
    QTest::keyClicks(freq1(), "3750");
    const int loads = f->loads();
    QTest::keyClick(freq1(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_E);
    QTRY_VERIFY(!f->form->isVisible());
    f->stop();
    QCOMPARE(f->loads(), loads);
    QVERIFY(f->readFile(".INI").contains("Freq1=3703,000\n"));
}

void FrequencyEntryTest::altWithACharacterTypesNothing_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");

    QTest::newRow("Freq1") << 0 << "Freq1";
    QTest::newRow("Freq0") << 0 << "Freq0";
    QTest::newRow("band box") << 0 << "BandBox";
    QTest::newRow("step box") << 0 << "StepBox";
    QTest::newRow("quartz") << 1 << "EditQuartz";
}

// Alt+Q names no menu, button or key of the window: it types no "q". The same key without Alt
// does.
void FrequencyEntryTest::altWithACharacterTypesNothing()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QVERIFY(f->clickTab(page));
    auto *widget = f->find<QWidget>(field);
    widget->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), widget);
    const auto text = [widget] {
        if (auto *box = qobject_cast<QComboBox *>(widget))
            return box->currentText();
        return static_cast<QLineEdit *>(widget)->text();
    };
    const QString before = text();
    const int loads = f->loads();

    QTest::keyClick(widget, Qt::Key_Q, Qt::AltModifier);
    QTest::keyClick(widget, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    QCOMPARE(text(), before);
    QCOMPARE(f->loads(), loads);
    QCOMPARE(f->dialogs.errors, QStringList());

    QTest::keyClick(widget, Qt::Key_End);
    QTest::keyClick(widget, Qt::Key_Q);
    QVERIFY2(text().endsWith(u'q'), qPrintable(text()));
}

// At the first start the field shows 3703,000; what the user types is the new frequency.
void FrequencyEntryTest::firstFrequencyTypedAtTheFirstStartReplacesTheShownOne()
{
    QCOMPARE(QApplication::focusWidget(), freq1());
    QTest::keyClicks(freq1(), "7074");
    QTest::keyClick(freq1(), Qt::Key_Return);
    QCOMPARE(f->chip().Frequency1(), 7074.0L);
    QCOMPARE(f->decoded().reg(1).word, quint32(f->chip().tuningWord(7074)));
}

void FrequencyEntryTest::typingReplacesTheTextUnlessAClickPlacedTheCaret_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Freq1 at the first show") << "Freq1"
                                             << "first show"
                                             << "7074";
    QTest::newRow("Freq1 by Backtab") << "Freq1"
                                      << "backtab"
                                      << "7074";
    QTest::newRow("Freq0 by Tab") << "Freq0"
                                  << "tab"
                                  << "7074";
    QTest::newRow("Freq1 back from another program") << "Freq1"
                                                     << "other program"
                                                     << "7074";
    QTest::newRow("Freq1 back from the database window") << "Freq1"
                                                         << "database"
                                                         << "7074";
    QTest::newRow("Freq1 back from the description prompt") << "Freq1"
                                                            << "prompt"
                                                            << "7074";
    QTest::newRow("band box back from its message") << "BandBox"
                                                    << "message"
                                                    << "7074";
    QTest::newRow("Freq1 clicked at its end") << "Freq1"
                                              << "click"
                                              << "3703,00070";
}

void FrequencyEntryTest::typingReplacesTheTextUnlessAClickPlacedTheCaret()
{
    QFETCH(QString, field);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    if (how == "prompt" || how == "message")
        startWithQtDialogs();
    auto *widget = f->find<QWidget>(field);
    if (how == "backtab") {
        QTest::mouseClick(freq0(), Qt::LeftButton);
        QTest::keyClick(freq0(), Qt::Key_Backtab);
    } else if (how == "tab") {
        clickAtTheEnd(freq1());
        QTest::keyClick(freq1(), Qt::Key_Tab);
    } else if (how == "other program") {
        clickAtTheEnd(freq1());
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(f->form.get());
    } else if (how == "database") {
        clickAtTheEnd(freq1());
        QTest::keyClick(freq1(), Qt::Key_F2);
        QTRY_COMPARE(QApplication::activeWindow(), &f->database());
        QApplication::setActiveWindow(f->form.get()); // a click on the main window's frame
    } else if (how == "prompt") {
        clickAtTheEnd(freq1());
        QTimer::singleShot(100, [] {
            if (auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget()))
                QTest::keyClick(prompt, Qt::Key_Escape);
        });
        QTest::keyClick(freq1(), Qt::Key_S, Qt::AltModifier); // "> Store"
        QVERIFY(!QApplication::activeModalWidget());
    } else if (how == "message") {
        MessageBoxCloser closer;
        QTest::mouseClick(widget, Qt::LeftButton);
        static_cast<QComboBox *>(widget)->lineEdit()->selectAll();
        QTest::keyClicks(widget, "7000");
        QTest::keyClick(widget, Qt::Key_Return);
        QCOMPARE(closer.texts, QStringList{"Range error. Maximum range is\n1-21999"});
    } else if (how == "click") {
        clickAtTheEnd(freq1());
    }
    if (!QApplication::activeWindow()) // the window system hands the activation back
        QApplication::setActiveWindow(f->form.get());
    QCOMPARE(QApplication::activeWindow(), f->form.get());
    QCOMPARE(QApplication::focusWidget(), widget);

    QTest::keyClicks(widget, "7074");
    QCOMPARE(textOf(widget), shown);
}

void FrequencyEntryTest::descriptionTypedAfterAReturnToThePromptReplacesItsText()
{
    startWithQtDialogs();
    QTimer::singleShot(100, [] {
        auto *prompt = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (!prompt)
            return;
        QTest::keyClicks(QApplication::focusWidget(), "Net");
        QApplication::setActiveWindow(nullptr); // another program, and back
        QApplication::setActiveWindow(prompt);
        QTest::keyClicks(QApplication::focusWidget(), "Club");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(freq1(), Qt::Key_S, Qt::AltModifier); // "> Store"
    QCOMPARE(f->database().lines(), QStringList{"    3703,000   Club"});
}

void FrequencyEntryTest::pasteIsCutToTheFieldsLength_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("wholeSelected");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("shown");
    const int ctrlV = Qt::Key_V;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Freq1, over its text") << "Freq1" << true << ctrlV << ctrl << "1234567890";
    QTest::newRow("Freq1, at its end") << "Freq1" << false << ctrlV << ctrl << "3703,00012";
    QTest::newRow("Freq0, Shift+Insert")
        << "Freq0" << true << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << "1234567890";
    QTest::newRow("band box") << "BandBox" << true << ctrlV << ctrl << "123456789012345678901";
}

void FrequencyEntryTest::pasteIsCutToTheFieldsLength()
{
    QFETCH(QString, field);
    QFETCH(bool, wholeSelected);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, shown);
    QGuiApplication::clipboard()->setText("123456789012345678901234567890");
    auto *widget = f->find<QWidget>(field);
    clickAtTheEnd(widget);
    QLineEdit *edit = qobject_cast<QLineEdit *>(widget);
    if (!edit)
        edit = static_cast<QComboBox *>(widget)->lineEdit();
    if (wholeSelected)
        edit->selectAll();
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(textOf(widget), shown);
    // What was cut off is not typed later either: the field is full.
    QTest::keyClick(widget, Qt::Key_5);
    QCOMPARE(textOf(widget), shown);
}

QTEST_MAIN(FrequencyEntryTest)
#include "FrequencyEntryTest.moc"

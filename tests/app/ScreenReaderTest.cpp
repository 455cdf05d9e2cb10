// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "RealInput.h"
#include "gui/chip/CalibrationDialog.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QShortcut>

#include <map>

// What a screen reader finds in the windows and hears from them, asked of the accessible
// interfaces Qt hands to it: every control's name, the captions tied to their fields, the
// slider's value, and the note the program speaks for every change of the tuning.
class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<MainFormFixture>(); }
    void cleanup() { f.reset(); }
    void controlsAreNamedAsTheirCaptionsSay_data();
    void controlsAreNamedAsTheirCaptionsSay();
    void everyControlThatTakesTheFocusHasANameOfItsOwn_data();
    void everyControlThatTakesTheFocusHasANameOfItsOwn();
    void sliderTellsFreq1InKilohertz();
    void aFieldsTextIsOneRunOfAttributes();
    void eachActionIsSpokenOnceWithWhatItChanged_data();
    void eachActionIsSpokenOnceWithWhatItChanged();
    void aSweepIsSpokenWhereItStartsAndStopsOnly();
    void newKeysReachTheirControlsInEachLanguage_data();
    void newKeysReachTheirControlsInEachLanguage();
    void altSentOnAfterAMnemonicOpensNoMenu();

private:
    void startShown(const QString &language = SourceLanguage);
    // What the spoken note says from now on, one text for each time it speaks.
    QStringList &listen();
    void typeInto(const char *field, const QString &text)
    {
        auto *control = f->find<QWidget>(field);
        auto *box = qobject_cast<QComboBox *>(control);
        QLineEdit *edit = box ? box->lineEdit() : static_cast<QLineEdit *>(control);
        control->setFocus();
        edit->selectAll();
        QTest::keyClicks(control, text);
    }

    std::unique_ptr<MainFormFixture> f;
    QStringList spoken;
};

// Where Qt has the announcement call the note makes it, and without a screen reader it reaches
// no handler; the sessions under Xvfb hear it.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#define SKIP_WHERE_QT_ANNOUNCES() QSKIP("Qt announces the note")
#else
#define SKIP_WHERE_QT_ANNOUNCES()
#endif

namespace {

// The name Orca presents for a control: a button's own name, else the caption tied to it that
// says something, else its own name.
QString presentedName(QWidget *widget)
{
    QAccessibleInterface *control = QAccessible::queryAccessibleInterface(widget);
    const QString own = control->text(QAccessible::Name);
    if (control->role() == QAccessible::RadioButton || control->role() == QAccessible::Button)
        return own;
    for (const auto &[caption, relation] : control->relations(QAccessible::Label)) {
        if (const QString text = caption->text(QAccessible::Name); !text.isEmpty())
            return text;
    }
    return own;
}

// Records the note's text each time it shows: then Orca speaks it.
class NoteListener : public QObject {
public:
    NoteListener(QWidget *note, QStringList &spoken) : QObject(note), m_spoken(spoken)
    {
        note->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            m_spoken << QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }

private:
    QStringList &m_spoken;
};

} // namespace

void ScreenReaderTest::startShown(const QString &language)
{
    f->language = language;
    f->start();
    f->showActive();
}

QStringList &ScreenReaderTest::listen()
{
    new NoteListener(f->find<QWidget>("SpokenText"), spoken);
    spoken.clear();
    return spoken;
}

void ScreenReaderTest::controlsAreNamedAsTheirCaptionsSay_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("tied"); // the name is a caption tied to the control

    const QChar comma(','), point('.');
    QTest::newRow("Freq1") << 0 << comma << "Freq1"
                           << "Freq 1" << true;
    QTest::newRow("Freq0") << 0 << comma << "Freq0"
                           << "Freq 0" << true;
    QTest::newRow("swap button") << 0 << comma << "ButtonSwap"
                                 << "Swap Freq1 and Freq0" << false;
    QTest::newRow("copy picture") << 0 << comma << "ImageF0EqualF1"
                                  << "Freq0 = Freq1" << false;
    QTest::newRow("band box") << 0 << comma << "BandBox"
                              << "Band" << true;
    QTest::newRow("slider") << 0 << comma << "FreqScrollBar"
                            << "Freq1 tuning" << false;
    QTest::newRow("step down") << 0 << comma << "ButtonStepDown"
                               << "Step down" << false;
    QTest::newRow("sweep up") << 0 << comma << "SpeedButtonUp"
                              << "Sweep up" << false;
    QTest::newRow("step box") << 0 << comma << "StepBox"
                              << "Step size" << true;
    QTest::newRow("store") << 0 << comma << "ButtonDbAdd"
                           << "Store" << false;
    QTest::newRow("quartz") << 1 << comma << "EditQuartz"
                            << "Quartz" << true;
    QTest::newRow("bits") << 1 << comma << "EditBits"
                          << "Bits" << true;
    QTest::newRow("divider") << 1 << comma << "EditDivider"
                             << "Divider or multiplier" << false;
    QTest::newRow("keying line") << 1 << comma << "ComboKeying"
                                 << "Keying line" << true;
    QTest::newRow("chip") << 1 << comma << "ComboChip"
                          << "Chip" << true;
    QTest::newRow("Freq1 sign") << 1 << comma << "ButSign1"
                                << "Freq1 plan sign" << false;
    QTest::newRow("Freq0 sign") << 1 << comma << "ButSign0"
                                << "Freq0 plan sign" << false;
    QTest::newRow("Freq1 offset") << 1 << comma << "EditOffset1"
                                  << "Freq1 plan offset in kHz" << false;
    QTest::newRow("Freq0 multiplier") << 1 << comma << "EditMultiplier0"
                                      << "Freq0 plan multiplier" << false;
    QTest::newRow("first delay") << 2 << comma << "SpeedEdit1"
                                 << "Delay for steps below 0,1 kHz" << true;
    QTest::newRow("second delay, comma") << 2 << comma << "SpeedEdit2"
                                         << "Delay for steps of 0,1 to 1 kHz" << true;
    QTest::newRow("second delay, point") << 2 << point << "SpeedEdit2"
                                         << "Delay for steps of 0.1 to 1 kHz" << true;
    QTest::newRow("last delay") << 2 << comma << "SpeedEdit4"
                                << "Delay for steps of 10 kHz and more" << true;
    QTest::newRow("remote switch") << 2 << comma << "CheckRemote"
                                   << "rigctld on port" << false;
    QTest::newRow("remote port") << 2 << comma << "EditRemotePort"
                                 << "rigctld port" << false;
    QTest::newRow("language") << 2 << comma << "ComboLanguage"
                              << "Language" << true;
}

// A caption tied to a field is read before the field's own name; the field's name says what the
// caption alone leaves open.
void ScreenReaderTest::controlsAreNamedAsTheirCaptionsSay()
{
    QFETCH(int, page);
    QFETCH(QChar, separator);
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, tied);
    f->separator = separator;
    startShown();
    QVERIFY(f->clickTab(page));
    auto *widget = f->find<QWidget>(control);
    QCOMPARE(presentedName(widget), name);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QCOMPARE(!accessible->relations(QAccessible::Label).isEmpty(), tied);
}

void ScreenReaderTest::everyControlThatTakesTheFocusHasANameOfItsOwn_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString(SourceLanguage);
    QTest::newRow("German") << QStringLiteral("de");
}

// In every window, each control a person can reach with the focus is told by a name, and no
// two of one window by the same: "+" twice or four fields called "A delay time" tell a blind
// user nothing. The edit part of a box is the box's.
void ScreenReaderTest::everyControlThatTakesTheFocusHasANameOfItsOwn()
{
    QFETCH(QString, language);
    startShown(language);
    CalibrationDialog calibration(f->chip(), f->dialogs, f->form.get());
    for (QWidget *window :
         {static_cast<QWidget *>(f->form.get()), static_cast<QWidget *>(&f->database()),
          static_cast<QWidget *>(&f->bandEditor()), static_cast<QWidget *>(&f->aboutBox()),
          static_cast<QWidget *>(&calibration)}) {
        std::map<QString, QString> owners;
        QStringList unnamed;
        QStringList doubled;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->focusPolicy() == Qt::NoFocus || control->window() != window ||
                qobject_cast<QComboBox *>(control->parentWidget()) ||
                qobject_cast<QAbstractItemView *>(control->parentWidget()))
                continue;
            const QString name = presentedName(control);
            if (name.trimmed().isEmpty())
                unnamed << control->objectName() + " " + control->metaObject()->className();
            else if (!owners.emplace(name, control->objectName()).second)
                doubled << name + " (" + owners[name] + ", " + control->objectName() + ")";
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(window->objectName() + ": " + unnamed.join(", ")));
        QVERIFY2(doubled.isEmpty(), qPrintable(window->objectName() + ": " + doubled.join(", ")));
    }
    for (const char *box : {"BandBox", "StepBox"}) {
        const QLineEdit *edit = f->find<QComboBox>(box)->lineEdit();
        QCOMPARE(presentedName(const_cast<QLineEdit *>(edit)),
                 presentedName(f->find<QWidget>(box)));
    }
}

// Orca says a slider's value as a number: the frequency the thumb stands for, with the band
// as its range, never the position among the 10000.
void ScreenReaderTest::sliderTellsFreq1InKilohertz()
{
    startShown();
    typeInto("BandBox", "3500-3800");
    QTest::keyClick(f->find<QWidget>("BandBox"), Qt::Key_Return);
    auto *slider = f->find<QScrollBar>("FreqScrollBar");
    QAccessibleValueInterface *value =
        QAccessible::queryAccessibleInterface(slider)->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toDouble(), 3500.0);
    QCOMPARE(value->maximumValue().toDouble(), 3800.0);
    QCOMPARE(value->minimumStepSize().toDouble(), 0.001);

    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(double(f->chip().Frequency1()), 3800.0);
    QCOMPARE(value->currentValue().toDouble(), 3800.0);

    // A screen reader that sets the value moves the slider as the user does.
    value->setCurrentValue(3650.0);
    QCOMPARE(double(f->chip().Frequency1()), 3650.0);
    QCOMPARE(value->currentValue().toDouble(), 3650.0);
}

// Qt tells Orca an empty run at each offset of a line edit, and Orca 43 leaves the last
// character of such a text unread: Freq1 at 3703,125 was heard as 3703,12.
void ScreenReaderTest::aFieldsTextIsOneRunOfAttributes()
{
    startShown();
    for (const auto &[field, shown] :
         {std::pair("Freq1", "3703,000"), std::pair("Freq0", "3750,000")}) {
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(f->find<QWidget>(field))->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 8);
        for (int offset : {0, 4, 7}) {
            int start = -1;
            int end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 8);
        }
        QCOMPARE(text->text(0, 8), QString::fromLatin1(shown));
    }
}

void ScreenReaderTest::eachActionIsSpokenOnceWithWhatItChanged_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("said");

    QTest::newRow("frequency typed")
        << "type 3710,5 into Freq1, Enter" << QStringList{"Freq 1 3710,500 kHz"};
    QTest::newRow("Alt+>") << "Alt+>" << QStringList{"Freq 1 3704,000 kHz"};
    QTest::newRow("Alt+<") << "Alt+<" << QStringList{"Freq 1 3702,000 kHz"};
    QTest::newRow("wheel over Freq0")
        << "a notch up over Freq0" << QStringList{"Freq 0 3751,000 kHz"};
    QTest::newRow("slider") << "End on the slider" << QStringList{"Freq 1 4000,000 kHz"};
    QTest::newRow("band picked") << "Alt+B, Down"
                                 << QStringList{"Band 6001,000 to 6900,000 kHz, Freq 1 6001,000 "
                                                "kHz, Freq 0 6001,000 kHz"};
    QTest::newRow("copy, what Freq1 holds committed first")
        << "type 3710 into Freq1, Alt+C" << QStringList{"Freq 1 3710,000 kHz, Freq 0 3710,000 kHz"};
    QTest::newRow("swap") << "Alt+> twice, Alt+W"
                          << QStringList{"Freq 1 3704,000 kHz", "Freq 1 3705,000 kHz",
                                         "Freq 1 3750,000 kHz, Freq 0 3705,000 kHz"};
    QTest::newRow("transmit on and off")
        << "transmit, receive" << QStringList{"Transmit on, Freq 0 3750,000 kHz", "Transmit off"};
    QTest::newRow("field left unchanged") << "Tab from Freq1 to Freq0, Tab" << QStringList{};
    QTest::newRow("both frequencies on demand")
        << "F3" << QStringList{"Freq 1 3703,000 kHz, Freq 0 3750,000 kHz"};
    QTest::newRow("both frequencies from the data base window")
        << "F2, F3" << QStringList{"Freq 1 3703,000 kHz, Freq 0 3750,000 kHz"};
}

// Whoever changes the tuning, the change is spoken once it is done: one text for one action,
// however many values the action set; leaving a field that holds what the chip has says
// nothing.
void ScreenReaderTest::eachActionIsSpokenOnceWithWhatItChanged()
{
    QFETCH(QString, action);
    QFETCH(QStringList, said);
    SKIP_WHERE_QT_ANNOUNCES();
    startShown();
    QStringList &heard = listen();
    QWidget *window = f->form.get();
    const std::map<QString, std::function<void()>> actions = {
        {"type 3710,5 into Freq1, Enter",
         [&] {
             typeInto("Freq1", "3710,5");
             QTest::keyClick(f->find<QWidget>("Freq1"), Qt::Key_Return);
         }},
        {"Alt+>", [&] { QTest::keyClick(window, Qt::Key_Greater, Qt::AltModifier); }},
        {"Alt+<", [&] { QTest::keyClick(window, Qt::Key_Less, Qt::AltModifier); }},
        {"a notch up over Freq0", [&] { wheelOver(*f->find<QWidget>("Freq0"), 120); }},
        {"End on the slider",
         [&] {
             auto *slider = f->find<QWidget>("FreqScrollBar");
             slider->setFocus();
             QTest::keyClick(slider, Qt::Key_End);
         }},
        {"Alt+B, Down",
         [&] {
             QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
         }},
        {"type 3710 into Freq1, Alt+C",
         [&] {
             typeInto("Freq1", "3710");
             QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
         }},
        {"Alt+> twice, Alt+W",
         [&] {
             for (Qt::Key key : {Qt::Key_Greater, Qt::Key_Greater, Qt::Key_W}) {
                 QTest::keyClick(window, key, Qt::AltModifier);
                 QCoreApplication::processEvents();
             }
         }},
        {"transmit, receive",
         [&] {
             f->chip().setTransmitting(true);
             QCoreApplication::processEvents();
             f->chip().setTransmitting(false);
         }},
        {"Tab from Freq1 to Freq0, Tab",
         [&] {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }},
        {"F3", [&] { QTest::keyClick(window, Qt::Key_F3); }},
        {"F2, F3",
         [&] {
             QTest::keyClick(window, Qt::Key_F2);
             QTRY_COMPARE(QApplication::activeWindow(), &f->database());
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
         }},
    };
    actions.at(action)();
    QCoreApplication::processEvents();
    QCOMPARE(heard, said);
}

// The sweep's steps come ten times a second: a screen reader hears where it starts and where it
// stops, never the steps between.
void ScreenReaderTest::aSweepIsSpokenWhereItStartsAndStopsOnly()
{
    SKIP_WHERE_QT_ANNOUNCES();
    startShown();
    QStringList &heard = listen();
    QTest::keyClick(f->form.get(), Qt::Key_U, Qt::AltModifier);
    QTRY_VERIFY(f->chip().Frequency1() >= 3707);
    QTest::keyClick(f->form.get(), Qt::Key_U, Qt::AltModifier);
    QCoreApplication::processEvents();
    QCOMPARE(heard, (QStringList{"Sweep up from 3703,000 kHz",
                                 "Sweep stopped at " + f->chip().FreqToStr(f->chip().Frequency1()) +
                                     " kHz"}));
}

void ScreenReaderTest::newKeysReachTheirControlsInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("reaches");

    QTest::newRow("English band box") << QString(SourceLanguage) << int(Qt::Key_B) << "BandBox";
    QTest::newRow("English step box") << QString(SourceLanguage) << int(Qt::Key_T) << "StepBox";
    QTest::newRow("English copy") << QString(SourceLanguage) << int(Qt::Key_C) << "copy";
    QTest::newRow("English swap") << QString(SourceLanguage) << int(Qt::Key_W) << "swap";
    QTest::newRow("German band box") << "de" << int(Qt::Key_N) << "BandBox";
    QTest::newRow("German step box") << "de" << int(Qt::Key_S) << "StepBox";
    QTest::newRow("German copy") << "de" << int(Qt::Key_K) << "copy";
    QTest::newRow("German swap") << "de" << int(Qt::Key_T) << "swap";
}

// The band box, the step box, the copy picture and the swap button take no Tab stop, as the
// window's design has it; Alt and a letter of their own reaches each, from any field.
void ScreenReaderTest::newKeysReachTheirControlsInEachLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(QString, reaches);
    startShown(language);
    typeInto("Freq0", "3750");
    QTest::keyClick(f->find<QWidget>("Freq0"), Qt::Key_Return);
    f->find<QWidget>("Freq1")->setFocus();
    QTest::keyClick(f->form.get(), Qt::Key(key), Qt::AltModifier);
    if (reaches == "copy") {
        QCOMPARE(double(f->chip().Frequency0()), 3703.0);
    } else if (reaches == "swap") {
        QCOMPARE(double(f->chip().Frequency1()), 3750.0);
        QCOMPARE(double(f->chip().Frequency0()), 3703.0);
    } else {
        QCOMPARE(QApplication::focusWidget(), f->find<QWidget>(reaches));
        QCOMPARE(double(f->chip().Frequency0()), 3750.0);
    }
}

// While a screen reader listens, Qt holds each key back until the reader has seen it and then
// sends it on, no longer spontaneous: the Alt press comes again after Alt+B has put the focus in
// the band box, and its release took the keyboard to the menu bar. Alt alone still goes there.
void ScreenReaderTest::altSentOnAfterAMnemonicOpensNoMenu()
{
    startShown();
    auto *freq1 = f->find<QWidget>("Freq1");
    auto *bandBox = f->find<QWidget>("BandBox");
    QTest::keyPress(freq1, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(freq1, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), bandBox);
    // The keys as sent on: the Alt press again, then the releases.
    QTest::keyPress(bandBox, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(bandBox, Qt::Key_Alt);
    QTest::keyRelease(bandBox, Qt::Key_B);
    QCOMPARE(QApplication::focusWidget(), bandBox);

    QTest::keyClick(bandBox, Qt::Key_Alt);
    QVERIFY(qobject_cast<QMenuBar *>(QApplication::focusWidget()));
}

QTEST_MAIN(ScreenReaderTest)
#include "ScreenReaderTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "ReadOnlyFolder.h"
#include "RealInput.h"
#include "core/chip/TransmitBound.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/shell/PageBook.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <utility>

// Transmit switching on the whole program: its settings, and the ways a transmit ends without
// the client that keyed it: the end of the program and the bound on a transmit's length.
namespace {

// Dialogs that look at the station whenever the program asks or tells something.
class WatchingDialogs : public FakeDialogs {
public:
    bool askYesNo(const QString &question) override
    {
        if (watch)
            watch();
        return FakeDialogs::askYesNo(question);
    }
    void showError(const QString &message) override
    {
        if (watch)
            watch();
        FakeDialogs::showError(message);
    }

    std::function<void()> watch;
};

bool keyed(const MainFormFixture &f, quint8 line)
{
    return !f.lptBytes[1].isEmpty() && (quint8(f.lptBytes[1].back()) & line);
}

} // namespace

class TransmitSwitchingTest : public QObject {
    Q_OBJECT

private slots:
    void settingsAreReadAndWrittenOnlyOnceChanged_data();
    void settingsAreReadAndWrittenOnlyOnceChanged();
    void theEndOfTheProgramReturnsToReceiveFirst_data();
    void theEndOfTheProgramReturnsToReceiveFirst();
    void aTransmitReturnsToReceiveAfterTheSetMinutes();
    void aReceiveInBetweenStartsTheBoundAnew();
    void noByteOfAStartKeysTheTransmitter_data();
    void noByteOfAStartKeysTheTransmitter();
    void theEndAsksNothingWhileKeyed();
    void noOneKeysAgainOnceTheEndHasBegun();
    void aSignalWhileTheCloseIsRefusedEndsTheTransmitterForGood();
    void aModelChangeEndsTheTransmitAndStartsTheNewChipUnkeyed_data();
    void aModelChangeEndsTheTransmitAndStartsTheNewChipUnkeyed();
    void calibrationNamesTheFrequencyTheOutputCarries();
};

void TransmitSwitchingTest::settingsAreReadAndWrittenOnlyOnceChanged_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("keyingBit");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("keyingShown");
    QTest::addColumn<QByteArray>("written"); // the section PTT at the end; empty: none

    QTest::newRow("none: nothing written") << QByteArray() << 0 << 10 << "none" << QByteArray();
    QTest::newRow("D7 and 3 minutes") << QByteArray("[PTT]\nKeyingBit=7\nMinutes=3\n") << 7 << 3
                                      << "D7" << QByteArray("[PTT]\nKeyingBit=7\nMinutes=3\n");
    QTest::newRow("keying line alone, as hex")
        << QByteArray("[ptt]\nkeyingbit=0x4\n") << 4 << 10 << "D4"
        << QByteArray("[ptt]\nkeyingbit=4\nMinutes=10\n");
    // A line of the chip's protocol, or no line at all, is never a keying line.
    QTest::newRow("out of their ranges")
        << QByteArray("[PTT]\nKeyingBit=3\nMinutes=0\n") << 0 << 10 << "none"
        << QByteArray("[PTT]\nKeyingBit=0\nMinutes=10\n");
    QTest::newRow("beyond the bound and letters")
        << QByteArray("[PTT]\nKeyingBit=x\nMinutes=121\n") << 0 << 10 << "none"
        << QByteArray("[PTT]\nKeyingBit=0\nMinutes=10\n");
    QTest::newRow("the longest bound") << QByteArray("[PTT]\nMinutes=120\n") << 0 << 120 << "none"
                                       << QByteArray("[PTT]\nMinutes=120\nKeyingBit=0\n");
}

void TransmitSwitchingTest::settingsAreReadAndWrittenOnlyOnceChanged()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, keyingBit);
    QFETCH(int, minutes);
    QFETCH(QString, keyingShown);
    QFETCH(QByteArray, written);
    MainFormFixture f;
    f.writeFile(".INI", settings);
    f.start();
    QCOMPARE(f.dialogs.errors, QStringList());
    QCOMPARE(f.chip().keyingBit(), keyingBit);
    QCOMPARE(f.part<TransmitBound>()->minutes(), minutes);
    QCOMPARE(f.find<QComboBox>("ComboKeying")->currentText(), keyingShown);
    f.stop();
    const QByteArray file = f.readFile(".INI");
    if (written.isEmpty()) {
        QVERIFY2(!file.contains("[PTT]"), file);
        return;
    }
    QVERIFY2(file.contains(written), file);
}

void TransmitSwitchingTest::theEndOfTheProgramReturnsToReceiveFirst_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("File > Exit") << "menu";
    QTest::newRow("close box") << "close";
    QTest::newRow("signal from the system") << "signal";
}

// Before the files are written, whatever may go wrong there: on a first start the settings
// file is not there yet when the transmitter goes back to receive.
void TransmitSwitchingTest::theEndOfTheProgramReturnsToReceiveFirst()
{
    QFETCH(QString, ending);
    MainFormFixture f;
    f.start();
    f.showActive();
    f.chip().setTransmitting(true);
    QList<bool> switches;
    bool settingsWrittenBefore = false;
    connect(&f.chip(), &TDdsChip::transmittingChanged, [&](bool on) {
        switches << on;
        settingsWrittenBefore = QFile::exists(f.path(".INI"));
    });
    if (ending == "menu")
        QVERIFY(f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    else if (ending == "close")
        f.form->close();
    else
        f.form->endBySignal();
    f.form.reset(); // as main() ends
    QCOMPARE(switches, QList<bool>{false});
    QVERIFY(!settingsWrittenBefore);
    QVERIFY(QFile::exists(f.path(".INI")));
}

// The message comes after the return to receive, never before it.
void TransmitSwitchingTest::aTransmitReturnsToReceiveAfterTheSetMinutes()
{
    MainFormFixture f;
    f.writeFile(".INI", "[PTT]\nMinutes=3\n");
    f.start();
    f.part<TransmitBound>()->setMinuteLength(std::chrono::milliseconds(100));
    QStringList messagesAtReceive{"none yet"};
    connect(&f.chip(), &TDdsChip::transmittingChanged, [&](bool on) {
        if (!on)
            messagesAtReceive = f.dialogs.errors;
    });
    QElapsedTimer transmit;
    transmit.start();
    f.chip().setTransmitting(true);
    QVERIFY(f.find<QLabel>("LabelTransmit")->isVisibleTo(f.form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!f.chip().transmitting(), 5000);
    // A timer may run up to a twentieth early.
    QVERIFY2(transmit.elapsed() >= 285, qPrintable(QString::number(transmit.elapsed())));
    QCOMPARE(messagesAtReceive, QStringList());
    QCOMPARE(f.dialogs.errors,
             QStringList{"Transmit lasted 3 minutes and was switched off: QUILMO went back to "
                         "receive.\nFor longer transmissions raise Minutes in section PTT of the "
                         "settings file (at most 120)."});
    QVERIFY(!f.find<QLabel>("LabelTransmit")->isVisibleTo(f.form.get()));
}

void TransmitSwitchingTest::aReceiveInBetweenStartsTheBoundAnew()
{
    MainFormFixture f;
    f.writeFile(".INI", "[PTT]\nMinutes=1\n");
    f.start();
    f.part<TransmitBound>()->setMinuteLength(std::chrono::milliseconds(400));
    f.chip().setTransmitting(true);
    QTest::qWait(200);
    f.chip().setTransmitting(false);
    QTest::qWait(300); // the first transmit's bound would have run out by now
    QCOMPARE(f.dialogs.errors, QStringList());
    QElapsedTimer transmit;
    transmit.start();
    f.chip().setTransmitting(true);
    QTRY_VERIFY_WITH_TIMEOUT(!f.chip().transmitting(), 5000);
    QVERIFY2(transmit.elapsed() >= 380, qPrintable(QString::number(transmit.elapsed())));
    QCOMPARE(f.dialogs.errors.size(), 1);
    QVERIFY(f.dialogs.errors.front().startsWith("Transmit lasted 1 minute and"));
}

void TransmitSwitchingTest::noByteOfAStartKeysTheTransmitter_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("keyingBit");
    // D5 and D6 stand high before anything is read; as a keying line they must not, even for
    // the first loads.
    QTest::newRow("classic chip, D6") << QByteArray("[PTT]\nKeyingBit=6\n") << 6;
    QTest::newRow("AD9850, D5") << QByteArray("[CHIP]\nModel=AD9850\nQuartz=125000\n"
                                              "[PTT]\nKeyingBit=5\n")
                                << 5;
    QTest::newRow("AD9833, D6") << QByteArray("[CHIP]\nModel=AD9833\nQuartz=25000\n"
                                              "[PTT]\nKeyingBit=6\n")
                                << 6;
}

void TransmitSwitchingTest::noByteOfAStartKeysTheTransmitter()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, keyingBit);
    MainFormFixture f;
    f.writeFile(".INI", settings);
    f.start();
    QCOMPARE(f.chip().keyingBit(), keyingBit);
    const QByteArray &bytes = f.lptBytes[1];
    QVERIFY(bytes.size() > 60);
    for (qsizetype at = 0; at < bytes.size(); ++at)
        QVERIFY2(!(quint8(bytes[at]) & (1u << keyingBit)),
                 qPrintable(QString("byte %1 of %2: %3")
                                .arg(at)
                                .arg(bytes.size())
                                .arg(quint8(bytes[at]), 2, 16, QLatin1Char('0'))));
}

// The question about an unsaved data base comes with the key already down: the transmitter is
// not kept keyed for as long as the question stays open.
void TransmitSwitchingTest::theEndAsksNothingWhileKeyed()
{
    WatchingDialogs dialogs;
    MainFormFixture f;
    f.dialogsInUse = &dialogs;
    f.writeFile(".INI", "[PTT]\nKeyingBit=7\n");
    f.start();
    f.showActive();
    dialogs.textAnswers.push_back("net");
    QTest::mouseClick(f.find<QPushButton>("ButtonDbAdd"), Qt::LeftButton);
    QVERIFY(f.chip().setTransmitting(true));
    QVERIFY(keyed(f, 0x80));
    bool keyedWhileAsked = true;
    dialogs.watch = [&] { keyedWhileAsked = f.chip().transmitting() || keyed(f, 0x80); };
    dialogs.yesNoAnswers.push_back(false);
    QVERIFY(f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    QCOMPARE(dialogs.questions, QStringList{"Data base has changed. Save now?"});
    QVERIFY(!keyedWhileAsked);
}

// The files cannot be written: while that is told, a client's T 1 (WSJT-X starting its next
// period) keys nothing, and the program ends unkeyed.
void TransmitSwitchingTest::noOneKeysAgainOnceTheEndHasBegun()
{
    WatchingDialogs dialogs;
    MainFormFixture f;
    f.dialogsInUse = &dialogs;
    f.writeFile(".INI", "[PTT]\nKeyingBit=7\n[REMOTE]\nEnabled=1\nPort=0\n");
    f.start();
    f.showActive();
    QVERIFY(f.chip().setTransmitting(true));
    ReadOnlyFolder locked(f.folder.path());
    if (!locked.isLocked())
        QSKIP("the folder cannot be made read-only here");
    bool keyedAgain = true;
    bool listening = true;
    // The window is on its way out when the message comes.
    RemoteControl &remote = f.remote();
    TDdsChip &chip = f.chip();
    dialogs.watch = [&] {
        keyedAgain = remote.setTransmitting(true, std::nullopt) || chip.transmitting();
        listening = remote.isListening();
    };
    QVERIFY(f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    f.form.reset();
    QVERIFY2(dialogs.errors.size() == 1 &&
                 dialogs.errors[0].startsWith("QUILMO could not save everything"),
             qPrintable(dialogs.errors.join('|')));
    QVERIFY(!keyedAgain);
    QVERIFY(!listening);
    QVERIFY(!keyed(f, 0x80));
}

// The session ends (SIGTERM) while the close waits on the data base; its save then fails and
// the close is refused: the end the signal began stays, and nobody can key again.
void TransmitSwitchingTest::aSignalWhileTheCloseIsRefusedEndsTheTransmitterForGood()
{
    WatchingDialogs dialogs;
    MainFormFixture f;
    f.dialogsInUse = &dialogs;
    f.writeFile(".INI", "[PTT]\nKeyingBit=7\n");
    TMainForm &window = f.start();
    f.showActive();
    dialogs.textAnswers.push_back("net");
    QTest::mouseClick(f.find<QPushButton>("ButtonDbAdd"), Qt::LeftButton);
    QVERIFY(f.chip().setTransmitting(true));
    ReadOnlyFolder locked(f.folder.path());
    if (!locked.isLocked())
        QSKIP("the folder cannot be made read-only here");
    bool signalled = false;
    dialogs.watch = [&] {
        if (!std::exchange(signalled, true))
            window.endBySignal();
    };
    dialogs.yesNoAnswers.push_back(true);
    QVERIFY(f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    QVERIFY(signalled);
    QVERIFY(!f.chip().setTransmitting(true));
    QVERIFY(!keyed(f, 0x80));
}

void TransmitSwitchingTest::aModelChangeEndsTheTransmitAndStartsTheNewChipUnkeyed_data()
{
    QTest::addColumn<QString>("chip");
    QTest::addColumn<QString>("quartz");
    QTest::newRow("to another DDS chip") << "AD9851"
                                         << "30000";
    QTest::newRow("to the Si5351A, which has no data lines") << "Si5351A (I2C)"
                                                             << "25000";
    QTest::newRow("back to the classic chip") << "Two registers (classic)"
                                              << "55000";
}

// An AD9850 keyed on D5, the user picks another chip and presses Configure now: the key goes
// down on the old chip's port before anything else, and stays down through the new chip's
// start.
void TransmitSwitchingTest::aModelChangeEndsTheTransmitAndStartsTheNewChipUnkeyed()
{
    QFETCH(QString, chip);
    QFETCH(QString, quartz);
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nModel=AD9850\nQuartz=125000\n[PTT]\nKeyingBit=5\n");
    f.start();
    f.showActive();
    QVERIFY(f.chip().setTransmitting(true));
    const qsizetype keyedAt = f.lptBytes[1].size();
    QVERIFY(keyed(f, 0x20));
    QVERIFY(f.clickTab(PageBook::Configure));
    QVERIFY(pickComboItem(*f.find<QComboBox>("ComboChip"), chip));
    auto *field = f.find<TEnterEdit>("EditQuartz");
    field->selectAll();
    QTest::keyClicks(field, quartz);
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    QCoreApplication::processEvents();

    QVERIFY(!f.chip().transmitting());
    const QByteArray after = f.lptBytes[1].mid(keyedAt);
    QVERIFY(!after.isEmpty());
    for (qsizetype i = 0; i < after.size(); ++i)
        QVERIFY2(!(quint8(after[i]) & 0x20), qPrintable(QString("byte %1 keys").arg(i)));
    // The old chip got its receive frequency back before it was left.
    const QList<Ad985xDecoder::Load> updates = ad985xUpdates(f.lptBytes[1].left(keyedAt + 90));
    QCOMPARE(updates.last().word, 0x0795703fu); // 3703 kHz at 125 MHz
}

// While transmitting, a one-output chip carries Freq0: that is the frequency a counter on its
// output measures, and the one the dialog offers.
void TransmitSwitchingTest::calibrationNamesTheFrequencyTheOutputCarries()
{
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nModel=AD9850\nQuartz=125000\n");
    f.start();
    f.showActive();
    QStringList offered;
    const auto look = [&](QDialog &dialog) {
        offered << dialog.findChild<QLineEdit *>("EditSetFrequency")->text();
        return int(QDialog::Rejected);
    };
    f.modal.script = {look, look};
    QVERIFY(f.clickTab(PageBook::Configure));
    QTest::mouseClick(f.find<QPushButton>("ButCalibrate"), Qt::LeftButton);
    QVERIFY(f.chip().setTransmitting(true));
    QTest::mouseClick(f.find<QPushButton>("ButCalibrate"), Qt::LeftButton);
    QCOMPARE(offered, QStringList({"3703,000", "3750,000"}));
}

QTEST_MAIN(TransmitSwitchingTest)
#include "TransmitSwitchingTest.moc"

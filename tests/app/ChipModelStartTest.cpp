// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "gui/shell/PageBook.h"

#include <QLabel>

// A start of the whole window with the model named in the settings file, the bytes on LPT1
// decoded as that model takes them. The expected words are worked out by hand.
class ChipModelStartTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartLoadsTheModelsWords();
    void unknownModelIsTheClassicChipWithOneMessage();
    void clockTheModelCannotMakeIsReportedAndTheQuartzTaken();
    void modelIsWrittenBackAndReadAgain();
    void configurePageShowsWhatTheSimulatedChipLatched();
};

void ChipModelStartTest::firstStartLoadsTheModelsWords()
{
    struct Case {
        const char *what;
        QByteArray settings;
        ChipModel model;
        quint32 freq1Word;
        quint32 freq0Word; // 0: not loaded on a one-output chip while receiving
    };
    const Case cases[] = {
        {"AD9850 at 125 MHz", "Model=AD9850\nQuartz=125000,000\n", ChipModel::AD9850, 0x0795703f,
         0},
        {"AD9851 at 30 MHz x 6", "Model=ad9851\nQuartz=30000\ndivmul=1\nDivider=6\n",
         ChipModel::AD9851, 0x0544389e, 0},
        {"AD9837 at 16 MHz", "Model=AD9837\nQuartz=16000\nBits=32\n", ChipModel::AD9837, 0x03b3f7cf,
         0x03c00000},
        {"AD9834 at 25 MHz", "Model=AD9834\nQuartz=25000\n", ChipModel::AD9834, 0x025eb314,
         0x02666666},
    };
    for (const Case &c : cases) {
        MainFormFixture f;
        f.writeFile(".INI", "[CHIP]\n" + c.settings);
        f.start();
        QVERIFY2(f.dialogs.errors.isEmpty(), c.what);
        QCOMPARE(f.chip().model(), c.model);
        const SimulatedChip chip = decodedChip(f.lptBytes[1]);
        if (c.freq0Word == 0) {
            QVERIFY2(chip.ad985x().serialMode(), c.what);
            QCOMPARE(chip.ad985x().resets(), 1u);
            const QList<Ad985xDecoder::Load> updates = ad985xUpdates(f.lptBytes[1]);
            // The dial's frequency, and no other on the way there.
            QCOMPARE(ad985xWords(updates), QList<quint32>{c.freq1Word});
            QCOMPARE(updates.last().bits, 40);
            QCOMPARE(updates.last().control, quint8(c.model == ChipModel::AD9851 ? 1 : 0));
            QVERIFY2(!ad985xWords(updates).contains(0x07ae147b), "Freq0 stays off the output");
        } else {
            const Ad983xDecoder &decoder =
                c.model == ChipModel::AD9834 ? chip.ad9834() : chip.ad9833();
            QCOMPARE(decoder.outputWords(), QList<quint32>{c.freq1Word});
            QCOMPARE(f.chip().Bits(), qint16(28));
            QCOMPARE(decoder.frequency(1), c.freq1Word);
            QCOMPARE(decoder.frequency(0), c.freq0Word);
            QCOMPARE(decoder.outputRegister(), std::optional<int>(1));
            QCOMPARE(decoder.outputWords().last(), c.freq1Word);
            QCOMPARE(decoder.faults(), 0);
        }
    }
}

void ChipModelStartTest::unknownModelIsTheClassicChipWithOneMessage()
{
    MainFormFixture plain;
    plain.start();
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nModel=AD9999\n");
    f.start();
    QCOMPARE(f.dialogs.errors,
             QStringList("The settings file names the chip model \"AD9999\", which QUILMO does "
                         "not know: it drives the classic chip.\nChoose the chip on the "
                         "Configure page."));
    QCOMPARE(f.chip().model(), ChipModel::Classic);
    QCOMPARE(f.lptBytes[1], plain.lptBytes[1]);
    // The name stays as the user wrote it, to be corrected, and is told again.
    f.restart();
    QVERIFY(f.readFile(".INI").contains("Model=AD9999\n"));
    QCOMPARE(f.dialogs.errors.size(), 2);
}

void ChipModelStartTest::clockTheModelCannotMakeIsReportedAndTheQuartzTaken()
{
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nModel=AD9850\nQuartz=125000\nDivider=2\n");
    f.start();
    QCOMPARE(f.dialogs.errors,
             QStringList("The AD9850 takes the quartz as its clock: choose Divider with 1."));
    QCOMPARE(f.chip().Clock(), 125000.0L);
    QCOMPARE(ad985xUpdates(f.lptBytes[1]).last().word, 0x0795703fu);
}

void ChipModelStartTest::modelIsWrittenBackAndReadAgain()
{
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nModel=ad9833\nQuartz=25000\n");
    f.start();
    f.stop();
    QVERIFY(f.readFile(".INI").contains("[CHIP]\nModel=AD9833\n"));
    f.start();
    QCOMPARE(f.chip().model(), ChipModel::AD9833);
    QVERIFY(f.dialogs.errors.isEmpty());
    f.stop();

    // The AD9837, once read as an AD9833, is a model of its own and stays so named.
    f.writeFile(".INI", "[CHIP]\nModel=AD9837\nQuartz=16000\n");
    f.start();
    QCOMPARE(f.chip().model(), ChipModel::AD9837);
    f.stop();
    QVERIFY(f.readFile(".INI").contains("[CHIP]\nModel=AD9837\n"));
}

// A user without the module tries the model on the simulated chip: the page tells what its
// output carries, and follows a transmit and a change of Freq0 while it is seen.
void ChipModelStartTest::configurePageShowsWhatTheSimulatedChipLatched()
{
    MainFormFixture f;
    f.opener = [](const QString &) { return openPortDevice(QStringLiteral("sim")); };
    f.writeFile(".INI", "[CHIP]\nModel=AD9850\nQuartz=125000\n");
    f.start();
    f.form->show();
    QVERIFY(f.clickTab(PageBook::Configure));
    const auto lpt1 = [&f] {
        return f.find<QLabel>("LabelPortDevices")->text().section(QLatin1Char('\n'), 0, 0);
    };
    QCOMPARE(
        lpt1(),
        QString("LPT1: simulated chip: out %1 kHz").arg(f.chip().FreqToStr(f.chip().Frequency1())));

    f.chip().setTransmitting(true);
    f.chip().SetFrequency0(3750);
    QCOMPARE(lpt1(), QString("LPT1: simulated chip: out 3750,000 kHz"));
    f.chip().setTransmitting(false);
    QCOMPARE(
        lpt1(),
        QString("LPT1: simulated chip: out %1 kHz").arg(f.chip().FreqToStr(f.chip().Frequency1())));
}

QTEST_MAIN(ChipModelStartTest)
#include "ChipModelStartTest.moc"

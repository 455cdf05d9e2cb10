// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFormFixture.h"
#include "gui/database/FrequencyDataBase.h"
#include "gui/inputs/EnterEdit.h"
#include "gui/inputs/RadioGroup.h"
#include "gui/shell/PageBook.h"
#include "gui/tuning/FrequencyEntry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

// Start-up, shutdown and the settings file, on the whole main window.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartGivesTheDefaultsAndWritesEveryKeyInOrder_data();
    void firstStartGivesTheDefaultsAndWritesEveryKeyInOrder();
    void derivesTheFourFileNamesFromTheExecutable();
    void keysInOtherLettercaseAndPointsReadTheSame();
    void storedPortIndexOutsideTheEntries_data();
    void storedPortIndexOutsideTheEntries();
    void storedPositionIsKeptAndAHalfOneCentres();
    void divMulOfTwoShowsMultiplierButKeepsDivide();
    void badChipValuesAreReportedOnceEachAndReadAsTheDefaults();
    void secondRunReadsBackWhatTheFirstWrote();
    void unknownLinesOfTheSettingsFileSurvive();
    void portSectionNamesTheDevices();
    void byteOrderMarkHidesNoSection_data();
    void byteOrderMarkHidesNoSection();
    void exitClosesTheWindow();
    void missingParallelPortGivesTheSimulatedChipWithoutAMessage();
};

void MainFormTest::firstStartGivesTheDefaultsAndWritesEveryKeyInOrder_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("comma") << QChar(',');
    QTest::newRow("point") << QChar('.');
}

void MainFormTest::firstStartGivesTheDefaultsAndWritesEveryKeyInOrder()
{
    QFETCH(QChar, separator);
    MainFormFixture f;
    f.separator = separator;
    TMainForm &form = f.start();
    QCOMPARE(form.windowTitle(), QString("DDS chip controller V1.02"));
    QCOMPARE(form.centralWidget()->size(), QSize(493, 229));
    QCOMPARE(f.chip().PortIndex(), qint16(1));
    QCOMPARE(f.chip().Quartz(), 55000.0L);
    QCOMPARE(f.chip().Divider(), 1);
    QCOMPARE(f.chip().DivMul(), tDivMul::Divide);
    QCOMPARE(f.chip().Bits(), qint16(32));
    QCOMPARE(f.chip().GetUserMin(), 3500.0L);
    QCOMPARE(f.chip().GetUserMax(), 4000.0L);
    QCOMPARE(f.chip().Frequency1(), 3703.0L);
    QCOMPARE(f.chip().Frequency0(), 3750.0L);
    QCOMPARE(f.find<TEnterEdit>("EditQuartz")->text(), f.freq("55000,000"));
    QCOMPARE(f.find<TEnterEdit>("EditBits")->text(), QString("32"));
    QCOMPARE(f.find<TEnterEdit>("EditDivider")->text(), QString("1"));
    QCOMPARE(f.find<QLabel>("LabelClock")->text(), f.freq("55000,000"));
    QCOMPARE(f.find<TEnterEdit>("Freq1")->text(), f.freq("3703,000"));
    QVERIFY(f.dialogs.errors.isEmpty());
    const SimulatedChip loaded = f.decoded();
    QCOMPARE(loaded.reg(1).word, quint32(f.chip().tuningWord(3703)));
    QCOMPARE(loaded.reg(0).word, quint32(f.chip().tuningWord(3750)));

    f.form->move(120, 80);
    const TFrequencyDataBase &database = f.database();
    const QString databasePlace = QString("Left=%1\nTop=%2\nWidth=%3\nHeight=%4\nVisible=0\n")
                                      .arg(database.x())
                                      .arg(database.y())
                                      .arg(database.width())
                                      .arg(database.height());
    f.stop();
    const QString sep(separator);
    const QString expected =
        "[QUILMO]\nIniFile=" + f.path(".INI") + "\nDbFile=" + f.path(".DB") +
        "\nBandFile=" + f.path(".BND") + "\nHelpFile=" + f.path(".HLP") +
        "\nLptPort=0\nmainLeft=120\nmainTop=80\nStepBoxIndex=3\nshowhint=1\n\n[DATABASE]\n" +
        databasePlace + "\n[CHIP]\nQuartz=55000" + sep +
        "000\nDivider=1\ndivmul=0\nBits=32\nFreq1=3703" + sep + "000\nFreq0=3750" + sep +
        "000\nUserMin=3500" + sep + "000\nUserMax=4000" + sep +
        "000\n\n[PREFERENCES]\nTime1=50\nTime2=250\nTime3=500\nTime4=1000\nSteppingMode=0\n\n"
        "[PORT]\nLPT1=/dev/parport0\nLPT2=/dev/parport1\n\n[REMOTE]\nEnabled=0\nPort=4532\n";
    QCOMPARE(QString::fromUtf8(f.readFile(".INI")), expected);
}

void MainFormTest::derivesTheFourFileNamesFromTheExecutable()
{
    MainFormFixture f;
    f.start();
    f.stop();
    // The settings record the names that this run derived.
    const QByteArray settings = f.readFile(".INI");
    for (const auto &[key, extension] :
         {std::pair{"IniFile", ".INI"}, std::pair{"DbFile", ".DB"}, std::pair{"BandFile", ".BND"},
          std::pair{"HelpFile", ".HLP"}}) {
        const QByteArray line = QByteArray(key) + '=' + f.path(extension).toUtf8() + '\n';
        QVERIFY2(settings.contains(line), line.constData());
    }
}

void MainFormTest::keysInOtherLettercaseAndPointsReadTheSame()
{
    MainFormFixture f;
    f.writeFile(".INI", "[quilmo]\nLPTPORT=1\n[Chip]\nFREQ1=3703,25\nfreq0=3750.5\n");
    f.start();
    QCOMPARE(f.find<RadioGroup>("RadioGroupLPT")->itemIndex(), 1);
    QCOMPARE(f.chip().PortIndex(), qint16(2));
    QCOMPARE(f.chip().Frequency1(), 3703.25L);
    QCOMPARE(f.chip().Frequency0(), 3750.5L);
    QVERIFY(f.lptBytes[1].isEmpty());
    QCOMPARE(f.decoded(2).reg(1).word, quint32(f.chip().tuningWord(3703.25L)));
}

void MainFormTest::storedPortIndexOutsideTheEntries_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("5 selects LPT2") << QByteArray("5") << 1 << QByteArray("1");
    QTest::newRow("negative reads as LPT1") << QByteArray("-3") << 0 << QByteArray("0");
    QTest::newRow("letters read as LPT1") << QByteArray("two") << 0 << QByteArray("0");
    QTest::newRow("beyond 16 bits reads as LPT1") << QByteArray("65537") << 0 << QByteArray("0");
}

void MainFormTest::storedPortIndexOutsideTheEntries()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, entry);
    QFETCH(QByteArray, written);
    MainFormFixture f;
    f.writeFile(".INI", "[QUILMO]\nlptport=" + stored + "\n");
    f.start();
    QCOMPARE(f.find<RadioGroup>("RadioGroupLPT")->itemIndex(), entry);
    QCOMPARE(f.chip().PortIndex(), qint16(entry + 1));
    f.stop();
    // Written in place of the stored value, in the stored key's spelling.
    QVERIFY(f.readFile(".INI").contains("[QUILMO]\nlptport=" + written + "\n"));
}

void MainFormTest::storedPositionIsKeptAndAHalfOneCentres()
{
    MainFormFixture f;
    f.writeFile(".INI", "[QUILMO]\nmainLeft=140\nmainTop=90\n");
    f.start();
    f.form->show();
    QCOMPARE(f.form->pos(), QPoint(140, 90));
    f.stop();

    MainFormFixture half;
    half.writeFile(".INI", "[QUILMO]\nmainLeft=140\n");
    half.start();
    half.form->show();
    const QPoint centre = half.form->screen()->availableGeometry().center();
    QVERIFY((half.form->frameGeometry().center() - centre).manhattanLength() <= 2);
}

void MainFormTest::divMulOfTwoShowsMultiplierButKeepsDivide()
{
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\ndivmul=2\ndivider=2\n");
    f.start();
    QCOMPARE(f.find<RadioGroup>("RadioDivMul")->itemIndex(), 1);
    QCOMPARE(f.chip().DivMul(), tDivMul::Divide);
    QCOMPARE(f.chip().Clock(), 27500.0L);
    f.showActive();
    QVERIFY(f.clickTab(PageBook::Configure));
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    QCOMPARE(f.chip().DivMul(), tDivMul::Multiply);
    QCOMPARE(f.chip().Clock(), 110000.0L);
}

// Read as the defaults, not as 0, and written back as the user wrote them while they stay.
void MainFormTest::badChipValuesAreReportedOnceEachAndReadAsTheDefaults()
{
    MainFormFixture f;
    f.writeFile(".INI", "[CHIP]\nquartz=abc\nbits=3,0\nfreq1=x\n");
    f.start();
    QCOMPARE(f.dialogs.errors, QStringList({"Decimal number needed", "Integer number needed",
                                            "Decimal number needed"}));
    QCOMPARE(f.chip().Quartz(), 55000.0L);
    QCOMPARE(f.chip().Bits(), qint16(32));
    QCOMPARE(f.chip().Frequency1(), 3703.0L);
    f.stop();
    const QByteArray file = f.readFile(".INI");
    QVERIFY2(file.contains("quartz=abc\n") && file.contains("bits=3,0\n") &&
                 file.contains("freq1=x\n"),
             file);

    // A value changed meanwhile is written as it is now.
    f.start();
    f.entry().TuneFreq1(3710);
    f.stop();
    QVERIFY2(f.readFile(".INI").contains("freq1=3710,000\n"), f.readFile(".INI"));
}

void MainFormTest::secondRunReadsBackWhatTheFirstWrote()
{
    MainFormFixture f;
    f.start();
    f.showActive();
    QVERIFY(f.clickTab(PageBook::Configure));
    f.find<TEnterEdit>("EditQuartz")->setText("50000");
    f.find<TEnterEdit>("EditDivider")->setText("2");
    f.find<TEnterEdit>("EditBits")->setText("28");
    QTest::mouseClick(f.find<QPushButton>("ButConfigNow"), Qt::LeftButton);
    f.chip().SetUserLimits(7000, 7200);
    f.entry().TuneFreq1(7040.125L);
    f.entry().TuneFreq0(7100);
    QVERIFY(MainFormFixture::clickEntry(f.find<RadioGroup>("RadioGroupLPT"), 1));
    f.restart();
    QCOMPARE(f.chip().Quartz(), 50000.0L);
    QCOMPARE(f.chip().Divider(), 2);
    QCOMPARE(f.chip().Bits(), qint16(28));
    QCOMPARE(f.chip().GetUserMin(), 7000.0L);
    QCOMPARE(f.chip().GetUserMax(), 7200.0L);
    QCOMPARE(f.chip().Frequency1(), 7040.125L);
    QCOMPARE(f.chip().Frequency0(), 7100.0L);
    QCOMPARE(f.chip().PortIndex(), qint16(2));
    QVERIFY(f.dialogs.errors.isEmpty());
}

void MainFormTest::unknownLinesOfTheSettingsFileSurvive()
{
    MainFormFixture f;
    const QByteArray mine = "; tuned for the 80 m loop\n[MYTOOL]\nColour=green\n\n";
    f.writeFile(".INI", mine + "[CHIP]\nFreq1=3510,000\nnote=keep me\n");
    f.start();
    f.stop();
    const QByteArray written = f.readFile(".INI");
    QVERIFY(written.startsWith(mine));
    QVERIFY(written.contains("[CHIP]\nFreq1=3510,000\nnote=keep me\nQuartz=55000,000\n"));
}

void MainFormTest::portSectionNamesTheDevices()
{
    MainFormFixture f;
    const QString trace = f.folder.filePath("lpt.trace");
    f.writeFile(".INI", ("[PORT]\nLPT1=file:" + trace + "\n").toUtf8());
    PortDevices ports;
    TMainForm form(
        MainFormContext{f.folder.filePath("quilmo"), &f.dialogs, &ports, &f.modal, QChar(',')});
    QCOMPARE(ports.deviceName(1), "file:" + trace);
    QFile traced(trace);
    QVERIFY(traced.open(QIODevice::ReadOnly));
    QVERIFY(traced.size() >= 2 * 101);
    QVERIFY(form.findChild<QLabel *>("LabelPortDevices")->text().startsWith("LPT1: trace file"));
}

void MainFormTest::byteOrderMarkHidesNoSection_data()
{
    const QByteArray program = "[QUILMO]\nlptport=1\nmainLeft=140\nmainTop=90\nshowhint=0\n";
    const QByteArray port = "[PORT]\nLPT2=file:TRACE\n";
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("port section first") << port + program;
    QTest::newRow("program section first") << program + port;
}

// Saved by an editor that puts a UTF-8 byte order mark before the first section.
void MainFormTest::byteOrderMarkHidesNoSection()
{
    QFETCH(QByteArray, settings);
    MainFormFixture f;
    const QString trace = f.folder.filePath("lpt2.trace");
    f.opener = openPortDevice;
    f.writeFile(".INI", "\xEF\xBB\xBF" + settings.replace("TRACE", trace.toUtf8()));
    f.start();
    f.form->show();
    QCOMPARE(f.chip().PortIndex(), qint16(2));
    QCOMPARE(f.form->pos(), QPoint(140, 90));
    QVERIFY(!f.find<QAction>("PopupMenuHints")->isChecked());
    QFile traced(trace);
    QVERIFY(traced.open(QIODevice::ReadOnly));
    QVERIFY(traced.size() >= 2 * 101); // both registers loaded on the configured device
    f.stop();

    const QByteArray written = f.readFile(".INI");
    QVERIFY(written.startsWith('['));
    QCOMPARE(written.count("[PORT]"), 1);
    QCOMPARE(written.count("[QUILMO]"), 1);
    QVERIFY(written.contains("LPT2=file:" + trace.toUtf8() + "\n"));
    QVERIFY(written.contains("lptport=1\n"));
    QVERIFY(written.contains("showhint=0\n"));
}

void MainFormTest::exitClosesTheWindow()
{
    MainFormFixture f;
    f.start();
    f.showActive();
    QVERIFY(f.chooseFromMenuBar(Qt::Key_F, Qt::Key_E));
    QVERIFY(!f.form->isVisible());
}

void MainFormTest::missingParallelPortGivesTheSimulatedChipWithoutAMessage()
{
    MainFormFixture f;
    f.writeFile(".INI", ("[PORT]\nLPT1=" + f.folder.filePath("no-parport") + "\n").toUtf8());
    PortDevices ports;
    TMainForm form(
        MainFormContext{f.folder.filePath("quilmo"), &f.dialogs, &ports, &f.modal, QChar(',')});
    QVERIFY(f.dialogs.errors.isEmpty());
    QVERIFY(ports.simulation(1));
    QCOMPARE(ports.simulation(1)->reg(1).word,
             quint32(form.findChild<TDdsChip *>()->tuningWord(3703)));
    QVERIFY(form.findChild<QLabel *>("LabelPortDevices")->text().contains("not found"));
}

QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"

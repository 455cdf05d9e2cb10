// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bytes.h"
#include "MainFormFixture.h"
#include "gui/chip/ConfigurePage.h"
#include "gui/inputs/EnterEdit.h"

// Settings files that a user, a crash or another program may leave behind: the program starts
// with defaults or clamped values and the messages a typed value would give, never crashes,
// and writes a file that the next start reads the same way: a value it could not read stays as
// the user wrote it, for the user to correct, and is told again.

class HostileSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void startsAndWritesAValidFile_data();
    void startsAndWritesAValidFile();
};

void HostileSettingsTest::startsAndWritesAValidFile_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("messages");
    const QString decimal = "Decimal number needed";
    const QString integer = "Integer number needed";
    const QByteArray megabyte(1 << 20, 'x');

    QTest::newRow("letters for every chip value")
        << QByteArray("[CHIP]\nquartz=abc\ndivider=x\nbits=y\ndivmul=z\nuserMin=a\nuserMax=b\n"
                      "freq1=c\nfreq0=d\n")
        << QStringList{decimal, integer, integer, integer, decimal, decimal, decimal, decimal};
    QTest::newRow("letters for every integer")
        << QByteArray("[QUILMO]\nlptport=x\nmainLeft=y\nmainTop=z\nStepBoxIndex=w\nshowhint=v\n"
                      "[DATABASE]\nLeft=a\nTop=b\nWidth=c\nHeight=d\nVisible=e\n"
                      "[PREFERENCES]\nSteppingMode=f\n")
        << QStringList{};
    QTest::newRow("huge numbers")
        << QByteArray("[CHIP]\nquartz=1e4000\ndivider=99999999999\nbits=65537\ndivmul=-70000\n"
                      "userMin=-1e4000\nuserMax=1e4000\nfreq1=1e300\nfreq0=-1e300\n")
        << QStringList{integer};
    QTest::newRow("beyond 16 and 32 bits")
        << QByteArray("[QUILMO]\nlptport=4294967297\nmainLeft=70000\nmainTop=-70000\n"
                      "StepBoxIndex=65539\n[DATABASE]\nWidth=99999\nHeight=0x10000\n"
                      "[CHIP]\nbits=2147483648\ndivider=$FFFFFFFF\n")
        << QStringList{integer};
    QTest::newRow("lines of a megabyte")
        << QByteArray("[CHIP]\nfreq1=" + megabyte + "\n" + megabyte +
                      "\n[PREFERENCES]\nTime1=" + megabyte + "\n[" + megabyte + "]\n")
        << QStringList{decimal};
    QTest::newRow("binary bytes") << bytes(
                                         "\x00\xff\xfe[CHIP]\n[CHIP\x00]\nfreq1=37\x00"
                                         "03\n\xc3\x28=\xa0\xa1\n"
                                         "[QUILMO]\nlptport=\x01\n[PORT]\nLPT1=/dev/\x00parport0\n")
                                  << QStringList{};
    QTest::newRow("doubled and missing sections")
        << QByteArray("[CHIP]\nfreq1=3600\n[chip]\nfreq1=3900\n[CHIP]\nfreq0=3800\nfreq1=x\n"
                      "freq1\n=3700\n[\n]\n")
        << QStringList{};
    QTest::newRow("frequency plans of letters and beyond their ranges")
        << QByteArray("[PLAN]\nSign1=x\nOffset1=1e4000\nMultiplier1=0\nSign0=5\nOffset0=-1e300\n"
                      "Multiplier0=99\n")
        << QStringList{};
    QTest::newRow("only a section line without end") << QByteArray("[CHIP") << QStringList{};
}

void HostileSettingsTest::startsAndWritesAValidFile()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, messages);
    MainFormFixture f;
    f.writeFile(".INI", settings);
    f.start();
    QCOMPARE(f.dialogs.errors, messages);

    TDdsChip &chip = f.chip();
    QVERIFY(chip.Quartz() >= 0.001L && chip.Quartz() <= 900000);
    QVERIFY(chip.Divider() >= 1 && chip.Divider() <= 128);
    QVERIFY(chip.Bits() >= 1 && chip.Bits() <= 32);
    QVERIFY(chip.PortIndex() == 1 || chip.PortIndex() == 2);
    QVERIFY(f.find<TEnterEdit>("SpeedEdit1")->text().size() <= 255); // taken as it stands

    const ChipConfiguration configuration = chip.configuration();
    const TuningState tuning = chip.tuning();

    f.stop();
    f.dialogs.errors.clear();
    f.start();
    QCOMPARE(f.dialogs.errors, messages);
    QCOMPARE(f.chip().configuration(), configuration);
    QCOMPARE(f.chip().tuning(), tuning);
    f.stop();
    QVERIFY(f.readFile(".INI").contains("[CHIP]"));
}

QTEST_MAIN(HostileSettingsTest)
#include "HostileSettingsTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/IniFile.h"

#include "QtPrinters.h"
#include "ReadOnlyFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

IniFile fromText(const QByteArray &text)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("test.INI");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text);
    file.close();
    return *IniFile::load(path);
}

TEST(IniFile, MissingFileReadsDefaultsAndIsCreatedWithSectionsInWritingOrder)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("new.INI");
    std::optional<IniFile> ini = IniFile::load(path);
    ASSERT_TRUE(ini);
    EXPECT_EQ(ini->readString("QUILMO", "x", "d"), "d");
    EXPECT_EQ(ini->readInteger("QUILMO", "x", -1), -1);
    ini->writeString("QUILMO", "IniFile", "/a/b.INI");
    ini->writeInteger("DATABASE", "Left", -1);
    ini->writeInteger("QUILMO", "StepBoxIndex", 3);
    ini->writeBool("QUILMO", "showhint", true);
    ASSERT_TRUE(ini->save());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[QUILMO]\nIniFile=/a/b.INI\nStepBoxIndex=3\nshowhint=1\n\n"
                              "[DATABASE]\nLeft=-1\n");
}

TEST(IniFile, NamesCompareWithoutRegardToCase)
{
    const IniFile ini = fromText("[chip]\nFREQ1=3703,5\n[Quilmo]\nLPTPORT=1\n");
    EXPECT_EQ(ini.readString("CHIP", "freq1", "-"), "3703,5");
    EXPECT_EQ(ini.readInteger("QUILMO", "lptport", 0), 1);
}

TEST(IniFile, WriteReplacesInPlaceAppendsToItsSectionAndKeepsEveryOtherByte)
{
    const QByteArray original = "; my radio\r\n[CHIP]\r\nfreq1=1\r\nmine=yes\r\n\r\n"
                                "[OTHER]\r\nraw=\xff\xfe binary\r\n[chip]\r\nfreq1=second\r\n";
    IniFile ini = fromText(original);
    ini.writeString("CHIP", "Freq1", "3703,000");
    ini.writeString("CHIP", "Freq0", "3750,000");
    ini.writeString("NEW", "Key", "v");
    EXPECT_EQ(ini.contents(),
              "; my radio\r\n[CHIP]\r\nfreq1=3703,000\r\nmine=yes\r\nFreq0=3750,000\r\n"
              "\r\n[OTHER]\r\nraw=\xff\xfe binary\r\n[chip]\r\nfreq1=second\r\n"
              "\r\n[NEW]\r\nKey=v\r\n");
}

TEST(IniFile, ByteOrderMarkIsReadPastAndNotWritten)
{
    IniFile ini = fromText("\xEF\xBB\xBF[PORT]\r\nLPT1=sim\r\n");
    EXPECT_EQ(ini.readString("PORT", "LPT1", "-"), "sim");
    ini.writeString("PORT", "LPT2", "x");
    EXPECT_EQ(ini.contents(), "[PORT]\r\nLPT1=sim\r\nLPT2=x\r\n");
    EXPECT_EQ(fromText("\xEF\xBB\xBF\xEF\xBB\xBF[A]\n").contents(), "[A]\n");
}

TEST(IniFile, FirstOfDoubledSectionsAndKeysCounts)
{
    const IniFile ini = fromText("[A]\nk=1\nk=2\n[a]\nk=3\nonly=4\n");
    EXPECT_EQ(ini.readString("A", "k", ""), "1");
    EXPECT_EQ(ini.readString("A", "only", "none"), "none");
}

TEST(IniFile, RowsOfTheSettingsTableReadTheirDefaultWhereTheFileHasNoValue)
{
    IniFile ini = fromText("[chip]\nQUARTZ=20000,5\n[quilmo]\nlptport=x\n");
    EXPECT_EQ(ini.read(Settings::Quartz), "20000,5");
    EXPECT_EQ(ini.read(Settings::Freq1), "3703,000");
    EXPECT_EQ(ini.read(Settings::LptPort), 0);
    EXPECT_EQ(ini.read(Settings::StepBoxIndex), 3);
    EXPECT_TRUE(ini.read(Settings::ShowHint));
    EXPECT_EQ(ini.read(Settings::LptDevice[1]), "/dev/parport1");

    ini.write(Settings::Quartz, "30000,000");
    ini.write(Settings::LptPort, 1);
    ini.write(Settings::DatabaseVisible, true);
    EXPECT_EQ(ini.contents(), "[chip]\nQUARTZ=30000,000\n[quilmo]\nlptport=1\n\n"
                              "[DATABASE]\nVisible=1\n");
}

// A row not always written leaves a file that never had it as it was, and keeps it up to date
// once it has it.
struct WrittenCase {
    const char *name;
    const char *before;
    std::function<void(IniFile &)> write;
    const char *after;
};

const auto writeDefaultPtt = [](IniFile &ini) {
    ini.writeSection({{Settings::KeyingBit, 0}, {Settings::TransmitMinutes, 10}});
};
const auto writeDefaultPlan = [](IniFile &ini) {
    ini.writeSection({{Settings::PlanSign[0], "1"}, {Settings::PlanOffset[0], "0,000"}}, true);
};

const WrittenCase WrittenCases[] = {
    {"KeyAtItsDefaultStaysOut", "[CHIP]\nQuartz=1\n",
     [](IniFile &ini) { ini.write(Settings::CrystalLoad, 10); }, "[CHIP]\nQuartz=1\n"},
    {"KeyThatDiffersGoesIn", "[CHIP]\nQuartz=1\n",
     [](IniFile &ini) { ini.write(Settings::CrystalLoad, 8); },
     "[CHIP]\nQuartz=1\nCrystalLoad=8\n"},
    {"KeyTheFileHasIsKeptUpToDate", "[CHIP]\nCrystalLoad=6\n",
     [](IniFile &ini) { ini.write(Settings::CrystalLoad, 10); }, "[CHIP]\nCrystalLoad=10\n"},
    {"EmptyTextAtItsDefaultStaysOut", "", [](IniFile &ini) { ini.write(Settings::Model, ""); }, ""},
    {"TextKeyTheFileHasIsEmptied", "[chip]\nmodel=AD9850\n",
     [](IniFile &ini) { ini.write(Settings::Model, ""); }, "[chip]\nmodel=\n"},
    {"SectionAtItsDefaultsStaysOut", "", writeDefaultPtt, ""},
    {"OneRowThatDiffersBringsTheWholeSection", "",
     [](IniFile &ini) {
         ini.writeSection({{Settings::KeyingBit, 0}, {Settings::TransmitMinutes, 3}});
     },
     "[PTT]\nKeyingBit=0\nMinutes=3\n"},
    {"SectionTheFileHasIsKeptUpToDate", "[PTT]\nMinutes=3\n", writeDefaultPtt,
     "[PTT]\nMinutes=10\nKeyingBit=0\n"},
    {"TextSectionTheOwnerCallsDefaultStaysOut", "", writeDefaultPlan, ""},
    {"TextSectionTheFileHasIsKeptUpToDate", "[plan]\n", writeDefaultPlan,
     "[plan]\nSign1=1\nOffset1=0,000\n"},
    {"AlwaysWrittenRowGoesInAtItsDefault", "",
     [](IniFile &ini) { ini.write(Settings::LptPort, 0); }, "[QUILMO]\nLptPort=0\n"},
};

class IniWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(IniWritten, GoesIntoTheFileByItsRowsRule)
{
    IniFile ini = IniFile::fromContents(GetParam().before);
    GetParam().write(ini);
    EXPECT_EQ(ini.contents(), QByteArray(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Rows, IniWritten, ::testing::ValuesIn(WrittenCases),
                         [](const auto &info) { return std::string(info.param.name); });

struct IntegerCase {
    const char *value;
    qint16 expected; // with the default -1
};

class IniInteger : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IniInteger, ReadsDecimalOrHexAndElseTheDefault)
{
    const IniFile ini = fromText(QByteArray("[S]\nk=") + GetParam().value + "\n");
    EXPECT_EQ(ini.readInteger("S", "k", -1), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, IniInteger,
    ::testing::Values(IntegerCase{"5", 5}, IntegerCase{"-7", -7}, IntegerCase{"+7", 7},
                      IntegerCase{" 12 ", 12}, IntegerCase{"0x1F", 31}, IntegerCase{"0X1f", 31},
                      IntegerCase{"32767", 32767}, IntegerCase{"-32768", -32768},
                      IntegerCase{"32768", -1}, IntegerCase{"70000", -1}, IntegerCase{"-40000", -1},
                      IntegerCase{"0x10000", -1}, IntegerCase{"99999999999999999999999", -1},
                      IntegerCase{"abc", -1}, IntegerCase{"", -1}, IntegerCase{"1 2", -1},
                      IntegerCase{"12abc", -1}, IntegerCase{"0x", -1}, IntegerCase{"$1F", -1},
                      IntegerCase{"3,0", -1}, IntegerCase{"--1", -1}),
    [](const auto &info) { return caseName(info.param.value, info.index); });

TEST(IniFile, BooleansAreIntegersAndAnythingButZeroIsTrue)
{
    const IniFile ini = fromText("[S]\nzero=0\ntwo=2\nhex=0x0\nword=yes\n");
    EXPECT_FALSE(ini.readBool("S", "zero", true));
    EXPECT_TRUE(ini.readBool("S", "two", false));
    EXPECT_FALSE(ini.readBool("S", "hex", true));
    EXPECT_TRUE(ini.readBool("S", "word", true));
    EXPECT_FALSE(ini.readBool("S", "word", false));
}

TEST(IniFile, TextsAreCutTo255Characters)
{
    const IniFile ini = fromText("[S]\nlong=" + QByteArray(1 << 20, 'x') + "\n");
    EXPECT_EQ(ini.readString("S", "long", "").size(), 255);
}

TEST(IniFile, FailedSaveReportsAndLeavesTheOldFileWhole)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("keep.INI");
    IniFile ini = fromText("");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("[OLD]\nk=1\n");
    }
    ini = *IniFile::load(path);
    ini.writeString("OLD", "k", "2");
    ReadOnlyFolder locked(folder.path());
    if (!locked.isLocked())
        GTEST_SKIP() << "the folder cannot be made read-only here";
    QString error;
    EXPECT_FALSE(ini.save(&error));
    EXPECT_FALSE(error.isEmpty());
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "[OLD]\nk=1\n");
}

TEST(IniFile, UnreadableFileIsNotTakenForAMissingOne)
{
    QTemporaryDir folder;
    QString error;
    EXPECT_FALSE(IniFile::load(folder.path(), &error)) << "a folder is no settings file";
}

} // namespace

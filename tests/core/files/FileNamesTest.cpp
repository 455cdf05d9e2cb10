// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileNames.h"

#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char *executable;
    const char *ini, *db, *bnd, *hlp;
};

class FileNamesBesideExecutable : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNamesBesideExecutable, ReplaceOrAppendTheExtension)
{
    const NameCase &c = GetParam();
    const FileNames names = FileNames::besideExecutable(QString::fromUtf8(c.executable));
    EXPECT_EQ(names.IniFileName, c.ini);
    EXPECT_EQ(names.DbFileName, c.db);
    EXPECT_EQ(names.BandFileName, c.bnd);
    EXPECT_EQ(names.HelpFileName, c.hlp);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FileNamesBesideExecutable,
    ::testing::Values(
        NameCase{"/opt/tools/quilmo", "/opt/tools/quilmo.INI", "/opt/tools/quilmo.DB",
                 "/opt/tools/quilmo.BND", "/opt/tools/quilmo.HLP"},
        NameCase{"/home/ham/QUILMO.EXE", "/home/ham/QUILMO.INI", "/home/ham/QUILMO.DB",
                 "/home/ham/QUILMO.BND", "/home/ham/QUILMO.HLP"},
        NameCase{"/a.b/vfo.tar.x", "/a.b/vfo.tar.INI", "/a.b/vfo.tar.DB", "/a.b/vfo.tar.BND",
                 "/a.b/vfo.tar.HLP"},
        NameCase{"/a.b/vfo", "/a.b/vfo.INI", "/a.b/vfo.DB", "/a.b/vfo.BND", "/a.b/vfo.HLP"}),
    [](const auto &info) { return caseName(info.param.executable, info.index); });

TEST(FileNames, ReadOnlyFolderMovesTheWrittenFilesToTheConfigurationFolder)
{
    const QString config = QStringLiteral("/tmp/quilmo-filenames-test");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    // /proc is never writable, even for root.
    const FileNames names = FileNames::forExecutable(QStringLiteral("/proc/quilmo"));
    EXPECT_EQ(names.IniFileName, config + "/quilmo/quilmo.INI");
    EXPECT_EQ(names.DbFileName, config + "/quilmo/quilmo.DB");
    EXPECT_EQ(names.BandFileName, config + "/quilmo/quilmo.BND");
    EXPECT_EQ(names.HelpFileName, "/proc/quilmo.HLP");
    qunsetenv("XDG_CONFIG_HOME");
}

struct PlaceCase {
    const char *name;
    bool helpBeside;
    bool helpShared;
    bool inConfiguration; // else beside the program
};

class FilesOfAWritableFolder : public ::testing::TestWithParam<PlaceCase> {};

// The folder can be written, as /usr/bin can by root: whether the files go beside the program
// depends on what the folder is, never on who runs it.
TEST_P(FilesOfAWritableFolder, StayBesideOnlyAPortableCopy)
{
    const PlaceCase &c = GetParam();
    const QTemporaryDir prefix;
    const QString config = prefix.filePath("config");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    QDir(prefix.path()).mkpath("bin");
    QDir(prefix.path()).mkpath("share/quilmo");
    const auto touch = [&](const char *path) {
        QFile file(prefix.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch("bin/quilmo");
    if (c.helpBeside)
        touch("bin/quilmo.HLP");
    if (c.helpShared)
        touch("share/quilmo/quilmo.HLP");
    const QStringList before = QDir(prefix.filePath("bin")).entryList(QDir::Files);

    const FileNames names = FileNames::forExecutable(prefix.filePath("bin/quilmo"));
    const QString folder = c.inConfiguration ? config + "/quilmo/" : prefix.filePath("bin/");
    EXPECT_EQ(names.IniFileName, folder + "quilmo.INI");
    EXPECT_EQ(names.DbFileName, folder + "quilmo.DB");
    EXPECT_EQ(names.BandFileName, folder + "quilmo.BND");
    EXPECT_EQ(QDir(prefix.filePath("bin")).entryList(QDir::Files), before);
    qunsetenv("XDG_CONFIG_HOME");
}

INSTANTIATE_TEST_SUITE_P(
    Trees, FilesOfAWritableFolder,
    ::testing::Values(PlaceCase{"portable_copy", false, false, false},
                      PlaceCase{"portable_copy_with_its_help", true, false, false},
                      PlaceCase{"installed_tree", false, true, true},
                      PlaceCase{"help_beside_makes_it_portable", true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

// A program folder of the system stays untouched even where the help file is missing and
// root could write there.
TEST(FileNames, SystemProgramFoldersNeverHoldTheFiles)
{
    const QString config = QStringLiteral("/tmp/quilmo-filenames-test");
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    for (const char *program : {"/usr/bin/quilmo", "/usr/local/bin/quilmo", "/opt/quilmo/quilmo",
                                "/bin/quilmo", "/sbin/quilmo"}) {
        const FileNames names = FileNames::forExecutable(QString::fromUtf8(program));
        EXPECT_EQ(names.IniFileName, config + "/quilmo/quilmo.INI") << program;
        EXPECT_EQ(names.DbFileName, config + "/quilmo/quilmo.DB") << program;
    }
    qunsetenv("XDG_CONFIG_HOME");
}

struct HelpCase {
    const char *name;
    bool beside;
    bool shared;
    const char *found; // relative to the prefix
};

class HelpFile : public ::testing::TestWithParam<HelpCase> {};

// An installed tree: the program in PREFIX/bin, its help in PREFIX/share/quilmo.
TEST_P(HelpFile, IsBesideTheProgramFirstThenInTheSharedFolder)
{
    const HelpCase &c = GetParam();
    const QTemporaryDir prefix;
    QDir(prefix.path()).mkpath("bin");
    QDir(prefix.path()).mkpath("share/quilmo");
    const auto touch = [&](const char *path) {
        QFile file(prefix.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    if (c.beside)
        touch("bin/quilmo.HLP");
    if (c.shared)
        touch("share/quilmo/quilmo.HLP");
    EXPECT_EQ(FileNames::helpFileFor(prefix.filePath("bin/quilmo")), prefix.filePath(c.found));
}

INSTANTIATE_TEST_SUITE_P(
    Places, HelpFile,
    ::testing::Values(HelpCase{"beside", true, false, "bin/quilmo.HLP"},
                      HelpCase{"both_beside_wins", true, true, "bin/quilmo.HLP"},
                      HelpCase{"installed", false, true, "share/quilmo/quilmo.HLP"},
                      HelpCase{"neither_names_the_one_beside", false, false, "bin/quilmo.HLP"}),
    [](const auto &info) { return std::string(info.param.name); });

struct LanguageHelpCase {
    const char *name;
    const char *language;
    bool translated; // quilmo_de.HLP lies beside quilmo.HLP
    const char *shown;
};

class HelpInALanguage : public ::testing::TestWithParam<LanguageHelpCase> {};

// The help file's name is kept in the settings file; the language's file lies beside it.
TEST_P(HelpInALanguage, IsBesideTheHelpFileElseTheEnglishOne)
{
    const LanguageHelpCase &c = GetParam();
    const QTemporaryDir share;
    const auto touch = [&](const char *path) {
        QFile file(share.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch("quilmo.HLP");
    if (c.translated)
        touch("quilmo_de.HLP");
    EXPECT_EQ(FileNames::helpFileIn(share.filePath("quilmo.HLP"), QString::fromLatin1(c.language)),
              share.filePath(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HelpInALanguage,
    ::testing::Values(LanguageHelpCase{"german", "de", true, "quilmo_de.HLP"},
                      LanguageHelpCase{"german_without_its_file", "de", false, "quilmo.HLP"},
                      LanguageHelpCase{"english", "en", true, "quilmo.HLP"},
                      LanguageHelpCase{"a_language_without_help", "fr", true, "quilmo.HLP"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

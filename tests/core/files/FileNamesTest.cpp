#include "core/files/FileNames.h"

#include "QtPrinters.h"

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

} // namespace

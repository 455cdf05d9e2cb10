// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/SettingValues.h"

#include "QtPrinters.h"
#include "core/files/IniFile.h"

#include <gtest/gtest.h>

void PrintTo(const StepBoxEntry &entry, std::ostream *out)
{
    *out << "index " << entry.index << ", text \"" << entry.text.toStdString() << '"';
}

namespace {

TEST(StoredPort, ANegativeEntryIsLpt1LikeAMissingOne)
{
    const struct {
        const char *file;
        int index;
    } cases[] = {
        {"", 0},
        {"[QUILMO]\nLptPort=1\n", 1},
        {"[QUILMO]\nLptPort=-1\n", 0},
        {"[QUILMO]\nLptPort=-32768\n", 0},
        {"[QUILMO]\nLptPort=x\n", 0},
        {"[QUILMO]\nLptPort=5\n", 5}, // beyond the ports: the choice shows none
    };
    for (const auto &c : cases)
        EXPECT_EQ(storedPortIndex(IniFile::fromContents(c.file)), c.index) << c.file;
}

struct StepBoxCase {
    const char *name;
    const char *file;
    StepBoxEntry expected;
};

class StoredStepBox : public ::testing::TestWithParam<StepBoxCase> {};

// The list has eight entries.
TEST_P(StoredStepBox, NamesAnEntryOrBringsBackATypedStep)
{
    EXPECT_EQ(storedStepBox(IniFile::fromContents(GetParam().file), 8), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoredStepBox,
    ::testing::Values(
        StepBoxCase{"MissingIsTheDefaultEntry", "", {3, ""}},
        StepBoxCase{
            "AnEntryIgnoresTheText", "[QUILMO]\nStepBoxIndex=7\nStepBoxText=2,5\n", {7, ""}},
        StepBoxCase{"ATypedStepBesideMinusOne",
                    "[QUILMO]\nStepBoxIndex=-1\nStepBoxText=2,5\n",
                    {-1, "2,5"}},
        StepBoxCase{
            "NoNumberBesideMinusOne", "[QUILMO]\nStepBoxIndex=-1\nStepBoxText=abc\n", {-1, ""}},
        StepBoxCase{
            "BeyondTheListShowsNothing", "[QUILMO]\nStepBoxIndex=8\nStepBoxText=2,5\n", {-1, ""}},
        StepBoxCase{
            "BelowMinusOneShowsNothing", "[QUILMO]\nStepBoxIndex=-2\nStepBoxText=2,5\n", {-1, ""}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StepBox, TheTextIsWrittenOnlyBesideMinusOne)
{
    IniFile entry;
    writeStepBox(entry, {4, "ignored"});
    EXPECT_EQ(entry.contents(), "[QUILMO]\nStepBoxIndex=4\n");
    IniFile typed;
    writeStepBox(typed, {-1, "2,5"});
    EXPECT_EQ(typed.contents(), "[QUILMO]\nStepBoxIndex=-1\nStepBoxText=2,5\n");
}

TEST(RemotePort, TakesOneTo65535AndElseNone)
{
    const struct {
        const char *text;
        std::optional<quint16> port;
        const char *kept;
    } cases[] = {
        {"4532", 4532, "4532"},          {" 1 ", 1, "1"},
        {"65535", 65535, "65535"},       {"0", std::nullopt, "4532"},
        {"65536", std::nullopt, "4532"}, {"-1", std::nullopt, "4532"},
        {"", std::nullopt, "4532"},      {"45 32", std::nullopt, "4532"},
        {"port", std::nullopt, "4532"},  {"99999999999", std::nullopt, "4532"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(remotePortOf(c.text), c.port) << c.text;
        EXPECT_EQ(remotePortText(c.text), c.kept) << c.text;
    }
}

} // namespace

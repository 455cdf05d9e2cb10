// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Languages.h"

#include "QtPrinters.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char *name;
    QMap<QString, QString> environment;
    const char *setting;
    const char *shown;
};

class LanguageToShow : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageToShow, FollowsTheSettingThenTheSystemAsGettextReadsIt)
{
    const LanguageCase &c = GetParam();
    const QStringList system =
        systemLanguages([&c](const char *variable) { return c.environment.value(variable); });
    EXPECT_EQ(languageToShow(QString::fromLatin1(c.setting), system), c.shown)
        << system.join(u'|').toStdString();
}

using Env = QMap<QString, QString>;

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageToShow,
    ::testing::Values(
        LanguageCase{"nothing_set", {}, "system", "en"},
        LanguageCase{"lang_german", Env{{"LANG", "de_DE.UTF-8"}}, "system", "de"},
        LanguageCase{"austrian_with_euro", Env{{"LANG", "de_AT@euro"}}, "system", "de"},
        LanguageCase{"lc_messages_before_lang",
                     Env{{"LC_MESSAGES", "de_CH.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "system", "de"},
        LanguageCase{"lc_all_before_all",
                     Env{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, "system",
                     "en"},
        LanguageCase{"language_list_first", Env{{"LANGUAGE", "fr:de"}, {"LANG", "fr_FR.UTF-8"}},
                     "system", "de"},
        LanguageCase{"language_english_first",
                     Env{{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, "system", "en"},
        // gettext ignores LANGUAGE under C: tests run so, whatever the machine's language.
        LanguageCase{"c_ignores_language", Env{{"LANGUAGE", "de"}, {"LANG", "C"}}, "system", "en"},
        LanguageCase{"c_utf8_ignores_language", Env{{"LANGUAGE", "de"}, {"LC_ALL", "C.UTF-8"}},
                     "system", "en"},
        LanguageCase{"posix", Env{{"LANG", "POSIX"}}, "system", "en"},
        LanguageCase{"unspoken_language", Env{{"LANG", "fr_FR.UTF-8"}}, "system", "en"},
        LanguageCase{"setting_over_system", Env{{"LANG", "C"}}, "de", "de"},
        LanguageCase{"english_on_a_german_system", Env{{"LANG", "de_DE.UTF-8"}}, "en", "en"},
        LanguageCase{"setting_written_by_hand", Env{}, " DE ", "de"},
        LanguageCase{"unknown_setting_is_the_system", Env{{"LANG", "de_DE.UTF-8"}}, "fr", "de"},
        LanguageCase{"empty_setting_is_the_system", Env{{"LANG", "de_DE.UTF-8"}}, "", "de"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Languages, EnglishComesFirstAndEachNamesItselfInItsOwnLanguage)
{
    ASSERT_GE(languages().size(), 2u);
    EXPECT_EQ(languages()[0].code, SourceLanguage);
    EXPECT_EQ(languages()[0].name, QLatin1String("English"));
    EXPECT_EQ(languages()[1].code, QLatin1String("de"));
    EXPECT_EQ(languages()[1].name, QLatin1String("Deutsch"));
}

} // namespace

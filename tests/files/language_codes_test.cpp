// The first start's language: the locale's two letters against each section's language.
#include "files/language_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace files_test {
namespace {

// The sections of the shipped file, as its Latin-1 bytes spell them.
const std::vector<std::string> kShippedSections{"Deutsch",
                                                "English",
                                                "Fran\xE7"
                                                "ais",
                                                "Espa\xF1ol",
                                                "Italiano",
                                                "Nederlands",
                                                "Portugu\xEAs",
                                                "Svenska"};

// The name becomes the test's suffix, so it must be unique and made of letters and digits. The
// section is compared byte for byte, so it has to be spelled with the same Latin-1 bytes as in
// kShippedSections.
struct LocaleCase {
    const char* name;
    const char* locale;
    const char* section;
};

class FirstLanguageOfLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(FirstLanguageOfLocale, IsTheSectionOfTheLocalesLanguageElseEnglish) {
    const int index = files::firstLanguageIndex(kShippedSections, GetParam().locale);
    // A negative index cast to std::size_t would become a huge number and at() would throw, so the
    // test stops here first.
    ASSERT_GE(index, 0);
    EXPECT_EQ(kShippedSections.at(static_cast<std::size_t>(index)), GetParam().section);
}

// The language letters decide, not the territory: "it_CH" gives Italiano and "de_AT" Deutsch. A
// bare "sv", a modifier as in "de@euro" and capitals as in "FR_fr" must work too. "ja" has no
// section, and "C", "POSIX" and the empty locale name no language, so these end at English.
// "Fran\xE7" and "ais" are separate literals because "a" is a hex digit and would be read as part
// of the escape; the "o" after \xF1 is not.
INSTANTIATE_TEST_SUITE_P(Locales, FirstLanguageOfLocale,
                         testing::Values(LocaleCase{"France", "fr_FR.UTF-8",
                                                    "Fran\xE7"
                                                    "ais"},
                                         LocaleCase{"Quebec", "fr_CA",
                                                    "Fran\xE7"
                                                    "ais"},
                                         LocaleCase{"Spain", "es_ES.UTF-8", "Espa\xF1ol"},
                                         LocaleCase{"Brazil", "pt_BR.UTF-8", "Portugu\xEAs"},
                                         LocaleCase{"Sweden", "sv_SE", "Svenska"},
                                         LocaleCase{"Flanders", "nl_BE.UTF-8", "Nederlands"},
                                         LocaleCase{"Ticino", "it_CH", "Italiano"},
                                         LocaleCase{"Austria", "de_AT", "Deutsch"},
                                         LocaleCase{"UnitedStates", "en_US.UTF-8", "English"},
                                         LocaleCase{"BareCode", "sv", "Svenska"},
                                         LocaleCase{"Modifier", "de@euro", "Deutsch"},
                                         LocaleCase{"UpperCase", "FR_fr",
                                                    "Fran\xE7"
                                                    "ais"},
                                         LocaleCase{"Japan", "ja_JP.UTF-8", "English"},
                                         LocaleCase{"C", "C", "English"},
                                         LocaleCase{"CUtf8", "C.UTF-8", "English"},
                                         LocaleCase{"Posix", "POSIX", "English"},
                                         LocaleCase{"Empty", "", "English"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FirstLanguageIndex, FallsBackToEnglishThenToTheFirstSection) {
    // No section is French, so English is looked for, and the spaces around its name do not hinder
    // the match: index 1.
    EXPECT_EQ(files::firstLanguageIndex({"Klingon", " English ", "Deutsch"}, "fr_FR"), 1);
    // With neither French nor English there, the first section is taken, whatever its language.
    EXPECT_EQ(files::firstLanguageIndex({"Klingon", "Deutsch"}, "fr_FR"), 0);
    // An empty list gives 0 as well, which is no valid index into it; a caller has to check for
    // sections before using the result.
    EXPECT_EQ(files::firstLanguageIndex({}, "de_DE"), 0);
    // The first section of a language wins over a later one of the same language.
    EXPECT_EQ(files::firstLanguageIndex({"English", "Deutsch", "Deutsch"}, "de_CH"), 1);
}

} // namespace
} // namespace files_test

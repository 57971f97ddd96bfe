// Which language each section of the language file speaks, for the choice at a first start.
#include "files/language_codes.h"

#include "support/string_helpers.h"

#include <array>
#include <cctype>
#include <string_view>

namespace files {

namespace {

struct SectionLanguage {
    std::string_view name;
    std::string_view code;
};

// The names as the Latin-1 file spells them.
constexpr std::array<SectionLanguage, 8> kSectionLanguages{{
    {"Deutsch", "de"},
    {"English", "en"},
    {"Fran\xE7"
     "ais",
     "fr"},
    {"Espa\xF1ol", "es"},
    {"Italiano", "it"},
    {"Nederlands", "nl"},
    {"Portugu\xEAs", "pt"},
    {"Svenska", "sv"},
}};

// Most players read English: it is the choice when the locale matches no section.
constexpr std::string_view kFallbackCode = "en";

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::string languageCodeOf(const std::string& sectionName) {
    const std::string name = support::trimChar(sectionName, ' ');
    for (const SectionLanguage& entry : kSectionLanguages) {
        if (entry.name == name) {
            return std::string(entry.code);
        }
    }
    return {};
}

std::string localeLanguageOf(const std::string& locale) {
    if (locale.size() < 2 || !isLetter(locale[0]) || !isLetter(locale[1]) ||
        (locale.size() > 2 && isLetter(locale[2]))) {
        return {};
    }
    std::string code = locale.substr(0, 2);
    for (char& c : code) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

int firstLanguageIndex(const std::vector<std::string>& sectionNames, const std::string& locale) {
    const std::string wanted = localeLanguageOf(locale);
    for (const std::string_view code : {std::string_view(wanted), kFallbackCode}) {
        for (std::size_t i = 0; i < sectionNames.size(); ++i) {
            if (!code.empty() && languageCodeOf(sectionNames[i]) == code) {
                return static_cast<int>(i);
            }
        }
    }
    return 0;
}

} // namespace files

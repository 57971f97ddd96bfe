// Which language each section of the language file speaks, for the choice at a first start.
#pragma once

#include <string>
#include <vector>

namespace files {

// The two-letter code of the language a section name stands for ("de", "fr", ...); empty
// for a name the table does not know.
std::string languageCodeOf(const std::string& sectionName);
// The language a locale asks for: its first two letters in lower case, as in "fr_CA.UTF-8";
// empty when the locale does not start with a two-letter code ("C", "POSIX", "").
std::string localeLanguageOf(const std::string& locale);
// The section a first start picks: the first one speaking the locale's language, else
// "English", else the first section.
int firstLanguageIndex(const std::vector<std::string>& sectionNames, const std::string& locale);

} // namespace files

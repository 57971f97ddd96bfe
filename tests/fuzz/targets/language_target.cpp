// The language file: its names for the menu, then the sections the player may choose.
#include "fuzz_checks.h"

#include "files/language_file.h"

#include <algorithm>

namespace fuzz {

namespace {

// Later sections are read the same way; two show it.
constexpr int kSectionsRead = 2;

} // namespace

void language(Bytes input) {
    platform::MemoryStream in = streamOf(input);
    const std::vector<std::string> names = files::readLanguageNames(in);
    const int sections = std::min(static_cast<int>(names.size()), kSectionsRead);
    // One more than the file has, which must be refused.
    for (int index = 0; index <= sections; ++index) {
        in.seek(0);
        const std::optional<files::LanguageSection> section = files::readLanguageSection(in, index);
        require(index < static_cast<int>(names.size()) || !section);
        if (!section) {
            continue;
        }
        std::size_t characters = 0;
        for (const std::string& line : section->titleLines) {
            characters += line.size();
        }
        for (const std::string& text : section->texts) {
            characters += text.size();
        }
        for (const std::string& text : section->menuTexts) {
            characters += text.size();
        }
        require(characters <= input.size());
    }
}

} // namespace fuzz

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
    require(names.size() <= files::kMaxLanguages);
    for (const std::string& name : names) {
        require(name.size() <= files::kMaxTextLength);
    }
    const int sections = std::min(static_cast<int>(names.size()), kSectionsRead);
    // One more than the file has, which must be refused.
    for (int index = 0; index <= sections; ++index) {
        in.seek(0);
        const std::optional<files::LanguageSection> section = files::readLanguageSection(in, index);
        require(index < static_cast<int>(names.size()) || !section);
        if (!section) {
            continue;
        }
        // Never more than the file holds, and never more than a frame can draw.
        require(section->titleLines.size() <= files::kMaxTitleLines);
        std::size_t characters = 0;
        const auto count = [&characters](const std::string& text) {
            require(text.size() <= files::kMaxTextLength);
            characters += text.size();
        };
        std::for_each(section->titleLines.begin(), section->titleLines.end(), count);
        std::for_each(section->texts.begin(), section->texts.end(), count);
        std::for_each(section->menuTexts.begin(), section->menuTexts.end(), count);
        require(characters <= input.size());
    }
}

} // namespace fuzz

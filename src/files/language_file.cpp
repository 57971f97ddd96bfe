// The language file: one section per language, each a title block, 28 menu texts, 37 texts
// and optional entries.
#include "files/language_file.h"

#include "support/stream_helpers.h"
#include "support/string_helpers.h"

namespace files {

namespace {

constexpr char kHeaderMark = '!';
constexpr char kCommentMark = ';';
constexpr const char* kTitleEnd = ".";

std::string cut(std::string line) {
    if (line.size() > kMaxTextLength) {
        line.resize(kMaxTextLength);
    }
    return line;
}

// In the title block only a ";" in the very first column makes a comment.
bool isTitleComment(const std::string& line) {
    return !line.empty() && line[0] == kCommentMark;
}

// Moves past the header of section index; false when the file has fewer sections.
bool skipToSection(platform::Stream& in, int index) {
    int left = index;
    while (!in.eof()) {
        if (isLanguageHeader(in.readLine())) {
            if (left == 0) {
                return true;
            }
            --left;
        }
    }
    return false;
}

std::optional<std::vector<std::string>> readTitleBlock(platform::Stream& in) {
    std::vector<std::string> lines;
    while (!in.eof()) {
        std::string line = in.readLine();
        if (isTitleComment(line)) {
            continue;
        }
        if (line == kTitleEnd) {
            return lines;
        }
        if (lines.size() < kMaxTitleLines) {
            lines.push_back(cut(std::move(line)));
        }
    }
    return std::nullopt;
}

// The optional entries up to the next section: known names fill their entry, the first time
// each; anything else is passed over.
void readOptionalEntries(platform::Stream& in, LanguageSection& section) {
    while (!in.eof()) {
        const std::string line = support::readTextLine(in, kCommentMark);
        if (isLanguageHeader(line)) {
            return;
        }
        const auto equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string name = support::trimChar(line.substr(0, equals), ' ');
        for (std::size_t i = 0; i < kOptionalEntryNames.size(); ++i) {
            std::string& text = section.optionalTexts[i];
            if (name == kOptionalEntryNames[i] && text.empty()) {
                text = support::replaceAll(cut(line.substr(equals + 1)), "~n", "\n");
            }
        }
    }
}

} // namespace

bool isLanguageHeader(const std::string& line) {
    const std::string trimmed = support::trimChar(line, ' ');
    return !trimmed.empty() && trimmed[0] == kHeaderMark;
}

std::string languageName(const std::string& header) {
    return header.empty() ? std::string() : header.substr(1);
}

std::vector<std::string> readLanguageNames(platform::Stream& in) {
    std::vector<std::string> names;
    while (!in.eof()) {
        const std::string line = in.readLine();
        if (isLanguageHeader(line) && names.size() < kMaxLanguages) {
            names.push_back(cut(languageName(line)));
        }
    }
    return names;
}

std::optional<LanguageSection> readLanguageSection(platform::Stream& in, int index) {
    if (!skipToSection(in, index)) {
        return std::nullopt;
    }
    auto titleLines = readTitleBlock(in);
    if (!titleLines) {
        return std::nullopt;
    }
    LanguageSection section;
    section.titleLines = std::move(*titleLines);
    for (std::string& text : section.menuTexts) {
        text = cut(support::readTextLine(in, kCommentMark));
    }
    for (std::string& text : section.texts) {
        text = cut(support::readTextLine(in, kCommentMark));
    }
    for (const int entry : kTextsWithLineBreaks) {
        section.texts[entry] = support::replaceAll(section.texts[entry], "~n", "\n");
    }
    readOptionalEntries(in, section);
    return section;
}

} // namespace files

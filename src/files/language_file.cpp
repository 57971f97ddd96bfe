// The language file: one section per language, each a title block, 28 menu texts, 37 texts
// and optional entries.
#include "files/language_file.h"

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

// Reads lines and counts them, so that a fault can name its line.
class LineReader {
  public:
    explicit LineReader(platform::Stream& in) : in_(in) {}

    bool atEnd() const { return in_.eof(); }
    std::string next() {
        ++line_;
        return in_.readLine();
    }
    // The number of the line read last, from 1.
    int line() const { return line_; }

  private:
    platform::Stream& in_;
    int line_ = 0;
};

// Moves past the header of section index; false when the file has fewer sections.
bool skipToSection(LineReader& in, int index) {
    int left = index;
    while (!in.atEnd()) {
        if (isLanguageHeader(in.next())) {
            if (left == 0) {
                return true;
            }
            --left;
        }
    }
    return false;
}

// Absent when the section ends, at the next header or at the end of the file, before its
// "." line.
std::optional<std::vector<std::string>> readTitleBlock(LineReader& in) {
    std::vector<std::string> lines;
    while (!in.atEnd()) {
        std::string line = in.next();
        if (isLanguageHeader(line)) {
            return std::nullopt;
        }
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

// The next line that is neither empty nor a comment; absent when the section ends first.
std::optional<std::string> readText(LineReader& in) {
    while (!in.atEnd()) {
        std::string line = in.next();
        if (isLanguageHeader(line)) {
            return std::nullopt;
        }
        const std::string trimmed = support::trimLeftChar(line, ' ');
        if (!line.empty() && (trimmed.empty() || trimmed[0] != kCommentMark)) {
            return line;
        }
    }
    return std::nullopt;
}

template <std::size_t N> bool readTexts(LineReader& in, std::array<std::string, N>& texts) {
    for (std::string& text : texts) {
        std::optional<std::string> read = readText(in);
        if (!read) {
            return false;
        }
        text = cut(std::move(*read));
    }
    return true;
}

// The optional entries up to the next section: known names fill their entry, the first time
// each; anything else is passed over.
void readOptionalEntries(LineReader& in, LanguageSection& section) {
    while (std::optional<std::string> line = readText(in)) {
        const auto equals = line->find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string name = support::trimChar(line->substr(0, equals), ' ');
        for (std::size_t i = 0; i < kOptionalEntryNames.size(); ++i) {
            std::string& text = section.optionalTexts[i];
            if (name == kOptionalEntryNames[i] && text.empty()) {
                text = support::replaceAll(cut(line->substr(equals + 1)), "~n", "\n");
            }
        }
    }
}

std::optional<LanguageSection> readWholeSection(LineReader& in, int index) {
    if (!skipToSection(in, index)) {
        return std::nullopt;
    }
    auto titleLines = readTitleBlock(in);
    if (!titleLines) {
        return std::nullopt;
    }
    LanguageSection section;
    section.titleLines = std::move(*titleLines);
    if (!readTexts(in, section.menuTexts) || !readTexts(in, section.texts)) {
        return std::nullopt;
    }
    for (const int entry : kTextsWithLineBreaks) {
        section.texts[entry] = support::replaceAll(section.texts[entry], "~n", "\n");
    }
    readOptionalEntries(in, section);
    return section;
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

std::optional<LanguageSection> readLanguageSection(platform::Stream& in, int index, int* endLine) {
    LineReader lines(in);
    std::optional<LanguageSection> section = readWholeSection(lines, index);
    if (!section && endLine != nullptr) {
        *endLine = lines.line();
    }
    return section;
}

} // namespace files

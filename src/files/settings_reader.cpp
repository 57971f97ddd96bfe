// Reads the settings file: "key=value" lines, ";" comments, integers with "%" and "$".
#include "files/settings_reader.h"

#include "support/stream_helpers.h"
#include "support/string_helpers.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace files {

namespace {

// Turns the text of the settings file into a Settings object. Each line is split at its first "=",
// its key is looked up in a table, and the table entry parses the value, checks its range and
// stores it. The two parsers never report an error: text without a number becomes 0, which then
// has to pass the range check like any other value. Lines act in file order on the same object, so
// later ones replace earlier ones, except for the block colour lines, which add up.
constexpr char kCommentMark = ';';

bool isWhiteSpace(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digit's value in base, or -1 when it is none.
int digitValue(char c, int base) {
    int value = -1;
    if (isDigit(c)) {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    // Letters are valued first and then held against the base: 'a' is 10 in base 16 but -1 in base
    // 10, and '2' is -1 in base 2.
    return value < base ? value : -1;
}

std::size_t skipWhiteSpace(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && isWhiteSpace(text[at])) {
        ++at;
    }
    return at;
}

// A leading sign at text[at]: moves past it and answers whether it was "-".
bool takeSign(const std::string& text, std::size_t& at) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        // The character is compared before the position moves on.
        return text[at++] == '-';
    }
    return false;
}

// Returns the position after the last digit, or at itself when no digit stands there; callers
// compare the two to see whether there were digits.
std::size_t skipDigits(const std::string& text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

// Changes only A to Z, whatever the locale; other bytes pass through.
std::string lowerAsciiLetters(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

using Apply = std::function<void(Settings&, const std::string&)>;

// The key is a view, so it must point at text that outlives the table, as the string literals do.
struct SettingKey {
    std::string_view key;
    Apply apply;
};

// The values a setting may take; one outside them gives the setting its default, since
// the file is edited by hand and a slip must not stop the game (two billion stars would).
template <typename T> struct Range {
    T low;
    T high;
    // Both ends belong to the range.
    bool holds(T value) const { return value >= low && value <= high; }
};

// Each pass reads every block image at start-up; further lines change nothing.
constexpr int kMaxBlockColorPasses = 100;

constexpr Range<int> kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

// Builds the action for one int field. A refused value gives the default of a fresh Settings, not
// the value held before: "stars=500" followed by "stars=20000" ends at 400, although readSettings
// began with 0.
Apply intInto(int Settings::*field, Range<int> range) {
    return [field, range](Settings& s, const std::string& v) {
        const int value = parseSettingInt(v);
        s.*field = range.holds(value) ? value : Settings{}.*field;
    };
}

// The same rule for floats: a star max speed of 200 gives 1.0.
Apply floatInto(float Settings::*field, Range<float> range) {
    return [field, range](Settings& s, const std::string& v) {
        const float value = parseSettingFloat(v);
        s.*field = range.holds(value) ? value : Settings{}.*field;
    };
}

// Separate from intInto because the field lies in the nested play settings, which have their own
// defaults.
Apply playIntInto(int game::PlaySettings::*field, Range<int> range) {
    return [field, range](Settings& s, const std::string& v) {
        const int value = parseSettingInt(v);
        s.play.*field = range.holds(value) ? value : game::PlaySettings{}.*field;
    };
}

const std::vector<SettingKey>& settingKeys() {
    // Built on the first call and kept. Keys must be in lower case here, since applySettingLine
    // lowers the file's key and then compares exactly.
    static const std::vector<SettingKey> keys{
        {"stars", intInto(&Settings::stars, {0, 10000})},
        {"star min speed", floatInto(&Settings::starMinSpeed, {0.0f, 100.0f})},
        {"star max speed", floatInto(&Settings::starMaxSpeed, {0.0f, 100.0f})},
        {"lives", playIntInto(&game::PlaySettings::lives, {0, 1000})},
        {"wormhole possibility",
         playIntInto(&game::PlaySettings::wormholePossibility, {0, 1000000})},
        {"wormhole stay", playIntInto(&game::PlaySettings::wormholeStay, {0, 3600})},
        // 0 or below gives no extra lives: every value has a meaning.
        {"1 live up every", playIntInto(&game::PlaySettings::lifeUpEvery, kAnyInt)},
        {"volume",
         [](Settings& s, const std::string& v) {
             // "80" is out of range and leaves the volume empty, but text without a number parses
             // to 0 and silences the channels.
             const float volume = parseSettingFloat(v);
             s.volume =
                 Range<float>{0.0f, 1.0f}.holds(volume) ? std::optional(volume) : Settings{}.volume;
         }},
        {"delay", intInto(&Settings::repeatDelay, {1, 10000})},
        {"rate", intInto(&Settings::repeatRate, {1, 10000})},
        {"moon", intInto(&Settings::moon, kAnyInt)},
        // Read as an integer, kept as a float: "12.5" gives 12.
        {"score per second",
         [](Settings& s, const std::string& v) {
             const int value = parseSettingInt(v);
             // Whole numbers up to 100000 fit a float exactly.
             s.play.scorePerSecond = Range<int>{0, 100000}.holds(value)
                                         ? static_cast<float>(value)
                                         : game::PlaySettings{}.scorePerSecond;
         }},
        {"score per block", playIntInto(&game::PlaySettings::scorePerBlock, {0, 100000})},
        {"level list length", intInto(&Settings::levelListLength, {1, 100})},
        {"use block colors",
         [](Settings& s, const std::string& v) {
             // Counts lines instead of storing the value; a line with 0 takes nothing back.
             if (parseSettingInt(v) != 0 && s.blockColorPasses < kMaxBlockColorPasses) {
                 ++s.blockColorPasses;
             }
         }},
    };
    return keys;
}

} // namespace

int parseSettingInt(const std::string& text) {
    std::size_t at = skipWhiteSpace(text);
    // The sign comes before the base mark: "-$1F" gives -31, while "$-1F" stops at the "-" and
    // gives 0.
    const bool negative = takeSign(text, at);
    int base = 10;
    if (at < text.size() && text[at] == '%') {
        base = 2;
        ++at;
    } else if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    }
    // Wraps like the 32-bit int it ends up in.
    std::uint32_t value = 0;
    for (; at < text.size(); ++at) {
        const int digit = digitValue(text[at], base);
        if (digit < 0) {
            break;
        }
        // Unsigned arithmetic makes overflow well defined: 4294967297 comes out as 1.
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    // Negating while still unsigned lets "-2147483648" through without signed overflow.
    return static_cast<int>(negative ? 0u - value : value);
}

// Finds the extent of the number by hand, then leaves the conversion to from_chars. The sign is
// taken off first because from_chars does not accept a leading "+".
float parseSettingFloat(const std::string& text) {
    std::size_t at = skipWhiteSpace(text);
    const bool negative = takeSign(text, at);
    const std::size_t first = at;
    std::size_t end = skipDigits(text, at);
    bool hasDigits = end > first;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        // Digits on one side of the point are enough: "5." and ".5" are numbers, "." alone is not.
        hasDigits = hasDigits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!hasDigits) {
        return 0.0f;
    }
    // An exponent counts only with at least one digit.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        // Only moves past the sign; from_chars reads it again as part of the exponent. For "1e+"
        // the end stays before the "e", giving 1.
        takeSign(text, exponent);
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // from_chars ignores the locale, which the window toolkit may have changed.
    double value = 0.0;
    const auto result = std::from_chars(text.data() + first, text.data() + end, value);
    // A number beyond the range of double, such as "1e999", ends up here and counts as 0.
    if (result.ec != std::errc()) {
        return 0.0f;
    }
    return static_cast<float>(negative ? -value : value);
}

void applySettingLine(const std::string& line, Settings& settings) {
    // Only the first "=" splits, so further ones belong to the value.
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) {
        return;
    }
    // Trailing spaces stay: "stars =" is not the key "stars".
    const std::string key = lowerAsciiLetters(support::trimLeftChar(line.substr(0, equals), ' '));
    const std::string value = support::trimLeftChar(line.substr(equals + 1), ' ');
    for (const SettingKey& known : settingKeys()) {
        if (known.key == key) {
            known.apply(settings, value);
            return;
        }
    }
}

void readSettings(platform::Stream& in, Settings& settings) {
    // Must come before the first line is applied, or it would wipe out the file's own star count.
    settings.stars = 0;
    while (!in.eof()) {
        applySettingLine(support::readTextLine(in, kCommentMark), settings);
    }
}

bool readSettingsFile(const std::string& path, Settings& settings) {
    auto stream = platform::FileStream::open(path, platform::FileStream::Mode::Read);
    // Returns before readSettings can set the stars to 0.
    if (!stream) {
        return false;
    }
    readSettings(*stream, settings);
    return true;
}

} // namespace files

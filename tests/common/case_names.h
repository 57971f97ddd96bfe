// Readable names for parameterised cases, in the test list and in CTest.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace test_names {

// The word for a character that cannot stand in a test name.
inline std::string spelling(char c) {
    static constexpr std::pair<char, const char*> kWords[] = {
        {' ', "Space"},   {'\t', "Tab"},  {'\n', "NewLine"},   {'+', "Plus"},
        {'-', "Minus"},   {'.', "Point"}, {',', "Comma"},      {'$', "Dollar"},
        {'%', "Percent"}, {'~', "Tilde"}, {'\\', "Backslash"}, {'/', "Slash"}};
    for (const auto& [character, word] : kWords) {
        if (c == character) {
            return word;
        }
    }
    std::string word = "Char";
    word += std::to_string(static_cast<unsigned char>(c));
    return word;
}

// A test name from any text: letters and digits kept with each word capitalised, every other
// character spelt out, so different texts keep different names ("-$10" -> "MinusDollar10").
inline std::string identifier(const std::string& text) {
    if (text.empty()) {
        return "Empty";
    }
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) != 0 && u < 128) {
            name += wordStart ? static_cast<char>(std::toupper(u)) : c;
            wordStart = false;
            continue;
        }
        wordStart = true;
        name += spelling(c);
    }
    return name;
}

// A number as a name: "-1.5" -> "Minus1Point5", infinity -> "Inf".
template <typename Number>
requires std::is_arithmetic_v<Number> std::string identifier(Number value) {
    std::ostringstream text;
    text << value;
    return identifier(text.str());
}

} // namespace test_names

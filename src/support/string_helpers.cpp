// Small string tools that work on single characters or substrings of Latin-1 text.
#include "support/string_helpers.h"

#include <algorithm>

namespace support {

namespace {

// Whether s continues with t at position i, reading spaces past its end.
bool continuesWith(const std::string& s, std::size_t i, const std::string& t) {
    for (std::size_t k = 0; k < t.size(); ++k) {
        const char c = i + k < s.size() ? s[i + k] : ' ';
        if (c != t[k]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string cutAtFirst(const std::string& s, const std::string& t) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (continuesWith(s, i, t)) {
            return s.substr(0, i);
        }
    }
    return s;
}

std::string trimLeftChar(const std::string& s, char c) {
    const std::size_t first = s.find_first_not_of(c);
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string trimRightChar(const std::string& s, char c) {
    const std::size_t last = s.find_last_not_of(c);
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::string trimChar(const std::string& s, char c) {
    return trimRightChar(trimLeftChar(s, c), c);
}

std::string replaceChar(const std::string& s, char from, char to) {
    std::string result = s;
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

std::string replaceAll(const std::string& s, const std::string& t, const std::string& r) {
    const std::size_t m = t.size();
    if (m == 0 || s.size() < m) {
        return s;
    }
    std::string result = s;
    // The position keeps counting down while the string changes length behind it.
    for (std::size_t i = s.size() - m + 1; i-- > 0;) {
        if (i + m <= result.size() && result.compare(i, m, t) == 0) {
            result.replace(i, m, r);
        }
    }
    return result;
}

std::string repeatString(const std::string& p, int count) {
    if (count <= 0) {
        return std::string();
    }
    // Double while that still stays below the wanted count, then top up from the front.
    std::string copies = p;
    long long have = 1;
    while (have * 2 < count) {
        copies += copies;
        have *= 2;
    }
    copies += copies.substr(0, static_cast<std::size_t>(count - have) * p.size());
    return copies;
}

std::string padLeft(const std::string& s, const std::string& pad, int width) {
    const int missing = width - static_cast<int>(s.size());
    return missing > 0 ? repeatString(pad, missing) + s : s;
}

} // namespace support

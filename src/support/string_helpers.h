// Small string tools that work on single characters or substrings of Latin-1 text.
#pragma once

#include <string>

namespace support {

// The part of s before the first place where s continues with t; s when there is none.
// Characters beyond the end of s count as spaces, so "a b" cut at " x" keeps "a b".
std::string cutAtFirst(const std::string& s, const std::string& t);
std::string trimLeftChar(const std::string& s, char c);
std::string trimRightChar(const std::string& s, char c);
std::string trimChar(const std::string& s, char c);
std::string replaceChar(const std::string& s, char from, char to);
// Replaces t by r scanning from the right over the changed string, so a replacement
// can complete a new occurrence to its left; s itself when t is empty.
std::string replaceAll(const std::string& s, const std::string& t, const std::string& r);
// s preceded by copies of the one-character pad so that it is width long.
std::string padLeft(const std::string& s, const std::string& pad, int width);
// count copies of the one-character string p.
std::string repeatString(const std::string& p, int count);

} // namespace support

// Reads the settings file: "key=value" lines, ";" comments, integers with "%" and "$".
#pragma once

#include "files/settings.h"

#include "platform/stream.h"

#include <string>

namespace files {

// Leading white space, an optional sign, then "%" and binary digits, "$" and hex digits,
// or decimal digits, up to the first character that does not fit; no digits give 0.
int parseSettingInt(const std::string& text);
// A decimal number with optional sign, fraction and exponent, up to the first character
// that does not fit; no number gives 0.
float parseSettingFloat(const std::string& text);

// One "key=value" line: the key lower-cased (A-Z only) without leading spaces, the value
// without leading spaces. Lines without "=" and unknown keys change nothing; a value outside
// the key's range (the settings template names them) gives the key its default.
void applySettingLine(const std::string& line, Settings& settings);
// Every line of the stream in order, so for plain values the last line wins. A stream
// without a "stars" line leaves no stars.
void readSettings(platform::Stream& in, Settings& settings);
// A missing file leaves every value as it is, the 400 stars included.
bool readSettingsFile(const std::string& path, Settings& settings);

} // namespace files

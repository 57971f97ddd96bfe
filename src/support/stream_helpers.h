// Var-ints, counted strings and comment-skipping text lines on the platform's byte streams.
#pragma once

#include "platform/stream.h"

#include <string>

namespace support {

// v taken as unsigned, 7 bits per byte, lowest group first, bit 7 set when more follow.
void writeVarInt(platform::Stream& stream, int value);
// Reads at most 5 bytes, so a damaged file cannot make it run on.
int readVarInt(platform::Stream& stream);
// The length as a var-int, then one byte per character.
void writeCountedString(platform::Stream& stream, const std::string& s);
// A count larger than what is left of the stream gives just the bytes that are left.
std::string readCountedString(platform::Stream& stream);
// The next line that is not empty and does not start with comment (after leading spaces);
// empty at the end of the stream.
std::string readTextLine(platform::Stream& stream, char comment);

} // namespace support

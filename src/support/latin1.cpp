// Our strings are Latin-1 bytes; source literals are UTF-8.
#include "support/latin1.h"

namespace support {

// Converts text between UTF-8 and Latin-1, one character at a time, with no state kept between
// calls. Decoding folds each sequence into a single byte; encoding writes one or two bytes per
// character.
std::string latin1FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = 1;
        unsigned code = lead;
        if (lead >= 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            code = lead & 0x1F;
        }
        // Each following byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233. The size test
        // keeps a sequence cut off at the end from reading past it.
        for (int k = 1; k < length && i + k < utf8.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        out.push_back(code <= 255 ? static_cast<char>(code) : '?');
    }
    return out;
}

std::string utf8FromLatin1(std::string_view latin1) {
    std::string out;
    out.reserve(latin1.size());
    for (const char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            out.push_back(c);
        } else {
            // 233 becomes C3 A9 again.
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

} // namespace support

// Our strings are Latin-1 bytes; source literals are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace support {

// Characters above 255 become "?", since no file of ours could store them.
std::string latin1FromUtf8(std::string_view utf8);
std::string utf8FromLatin1(std::string_view latin1);

} // namespace support

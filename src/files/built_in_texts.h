// The program's own texts for the optional entries of the language file.
#pragma once

#include "files/language_file.h"

#include <array>
#include <string>

namespace files {

// Every entry but the key bindings item, which keeps the menu's own text.
void fillBuiltInTexts(std::array<std::string, kOptionalEntryCount>& texts);

} // namespace files

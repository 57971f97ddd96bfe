// The user's language setting, as the system's locale variables give it.
#pragma once

#include <string>

namespace platform {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, such as "de_DE.UTF-8";
// empty when none is.
std::string userLocale();

} // namespace platform

// The user's language setting, as the system's locale variables give it.
#include "platform/user_locale.h"

#include <array>
#include <cstdlib>

namespace platform {

std::string userLocale() {
    // The order in which the C library itself looks for the language of messages.
    for (const char* name : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return std::string();
}

} // namespace platform

/*
 * Fills an Identity from the running system: uname gives the system name and the locale variables
 * the language, with the defaults kept where these yield nothing.
 */
#include "platform/core/Identity.hpp"

#include <clocale>
#include <cstdlib>
#include <sys/utsname.h>

namespace platform {

Identity Identity::desktop() {
    Identity identity;
    utsname names{};
    if (uname(&names) == 0) {
        identity.osName = std::string(names.sysname) + " " + names.release + " " + names.machine;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            // "de_DE.UTF-8" gives "de".
            identity.systemLanguage = std::string(value).substr(0, 2);
            break;
        }
    }
    return identity;
}

}  // namespace platform

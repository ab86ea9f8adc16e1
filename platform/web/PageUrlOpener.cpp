/*
 * Opens a tab through a small inline script once isWebAddress has accepted the address.
 */
#include "platform/web/PageUrlOpener.hpp"

#include <emscripten.h>

#include "platform/files/InstallPaths.hpp"

// A blocked window.open gives null, so that is checked before opener is cleared.
EM_JS(int, hulvenor_open_tab, (const char* url), {
    const opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;
    opened.opener = null;
    return 1;
});

namespace platform {

bool PageUrlOpener::open(const std::string& url) { return isWebAddress(url) && hulvenor_open_tab(url.c_str()) != 0; }

}  // namespace platform

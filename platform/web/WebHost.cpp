#include <emscripten.h>

#include "platform/extensions/Extensions.hpp"
#include "platform/host/Host.hpp"
#include "platform/web/FetchHttpClient.hpp"
#include "platform/web/PageUrlOpener.hpp"
#include "platform/web/WebPageBridge.hpp"
#include "platform/web/WebPortalApi.hpp"
#include "platform/web/WebText.hpp"

// The address the game's own script was loaded from (which tells the editions apart).
EM_JS(char*, hulvenor_build_url, (), {
    const here = typeof scriptDirectory === "string" && scriptDirectory ? scriptDirectory : location.href;
    return allocateUTF8(new URL("hulvenor.js", here).href);
});

EM_JS(char*, hulvenor_browser_language, (), { return allocateUTF8(String(navigator.language || "en")); });

EM_JS(char*, hulvenor_browser_name, (), { return allocateUTF8(String(navigator.userAgent || "browser")); });

// The store folder lives in the browser's IndexedDB; the page script copies it there,
// one change set at a time.
EM_JS(void, hulvenor_persist_stores, (), {
    if (Module.hulvenorPersist) Module.hulvenorPersist();
});

namespace platform {

Identity hostIdentity() {
    Identity identity;
    identity.playerType = "PlugIn";
    identity.versionText = "WEB 1,0,0,0";
    identity.osName = takeText(hulvenor_browser_name());
    identity.buildUrl = takeText(hulvenor_build_url());
    identity.systemLanguage = takeText(hulvenor_browser_language()).substr(0, 2);
    return identity;
}

std::unique_ptr<HttpClient> makeHostHttpClient(Runtime& runtime, HttpLimits limits) {
    return std::make_unique<FetchHttpClient>(runtime, limits);
}

std::unique_ptr<UrlOpener> makeHostUrlOpener() { return std::make_unique<PageUrlOpener>(); }

void persistFolder(const std::filesystem::path&) { hulvenor_persist_stores(); }

void registerHostExtensions() {
    Extensions::instance().add(PageBridge::NAME, std::make_shared<WebPageBridge>());
    Extensions::instance().add(PortalApi::NAME, std::make_shared<WebPortalApi>());
}

}  // namespace platform

#pragma once
#include <filesystem>
#include <memory>

#include "platform/core/Identity.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpLimits.hpp"
#include "platform/net/UrlOpener.hpp"

namespace platform {

class Runtime;

// What the host the game runs on decides, chosen by the build (platform/desktop/ or
// platform/web/): everything above the platform layer is the same on both.

// What the runtime reports about itself and the device.
Identity hostIdentity();
// The host's way to the web and to open an address.
std::unique_ptr<HttpClient> makeHostHttpClient(Runtime& runtime, HttpLimits limits = HttpLimits{});
std::unique_ptr<UrlOpener> makeHostUrlOpener();
// Makes the last changes in a store folder durable (a renamed file's entry included).
void persistFolder(const std::filesystem::path& folder);
// Registers the host's own outside services (the web page's bridge and the portal's API
// in a browser; none on the desktop).
void registerHostExtensions();

}  // namespace platform

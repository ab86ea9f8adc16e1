/*
 * Decides whether a redirect may be followed by parsing both addresses with curl's own URL parser
 * and comparing scheme and host. Whatever cannot be parsed or is not plainly allowed gives false.
 */
#include "platform/desktop/RedirectCheck.hpp"

#include <curl/curl.h>

#include <cctype>
#include <optional>

namespace platform {

namespace {

struct SchemeAndHost {
    std::string scheme;
    std::string host;
};

std::string lowerCase(std::string text) {
    // The cast matters: tolower is undefined for negative values, which a plain char above 0x7F
    // may have.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The scheme and host as curl reads them, so the check sees the host curl would connect to.
std::optional<SchemeAndHost> schemeAndHost(const std::string& address) {
    CURLU* url = curl_url();
    if (url == nullptr) return std::nullopt;
    std::optional<SchemeAndHost> parts;
    char* scheme = nullptr;
    char* host = nullptr;
    // The flag lets curl parse schemes it cannot fetch; isWebScheme rules those out later. No base
    // address is set, so a relative address fails here and `to` must already be absolute.
    if (curl_url_set(url, CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        curl_url_get(url, CURLUPART_HOST, &host, 0) == CURLUE_OK) {
        parts = SchemeAndHost{lowerCase(scheme), lowerCase(host)};
    }
    // The parts were copied above, and curl_free accepts null, so this also serves a parse that
    // stopped halfway.
    curl_free(scheme);
    curl_free(host);
    curl_url_cleanup(url);
    return parts;
}

bool isWebScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

}  // namespace

bool mayFollowRedirect(const std::string& from, const std::string& to, RedirectRule rule) {
    if (rule == RedirectRule::None) return false;
    const auto origin = schemeAndHost(from);
    const auto target = schemeAndHost(to);
    if (!origin || !target || !isWebScheme(origin->scheme) || !isWebScheme(target->scheme)) return false;
    if (origin->scheme == "https" && target->scheme != "https") return false;
    // Host names are compared whole, so a subdomain counts as another host.
    return !origin->host.empty() && origin->host == target->host;
}

}  // namespace platform

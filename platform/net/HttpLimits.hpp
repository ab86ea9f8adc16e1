#pragma once
#include <cstddef>

namespace platform {

// Where a redirect may lead. SameHost: to the host asked, at most HttpLimits::maxRedirects
// times, from http to https but never back; None: nowhere, for a run that may reach only
// the addresses it was given. A redirect the rule refuses is a failed request.
enum class RedirectRule { SameHost, None };

// The limits every HTTP client keeps: how long connecting and the whole exchange may take,
// the largest body that still counts as an answer, and which redirects are followed.
struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t maxBodyBytes = 64u << 20;
    RedirectRule redirects = RedirectRule::SameHost;
    int maxRedirects = 5;
};

}  // namespace platform

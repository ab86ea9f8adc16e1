#pragma once
#include <cstddef>

namespace platform {

// The limits every HTTP client keeps: how long connecting and the whole exchange may take,
// and the largest body that still counts as an answer.
struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t maxBodyBytes = 64u << 20;
};

}  // namespace platform

#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Fetches web addresses. The answer (the body of a 2xx response, or nothing for every
// other outcome) always comes through the task queue, never inside get().
class HttpClient {
public:
    using Callback = std::function<void(std::optional<std::string> body)>;
    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, Callback done) = 0;
};

}  // namespace platform

#pragma once
#include <map>
#include <memory>

#include "platform/net/HttpClient.hpp"

namespace platform {

class Runtime;

struct HttpLimits {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    std::size_t maxBodyBytes = 64u << 20;
};

// HTTP(S) through libcurl's multi interface, polled once per pass of the loop. Only http
// and https are fetched, certificates are checked, connect and total time-outs apply, and
// only a 2xx status is an answer; every other outcome calls back with nothing. Callbacks
// come through the task queue, never inside get(), and none comes once the client is gone.
class CurlHttpClient final : public HttpClient {
public:
    struct Transfer;

    explicit CurlHttpClient(Runtime& runtime, HttpLimits limits = HttpLimits{});
    ~CurlHttpClient() override;

    void get(const std::string& url, Callback done) override;
    void poll();
    std::size_t running() const { return _transfers.size(); }

private:
    void finish(void* easy, bool ok);
    void deliver(Callback done, std::optional<std::string> body);

    Runtime& _runtime;
    HttpLimits _limits;
    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform

#pragma once
#include <map>
#include <memory>

#include "platform/net/AnswerDelivery.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpLimits.hpp"

namespace platform {

class Runtime;

// HTTP(S) through libcurl's multi interface, polled once per pass of the loop. Only http
// and https are fetched, certificates are checked, connect and total time-outs apply (a
// request may set its own total), and an answer over the size limit counts as none.
// Redirects are followed here, not by curl, so a Location the limits' rule refuses is
// never contacted: the request fails instead.
// Callbacks come through the task queue, never inside get() or send(), and none comes
// once the client is gone.
class CurlHttpClient final : public HttpClient {
public:
    struct Transfer;

    explicit CurlHttpClient(Runtime& runtime, HttpLimits limits = HttpLimits{});
    ~CurlHttpClient() override;

    void get(const std::string& url, Callback done) override;
    void send(HttpRequest request, ResponseCallback done) override;
    void poll();
    std::size_t running() const { return _transfers.size(); }

private:
    void finish(void* easy, bool transferred);
    // Sends the transfer on to `location`; false when the rule or the count refuses it.
    bool follow(Transfer& transfer, long status, const std::string& location);

    Runtime& _runtime;
    HttpLimits _limits;
    void* _multi = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> _transfers;
    AnswerDelivery _answers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);  // for the poller
};

}  // namespace platform

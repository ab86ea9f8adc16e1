#pragma once
#include <map>
#include <memory>

#include "platform/net/AnswerDelivery.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpLimits.hpp"

namespace platform {

class Runtime;

// HTTP(S) through the browser's fetch, with the desktop client's rules: only http and
// https addresses, the same total time-out (a request may set its own; the browser has
// no separate connect limit), only a 2xx answer with a body under the size limit counts.
// The browser follows redirects by its own origin rules: its fetch here has no redirect
// mode, so the limits' redirect rule is not applied. Outcomes come through
// the task queue, never inside get() or send(), and none comes once the client is gone.
class FetchHttpClient final : public HttpClient {
public:
    struct Transfer;

    explicit FetchHttpClient(Runtime& runtime, HttpLimits limits = HttpLimits{});
    ~FetchHttpClient() override;

    void get(const std::string& url, Callback done) override;
    void send(HttpRequest request, ResponseCallback done) override;

    // Called by the browser when a transfer ends, with its status (0: no answer).
    void finish(Transfer& transfer, long status, std::string body);

private:

    HttpLimits _limits;
    std::map<Transfer*, std::unique_ptr<Transfer>> _transfers;
    AnswerDelivery _answers;
};

}  // namespace platform

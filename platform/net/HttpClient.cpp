/*
 * Supplies the default send(), which ignores the request and posts a status 0 response, and an
 * adapter that lets a body-only callback receive full responses.
 */
#include "platform/net/HttpClient.hpp"

#include "platform/loop/Runtime.hpp"

namespace platform {

void HttpClient::send(HttpRequest, ResponseCallback done) {
    if (done) Runtime::instance().tasks().post([done = std::move(done)] { done(HttpResponse{}); });
}

HttpClient::ResponseCallback HttpClient::bodyOf(Callback done) {
    // An empty callback stays empty, so a later test for one still works.
    if (!done) return {};
    return [done = std::move(done)](HttpResponse response) {
        done(response.succeeded() ? std::optional<std::string>(std::move(response.body)) : std::nullopt);
    };
}

}  // namespace platform

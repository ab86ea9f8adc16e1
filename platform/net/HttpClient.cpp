#include "platform/net/HttpClient.hpp"

#include "platform/loop/Runtime.hpp"

namespace platform {

void HttpClient::send(HttpRequest, ResponseCallback done) {
    if (done) Runtime::instance().tasks().post([done = std::move(done)] { done(HttpResponse{}); });
}

}  // namespace platform

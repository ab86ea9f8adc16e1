#pragma once
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent with `contentType` when not empty; a POST without one is sent with no body.
    std::string body;
    std::string contentType;
    // How long the whole exchange may take; zero means the client's own limit.
    std::chrono::milliseconds timeout{0};
};

struct HttpResponse {
    // The server's status; 0 when no answer came (refused, unreachable, timed out, too
    // large, not a web address, a redirect the client does not follow).
    long status = 0;
    std::string body;
    bool succeeded() const { return status >= 200 && status < 300; }
};

// Talks to web addresses. Every outcome comes through the task queue, never inside the
// call that started the request.
class HttpClient {
public:
    using Callback = std::function<void(std::optional<std::string> body)>;
    using ResponseCallback = std::function<void(HttpResponse response)>;
    virtual ~HttpClient() = default;

    // Fetches a page: the body of a 2xx answer, nothing for every other outcome.
    virtual void get(const std::string& url, Callback done) = 0;
    // Any request, answered with its status. Clients that only fetch pages (stand-ins
    // of tests) answer it with no answer.
    virtual void send(HttpRequest request, ResponseCallback done);

protected:
    // A page fetch as a request: the body of a 2xx answer, nothing for any other.
    static ResponseCallback bodyOf(Callback done);
};

}  // namespace platform

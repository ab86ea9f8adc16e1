/*
 * Runs an HTTP server on a thread of its own, bound to the loopback interface, and answers from
 * routes the test sets. A request first passes the pre-routing handler, which counts it, and a GET
 * or POST then goes to `Impl::answer`, which records it and finds its route. The test's thread and
 * the server's threads share this state under one mutex. `RefusingPort` is the opposite case: an
 * address where nothing listens.
 */
#include "tests/support/LoopbackServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace test {

namespace {
constexpr const char* kLoopback = "127.0.0.1";
}  // namespace


struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    // `port` and `started` are written only while the constructor runs, so they are read without
    // the lock.
    int port = -1;
    bool started = false;

    // Guards everything below it, from `stopping` to `received`.
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::map<std::string, Route> routes;
    std::map<std::string, std::size_t> hits;
    std::size_t requests = 0;
    std::vector<Received> received;

    // The request is recorded before its route is looked up, so one answered with 404 also appears
    // in `hits` and `received`.
    void answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        ++hits[request.path];
        received.push_back({request.method, request.target, request.path, request.get_header_value("Content-Type"),
                            request.body, {request.params.begin(), request.params.end()}});
        auto found = routes.find(request.path);
        if (found == routes.end()) {
            response.status = 404;
            return;
        }
        // Copied, because the wait below releases the mutex and the test may replace the route
        // meanwhile.
        Route route = found->second;
        // Waits out the delay unless the server is being stopped; the predicate keeps a stray
        // wake-up from ending it early.
        if (route.delay.count() > 0) wake.wait_for(lock, route.delay, [this] { return stopping; });
        lock.unlock();
        response.status = route.status;
        if (!route.location.empty()) response.set_header("Location", route.location);
        if (!route.body.empty()) response.set_content(route.body, "text/plain");
    }
};

LoopbackServer::LoopbackServer() : _impl(std::make_unique<Impl>()) {
    // A client that gave up (a time-out, a destroyed client) has closed its end before
    // the held-back answer is written; that must not kill the test binary.
    std::signal(SIGPIPE, SIG_IGN);
    Impl& impl = *_impl;
    // One request per connection, so an idle client does not hold on to a server thread.
    impl.server.set_keep_alive_max_count(1);
    impl.server.set_read_timeout(2, 0);
    impl.server.set_write_timeout(2, 0);
    // Counted before routing, so requests of any method and target count, those of a
    // client that takes the server for its proxy included.
    impl.server.set_pre_routing_handler([&impl](const httplib::Request&, httplib::Response&) {
        std::lock_guard lock(impl.mutex);
        ++impl.requests;
        // Lets the normal routing go on. As only GET and POST have handlers, a PUT adds to
        // `requests` but not to `hits`.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    auto answer = [&impl](const httplib::Request& request, httplib::Response& response) {
        impl.answer(request, response);
    };
    impl.server.Get(".*", answer);
    impl.server.Post(".*", answer);
    // Binding before the thread starts means the port is known when the constructor returns. If it
    // fails, no thread is made and `running` is false.
    impl.port = impl.server.bind_to_any_port(kLoopback);
    if (impl.port <= 0) return;
    impl.thread = std::thread([&impl] { impl.server.listen_after_bind(); });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // Listening begins on the other thread, so this waits up to two seconds for it; a test that
    // connected sooner could find the server not yet accepting.
    while (!impl.server.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl.started = impl.server.is_running();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(_impl->mutex);
        // Set under the mutex, so a handler cannot check it, miss the change and then sleep
        // through the notification. Held-back answers are released before the join, which would
        // otherwise last as long as their delays.
        _impl->stopping = true;
    }
    _impl->wake.notify_all();
    // stop() may be called once, and only on a running server.
    if (_impl->started) _impl->server.stop();
    if (_impl->thread.joinable()) _impl->thread.join();
}


bool LoopbackServer::running() const { return _impl->started; }

void LoopbackServer::route(const std::string& path, Route answer) {
    std::lock_guard lock(_impl->mutex);
    // A later answer for the same path replaces the earlier one.
    _impl->routes[path] = std::move(answer);
}

int LoopbackServer::port() const { return _impl->port; }

std::size_t LoopbackServer::hits(const std::string& path) const {
    std::lock_guard lock(_impl->mutex);
    auto found = _impl->hits.find(path);
    return found == _impl->hits.end() ? 0 : found->second;
}

std::size_t LoopbackServer::requests() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->requests;
}

// Returns a copy, so the test can go through it while the server keeps recording.
std::vector<LoopbackServer::Received> LoopbackServer::received() const {
    std::lock_guard lock(_impl->mutex);
    return _impl->received;
}

// `path` is appended as it is, so it has to bring its own leading slash.
std::string LoopbackServer::url(const std::string& path) const {
    return "http://" + std::string(kLoopback) + ":" + std::to_string(port()) + path;
}

// Binds a port without listening on it, so connections to it are refused, and holding the socket
// keeps others from taking the port.
RefusingPort::RefusingPort() {
    _socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (_socket < 0) return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 asks the system for a free one, which `getsockname` then reads back in network byte
    // order.
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        _port = ntohs(address.sin_port);
    }
}

// Closing gives the port back, so the refusal can be relied on only while this object lives.
RefusingPort::~RefusingPort() {
    if (_socket >= 0) ::close(_socket);
}

}  // namespace test

#pragma once
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

// A real HTTP server on 127.0.0.1 at a port the system picks, answering GET and POST on its
// own thread with the routes the test sets, and recording what each request carried.
// Unknown paths answer 404. A route may hold its answer
// back for a while to provoke time-outs; the wait ends early when the server stops, so
// the destructor never waits for a delay to run out. Every answer closes its connection.
class LoopbackServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::chrono::milliseconds delay{0};
        std::string location;  // sent as "Location" when not empty (redirects)
    };

    // One request as the server saw it.
    struct Received {
        std::string method;
        std::string target;  // as sent, escapes and query included
        std::string path;    // decoded, without the query
        std::string contentType;
        std::string body;
        std::multimap<std::string, std::string> fields;  // decoded query and form fields
    };

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool running() const;

    void route(const std::string& path, Route answer);
    int port() const;
    std::string url(const std::string& path) const;  // "http://127.0.0.1:<port><path>"

    // Requests that reached the handler of `path` so far.
    std::size_t hits(const std::string& path) const;
    // Every request that reached the server so far, whatever its method, target or route.
    std::size_t requests() const;
    // The GET and POST requests answered so far, in order of arrival.
    std::vector<Received> received() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// A loopback port that is bound but never listens, so a connection to it is refused at
// once, and no other test can take it while this lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return _port; }

private:
    int _socket = -1;
    int _port = 0;
};

}  // namespace test

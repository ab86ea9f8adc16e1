#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class FacebookExtension;

// One Graph request: its path, what to do with the response text or the error text, and
// whether it still matters when its turn comes (a superseded friends page does not).
struct FacebookGraphQuery {
    std::string path;
    std::function<void(const std::string& response)> onResponse;
    std::function<void(const std::string& error)> onError;
    std::function<bool()> wanted = [] { return true; };
    bool afterFreshLogin = false;
};

// The Graph requests of the mobile connection, one in flight at a time, the others waiting
// oldest first: the extension's answers carry no request identity, so only the listeners
// of the request in flight are registered. Every request ends in exactly one of its two
// handlers, except one the extension never answers, which holds the queue. An auth error
// (code 190 or -1, as a number or a text) asks for one fresh login and then sends the
// request again; a second auth error, or a failed login, goes to the error handler.
class FacebookGraphQueue {
public:
    // Logs the player in afresh and reports whether that worked.
    using FreshLogin = std::function<void(std::function<void(bool loggedIn)> done)>;

    explicit FacebookGraphQueue(FreshLogin freshLogin);
    ~FacebookGraphQueue();
    FacebookGraphQueue(const FacebookGraphQueue&) = delete;
    FacebookGraphQueue& operator=(const FacebookGraphQueue&) = delete;

    // Requests go out through this extension; without one they are dropped.
    void setExtension(std::shared_ptr<FacebookExtension> extension) { _extension = std::move(extension); }
    void request(FacebookGraphQuery query);

    bool graphRequestFlag() const { return _graphRequestFlag; }
    std::size_t waiting() const { return _graphRequestQueries.size(); }

    static bool isAuthError(const std::string& errorText);

private:
    void send(FacebookGraphQuery query);
    void answered(bool failed, const std::string& payload);
    void retryAfterLogin(FacebookGraphQuery query, const std::string& error);
    void goOn();

    FreshLogin _freshLogin;
    std::shared_ptr<FacebookExtension> _extension;
    bool _graphRequestFlag = false;
    std::uint64_t _sent = 0;
    FacebookGraphQuery _inFlight;
    std::deque<FacebookGraphQuery> _graphRequestQueries;
    platform::Subscription _onResponse;
    platform::Subscription _onError;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix

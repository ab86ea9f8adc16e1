/*
 * Runs Graph queries through one flag, one in-flight slot and a deque. request() sends at once or
 * queues; send() registers the listeners and calls the extension; answered() empties the slot,
 * settles the query and calls goOn(), which sends the oldest one waiting. A query refused for its
 * login leaves this cycle through retryAfterLogin() and re-enters by request(), behind those
 * already queued.
 */
#include "framework/extensions/FacebookGraphQueue.hpp"

#include <exception>

#include <nlohmann/json.hpp>

#include "framework/extensions/platform/FacebookExtension.hpp"

namespace ambrix {

namespace {

std::string payloadOf(const platform::Event& event) {
    return event.record().get<std::string>(FacebookExtension::PAYLOAD).value_or("");
}

bool isAuthCode(const nlohmann::json& code) {
    if (code.is_number()) return code == 190 || code == -1;
    if (code.is_string()) return code == "190" || code == "-1";
    return false;
}

}  // namespace

FacebookGraphQueue::FacebookGraphQueue(FreshLogin freshLogin) : _freshLogin(std::move(freshLogin)) {}
FacebookGraphQueue::~FacebookGraphQueue() = default;

bool FacebookGraphQueue::isAuthError(const std::string& errorText) {
    // With exceptions off, text that is not JSON parses to a discarded value, which is no object,
    // so a plain exception text counts as an ordinary error.
    nlohmann::json error = nlohmann::json::parse(errorText, nullptr, false);
    if (!error.is_object()) return false;
    auto inner = error.find("error");
    if (inner == error.end() || !inner->is_object()) return false;
    auto code = inner->find("code");
    return code != inner->end() && isAuthCode(*code);
}

void FacebookGraphQueue::request(FacebookGraphQuery query) {
    if (!_extension) return;
    if (_graphRequestFlag) {
        _graphRequestQueries.push_back(std::move(query));
        return;
    }
    send(std::move(query));
}

void FacebookGraphQueue::send(FacebookGraphQuery query) {
    if (!query.wanted()) return goOn();
    _graphRequestFlag = true;
    // An answer inside the call may already have sent the next query: _sent then went from 5 to 6
    // while this ticket is 5, so a late throw is not charged to query 6.
    const std::uint64_t ticket = ++_sent;
    _inFlight = std::move(query);
    // Listening before sending: an extension may answer inside the call.
    _onResponse = _extension->addEventListener(FacebookExtension::GRAPH_RESPONSE,
                                               [this](const platform::Event& event) { answered(false, payloadOf(event)); });
    _onError = _extension->addEventListener(FacebookExtension::GRAPH_ERROR,
                                            [this](const platform::Event& event) { answered(true, payloadOf(event)); });
    try {
        _extension->sendGraphRequest(_inFlight.path);
    } catch (const std::exception& error) {
        // Only when the throw was not for a request answered inside the call.
        if (_graphRequestFlag && _sent == ticket) answered(true, error.what());
    }
}

// The subscriptions are members, so these listeners die with the queue.
void FacebookGraphQueue::answered(bool failed, const std::string& payload) {
    // Dropped before the next send, or the old listeners would also hear the next query's answer.
    _onResponse = {};
    _onError = {};
    FacebookGraphQuery query = std::move(_inFlight);
    _inFlight = {};
    if (!failed) {
        // The flag is still up here, so a request made by the handler is queued and goes out
        // through goOn().
        if (query.wanted()) query.onResponse(payload);
    } else if (isAuthError(payload) && !query.afterFreshLogin) {
        retryAfterLogin(std::move(query), payload);
    } else if (query.wanted()) {
        query.onError(payload);
    }
    goOn();
}

// The queue goes on at once; the request waits for the login alone.
void FacebookGraphQueue::retryAfterLogin(FacebookGraphQuery query, const std::string& error) {
    auto shared = std::make_shared<FacebookGraphQuery>(std::move(query));
    std::weak_ptr<bool> alive = _alive;
    _freshLogin([this, alive, shared, error](bool loggedIn) {
        // The login may finish after the queue is gone; this test must come before any use of the
        // members.
        if (alive.expired()) return;
        if (!loggedIn) {
            if (shared->wanted()) shared->onError(error);
            return;
        }
        // Set before the query re-enters, so a second auth error reaches onError and cannot loop.
        shared->afterFreshLogin = true;
        request(std::move(*shared));
    });
}

void FacebookGraphQueue::goOn() {
    _graphRequestFlag = false;
    if (_graphRequestQueries.empty()) return;
    FacebookGraphQuery next = std::move(_graphRequestQueries.front());
    // Popped before sending, because send() can come straight back here when the query is unwanted
    // or answered at once.
    _graphRequestQueries.pop_front();
    send(std::move(next));
}

}  // namespace ambrix

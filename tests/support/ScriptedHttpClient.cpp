/*
 * Answers HTTP requests from a list of address prefixes and delivers the results through the
 * runtime's task queue. Fetches made with get() can be held back and released together, while
 * send() ignores the hold.
 */
#include "tests/support/ScriptedHttpClient.hpp"

#include <algorithm>
#include <memory>

#include "platform/loop/Runtime.hpp"

namespace test {

void ScriptedHttpClient::answer(const std::string& prefix, std::optional<std::string> body) {
    auto same = std::find_if(_script.begin(), _script.end(), [&](const auto& entry) { return entry.first == prefix; });
    if (same != _script.end()) {
        // Replacing keeps the entry's place in the list, which matters because scripted() lets the
        // last match win.
        same->second = std::move(body);
    } else {
        _script.emplace_back(prefix, std::move(body));
    }
}

void ScriptedHttpClient::get(const std::string& url, Callback done) {
    _requests.push_back(url);
    if (_holding) {
        _held.emplace_back(url, std::move(done));
        return;
    }
    respond(url, std::move(done));
}

void ScriptedHttpClient::release() {
    _holding = false;
    // Held fetches are answered in the order they were made. Their bodies are looked up only now,
    // so scripts added during the hold apply to them.
    auto held = std::move(_held);
    _held.clear();
    for (auto& [url, done] : held) respond(url, std::move(done));
}

void ScriptedHttpClient::send(platform::HttpRequest request, ResponseCallback done) {
    platform::HttpResponse response;
    // The address has to be read before the request is moved into the record on the next line.
    if (auto body = scripted(request.url)) response = {200, std::move(*body)};
    _sent.push_back(std::move(request));
    platform::Runtime::instance().tasks().post([done = std::move(done), response = std::move(response)] {
        if (done) done(response);
    });
}

std::optional<std::string> ScriptedHttpClient::scripted(const std::string& url) const {
    std::optional<std::string> body;
    for (const auto& [prefix, answer] : _script) {
        // No early exit: with "a/" scripted first and "a/b" second, "a/b/c" gets the second
        // answer, even if that answer is a failure.
        if (url.rfind(prefix, 0) == 0) body = answer;
    }
    return body;
}

void ScriptedHttpClient::respond(const std::string& url, Callback done) {
    // The body is fixed when the task is posted, so a later answer() does not change it.
    platform::Runtime::instance().tasks().post([done = std::move(done), body = scripted(url)] { done(body); });
}

ScriptedHttpClient& installScriptedHttp() {
    auto client = std::make_unique<ScriptedHttpClient>();
    // Taken before ownership passes to the runtime; the reference is valid only as long as the
    // runtime keeps this client.
    ScriptedHttpClient& handle = *client;
    platform::Runtime::instance().setHttp(std::move(client));
    return handle;
}

}  // namespace test

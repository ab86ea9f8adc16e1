#pragma once
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.hpp"

namespace test {

// An HTTP client that answers from a script, through the task queue as the real one does.
// An address matching no scripted prefix fails (no body; no answer to send()). While held,
// fetches wait until release(). Every request sent is recorded as it was given.
class ScriptedHttpClient final : public platform::HttpClient {
public:
    // Answers every address that starts with `prefix`; nothing means a failed request. A
    // later script for the same prefix replaces the earlier one.
    void answer(const std::string& prefix, std::optional<std::string> body);
    void hold() { _holding = true; }
    void release();

    void get(const std::string& url, Callback done) override;
    // A scripted body answers with status 200.
    void send(platform::HttpRequest request, ResponseCallback done) override;
    const std::vector<std::string>& requests() const { return _requests; }
    const std::vector<platform::HttpRequest>& sent() const { return _sent; }

private:
    void respond(const std::string& url, Callback done);
    std::optional<std::string> scripted(const std::string& url) const;

    std::vector<std::pair<std::string, std::optional<std::string>>> _script;
    std::vector<std::string> _requests;
    std::vector<platform::HttpRequest> _sent;
    std::vector<std::pair<std::string, Callback>> _held;
    bool _holding = false;
};

// Installs a scripted client into the runtime and hands it back.
ScriptedHttpClient& installScriptedHttp();

}  // namespace test

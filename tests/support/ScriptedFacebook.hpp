#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/extensions/platform/FacebookExtension.hpp"

namespace test {

// A Facebook extension that answers when the test says so. It records every call in
// order ("start app", "graph /path", "log in a,b", "log out", "event name", ...), keeps the
// login state itself, and counts how many Graph requests are unanswered at once (the
// connection must never have two). A step named in `failing` ("start", "version",
// "hash", "event", "invite", "share", "graph", "login state") throws instead.
class ScriptedFacebook final : public ambrix::FacebookExtension {
public:
    void start(const std::string& applicationId) override;
    void setGraphVersion(const std::string& version) override;
    void sendGraphRequest(const std::string& path) override;
    bool isLoggedIn() const override;
    std::string accessToken() const override { return loggedIn ? token : ""; }
    void logInWithReadPermissions(const std::vector<std::string>& permissions) override;
    void logOut() override;
    std::string keyHash() const override;
    void logEvent(const std::string& name) override;
    bool appInvite(const std::string& appLink, const std::string& previewImage, DialogHandler handler) override;
    bool shareLink(const ambrix::FacebookLinkContent& content, DialogHandler handler) override;

    // Answers the Graph request in flight.
    void respond(const std::string& response);
    void fail(const std::string& errorJson);
    // Ends the login under way: LOGIN_DONE logs the player in.
    void finishLogin(const char* outcome);

    // The Graph paths sent, in order.
    std::vector<std::string> graphPaths() const;
    std::size_t count(const std::string& call) const;

    bool loggedIn = false;
    std::string token = "token-1";
    std::string hash = "hash-1";
    bool dialogsOpen = true;
    std::vector<std::string> failing;
    std::vector<std::string> calls;
    std::vector<ambrix::FacebookLinkContent> shared;
    DialogHandler dialogHandler;  // the latest invite or share handler
    int unanswered = 0;
    int mostUnanswered = 0;

private:
    void throwIfFailing(const std::string& step) const;
    void answer(const char* type, const std::string& payload);
};

}  // namespace test

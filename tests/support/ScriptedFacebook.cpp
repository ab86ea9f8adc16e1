/*
 * Simulates the Facebook extension by logging calls and leaving replies to the test. Graph
 * requests raise a counter that respond() and fail() lower again, logins end through
 * finishLogin(), and dialogs leave their handler for the test to call. Most steps that can be made
 * to fail do so before they are logged.
 */
#include "tests/support/ScriptedFacebook.hpp"

#include <algorithm>
#include <stdexcept>

namespace test {

void ScriptedFacebook::throwIfFailing(const std::string& step) const {
    if (std::find(failing.begin(), failing.end(), step) != failing.end()) throw std::runtime_error(step + " failed");
}

void ScriptedFacebook::start(const std::string& applicationId) {
    throwIfFailing("start");
    calls.push_back("start " + applicationId);
}

void ScriptedFacebook::setGraphVersion(const std::string& version) {
    throwIfFailing("version");
    calls.push_back("version " + version);
}

void ScriptedFacebook::sendGraphRequest(const std::string& path) {
    calls.push_back("graph " + path);
    // Unlike the other steps, this one is logged before it can throw, so a failed request still
    // appears in graphPaths() but never counts as unanswered.
    throwIfFailing("graph");
    // Keeps the peak: two requests sent before any answer leave it at 2, even after both are
    // answered.
    mostUnanswered = std::max(mostUnanswered, ++unanswered);
}

bool ScriptedFacebook::isLoggedIn() const {
    throwIfFailing("login state");
    return loggedIn;
}

void ScriptedFacebook::logInWithReadPermissions(const std::vector<std::string>& permissions) {
    // Permissions "a" and "b" give "log in a,b". The login state stays as it was until
    // finishLogin().
    std::string call = "log in ";
    for (std::size_t i = 0; i < permissions.size(); ++i) call += (i > 0 ? "," : "") + permissions[i];
    calls.push_back(call);
}

void ScriptedFacebook::logOut() {
    calls.push_back("log out");
    loggedIn = false;
}

std::string ScriptedFacebook::keyHash() const {
    throwIfFailing("hash");
    return hash;
}

void ScriptedFacebook::logEvent(const std::string& name) {
    throwIfFailing("event");
    calls.push_back("event " + name);
}

bool ScriptedFacebook::appInvite(const std::string& appLink, const std::string& previewImage, DialogHandler handler) {
    throwIfFailing("invite");
    calls.push_back("invite " + appLink + " " + previewImage);
    // Invites and shares use the same slot, so a newer dialog replaces the handler of the one
    // before. It is stored even when dialogsOpen is false.
    dialogHandler = std::move(handler);
    return dialogsOpen;
}

bool ScriptedFacebook::shareLink(const ambrix::FacebookLinkContent& content, DialogHandler handler) {
    throwIfFailing("share");
    calls.push_back("share");
    shared.push_back(content);
    dialogHandler = std::move(handler);
    return dialogsOpen;
}

void ScriptedFacebook::answer(const char* type, const std::string& payload) {
    // Lowered before the event goes out, because a listener may send its next request from inside
    // it; lowering afterwards would count that one as a second request in flight.
    --unanswered;
    dispatchEventWith(type, false, platform::EventData{{PAYLOAD, payload}});
}

void ScriptedFacebook::respond(const std::string& response) { answer(GRAPH_RESPONSE, response); }
void ScriptedFacebook::fail(const std::string& errorJson) { answer(GRAPH_ERROR, errorJson); }

void ScriptedFacebook::finishLogin(const char* outcome) {
    // The state changes before the event, so a listener that checks isLoggedIn() at once sees the
    // player logged in.
    if (std::string(outcome) == LOGIN_DONE) loggedIn = true;
    dispatchEventWith(outcome);
}

std::vector<std::string> ScriptedFacebook::graphPaths() const {
    std::vector<std::string> paths;
    for (const auto& call : calls) {
        // The prefix with its space is six characters long, so "graph /me" yields "/me".
        if (call.starts_with("graph ")) paths.push_back(call.substr(6));
    }
    return paths;
}

std::size_t ScriptedFacebook::count(const std::string& call) const {
    // Compares whole entries, arguments included: "event" does not match "event start".
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace test

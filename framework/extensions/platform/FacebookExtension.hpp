#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// A link to share: what the share dialogue shows.
struct FacebookLinkContent {
    std::string contentTitle;
    std::string contentURL;
    std::string imageURL;
    std::string contentDescription;
};

// The Facebook extension as AmbrixFaceBookMobile uses it. After start() it offers the Graph
// facade and the login manager. Graph answers carry no request identity: each request is
// answered by GRAPH_RESPONSE (the response text under PAYLOAD) or GRAPH_ERROR (the error as
// JSON text under PAYLOAD); a login request by one of LOGIN_DONE, LOGIN_CANCELLED,
// LOGIN_ERROR. All are dispatched on the extension. Any call may throw when it fails.
class FacebookExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.facebook";

    static constexpr const char* GRAPH_RESPONSE = "graphResponse";
    static constexpr const char* GRAPH_ERROR = "graphError";
    static constexpr const char* PAYLOAD = "payload";
    static constexpr const char* LOGIN_DONE = "loginDone";
    static constexpr const char* LOGIN_CANCELLED = "loginCancelled";
    static constexpr const char* LOGIN_ERROR = "loginError";

    // A status text and a second text, as the invite and share dialogues report them.
    using DialogHandler = std::function<void(const std::string& status, const std::string& message)>;

    virtual void start(const std::string& applicationId) = 0;
    virtual void setGraphVersion(const std::string& version) = 0;
    virtual void sendGraphRequest(const std::string& path) = 0;

    virtual bool isLoggedIn() const = 0;
    virtual std::string accessToken() const = 0;
    virtual void logInWithReadPermissions(const std::vector<std::string>& permissions) = 0;
    virtual void logOut() = 0;

    virtual std::string keyHash() const = 0;
    virtual void logEvent(const std::string& name) = 0;
    // Both give whether the dialogue opened; the handler hears its outcome later, at most once.
    virtual bool appInvite(const std::string& appLink, const std::string& previewImage, DialogHandler handler) = 0;
    virtual bool shareLink(const FacebookLinkContent& content, DialogHandler handler) = 0;
};

}  // namespace ambrix

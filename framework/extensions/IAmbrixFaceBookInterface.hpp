#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class AmbrixFaceBookUser;

// The game's one road to Facebook, whichever edition runs: the mobile connection over the
// app runtime's extension, the web one over the host page. Both send, on themselves and
// without data, "on_user_ready" when an attempt to load the player's record is over and
// "on_friend_list_ready" when an attempt to load the friends list is over; callers listen
// on the object the hub's `facebook` accessor returns. Every request a caller makes ends
// in exactly one call of its handler (when it gave one), also where the connection is
// unsupported; only a request the outside service never answers stays open.
class IAmbrixFaceBookInterface : public platform::EventDispatcher {
public:
    using FriendList = std::vector<std::shared_ptr<AmbrixFaceBookUser>>;
    // Login and logout: true when the player was logged in (out).
    using LoginHandler = std::function<void(bool)>;
    using FriendListHandler = std::function<void(const std::shared_ptr<FriendList>& friends)>;
    using ErrorHandler = std::function<void(const std::string& error)>;
    // Invite and share: a status ("onInviteSuccess", "onSharingSuccess" on success) and a
    // second text.
    using StatusHandler = std::function<void(const std::string& status, const std::string& message)>;
    using PurchaseHandler = std::function<void(const std::string& productId, const nlohmann::json& result)>;

    static constexpr const char* INVITE_SUCCESS = "onInviteSuccess";
    static constexpr const char* INVITE_FAIL = "onInviteFail";
    static constexpr const char* SHARING_SUCCESS = "onSharingSuccess";
    static constexpr const char* SHARING_FAIL = "onSharingFail";
    // What the error handler of a friends load gets.
    static constexpr const char* FRIENDS_ERROR = "On Error";

    ~IAmbrixFaceBookInterface() override = default;

    virtual void init(const std::string& applicationId) = 0;
    virtual std::optional<std::string> hashKey() const = 0;
    virtual bool isLogin() const = 0;
    // The player's record; nothing until known.
    virtual std::shared_ptr<AmbrixFaceBookUser> me() const = 0;
    virtual std::optional<std::string> token() const = 0;
    virtual std::optional<std::string> appID() const = 0;
    // The very list the connection fills; callers may sort it in place.
    virtual std::shared_ptr<FriendList> friendsWhoPlayToo() const = 0;
    virtual void getFriendsInfo(const std::string& path = "", FriendListHandler onList = nullptr,
                                ErrorHandler onError = nullptr, bool firstPage = true) = 0;
    virtual bool invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler = nullptr) = 0;
    virtual bool share(const std::string& link, const std::string& image, const std::string& title,
                       const std::string& description, StatusHandler handler = nullptr) = 0;
    virtual void login(LoginHandler handler = nullptr) = 0;
    virtual void logout(LoginHandler handler = nullptr) = 0;
    virtual bool isSupport() = 0;
    // Real-money purchase; only the web edition sells this way.
    virtual bool purchase(const std::string& productId, const std::string& productPage,
                          PurchaseHandler handler = nullptr) = 0;
    virtual void event(const std::string& name) = 0;
};

}  // namespace ambrix

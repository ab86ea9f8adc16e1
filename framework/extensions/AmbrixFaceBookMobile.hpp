#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/FacebookFriendsLoads.hpp"
#include "framework/extensions/FacebookGraphQueue.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

class FacebookExtension;

// The Facebook connection of the installed app, over the runtime's Facebook extension.
// init() starts the extension; until that has worked the connection is unstarted: not
// logged in, no token, no record, no friends, and every request takes its failure road at
// once (a friends load "On Error", a login false, an invitation or a share a failure
// status). Graph requests go through one queue, one at a time; an expired login (an auth
// error) is renewed once per request. Logins asked for while one is under way join it.
class AmbrixFaceBookMobile : public IAmbrixFaceBookInterface, public platform::Singleton<AmbrixFaceBookMobile> {
public:
    static constexpr const char* INIT_ERROR = "Facebook init";
    static constexpr const char* INVITE_ERROR = "Facebook invite";
    static constexpr const char* SHARE_ERROR = "Facebook share";
    static constexpr const char* LOGIN_ERROR = "Facebook login";
    static constexpr const char* HASH_KEY = "hash key = ";

    explicit AmbrixFaceBookMobile(Token);
    ~AmbrixFaceBookMobile() override;

    void init(const std::string& applicationId) override;
    std::optional<std::string> hashKey() const override;
    bool isLogin() const override;
    std::shared_ptr<AmbrixFaceBookUser> me() const override { return _player; }
    std::optional<std::string> token() const override;
    // The application id is only handed out while the player is logged in.
    std::optional<std::string> appID() const override;
    std::shared_ptr<FriendList> friendsWhoPlayToo() const override { return _friends.list(); }
    void getFriendsInfo(const std::string& path = "", FriendListHandler onList = nullptr, ErrorHandler onError = nullptr,
                        bool firstPage = true) override;
    bool invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler = nullptr) override;
    bool share(const std::string& link, const std::string& image, const std::string& title,
               const std::string& description, StatusHandler handler = nullptr) override;
    void login(LoginHandler handler = nullptr) override;
    void logout(LoginHandler handler = nullptr) override;
    bool isSupport() override { return _supported; }
    // Nothing is sold here: false, and the handler hears an empty result.
    bool purchase(const std::string& productId, const std::string& productPage,
                  PurchaseHandler handler = nullptr) override;
    void event(const std::string& name) override;

    // The Graph request queue, as far as callers may look at it.
    const FacebookGraphQueue& graph() const { return _graph; }

private:
    // Loads that a renewed login starts take an auth error as final, so an expired login
    // is renewed once, not over and over.
    void getMyInfo(bool afterFreshLogin);
    void loadFriends(const std::string& path, FriendListHandler onList, ErrorHandler onError, bool firstPage,
                     bool afterFreshLogin);
    void requestFriendsPage(const std::string& path, std::uint64_t generation, bool afterFreshLogin);
    void friendsPageArrived(const std::string& response, std::uint64_t generation, bool afterFreshLogin);
    void requestLogin(LoginHandler handler);
    void freshLogin(LoginHandler handler);
    void loginOutcome(bool loggedIn);

    std::shared_ptr<FacebookExtension> _extension;  // set once started
    std::string _applicationID;
    bool _supported = false;
    std::shared_ptr<AmbrixFaceBookUser> _player;
    FacebookFriendsLoads _friends;
    std::vector<LoginHandler> _loginWaiters;  // not empty while a login is under way
    bool _loginRenews = false;                // the login under way renews an expired one
    std::vector<platform::Subscription> _loginOutcomes;
    FacebookGraphQueue _graph;
};

}  // namespace ambrix

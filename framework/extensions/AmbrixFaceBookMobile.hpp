#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

class FacebookExtension;

// The Facebook connection of the installed app. init() looks the Facebook extension up;
// without it the failure goes to the debug output and the connection stays unstarted:
// not logged in, no token, no record, no friends; Graph loads and logins are dropped
// without a handler call or an event, invitations and shares give false, and only logout
// still answers true. Starting a found extension joins with the connection's Graph and
// login work, so until then a found extension is held but not started.
class AmbrixFaceBookMobile : public IAmbrixFaceBookInterface, public platform::Singleton<AmbrixFaceBookMobile> {
public:
    static constexpr const char* INIT_ERROR = "Facebook init";
    static constexpr const char* INVITE_ERROR = "Facebook invite";

    explicit AmbrixFaceBookMobile(Token);
    ~AmbrixFaceBookMobile() override;

    void init(const std::string& applicationId) override;
    std::optional<std::string> hashKey() const override { return std::nullopt; }
    bool isLogin() const override { return false; }
    std::shared_ptr<AmbrixFaceBookUser> me() const override { return _player; }
    std::optional<std::string> token() const override { return std::nullopt; }
    // The application id is only handed out while the player is logged in.
    std::optional<std::string> appID() const override { return std::nullopt; }
    std::shared_ptr<FriendList> friendsWhoPlayToo() const override { return _friendsWhoPlayTooArr; }
    void getFriendsInfo(const std::string& path, FriendListHandler onList, ErrorHandler onError,
                        bool firstPage) override;
    bool invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler) override;
    bool share(const std::string& link, const std::string& image, const std::string& title,
               const std::string& description, StatusHandler handler) override;
    void login(LoginHandler handler) override;
    void logout(LoginHandler handler) override;
    bool isSupport() override { return _supported; }
    bool purchase(const std::string& productId, const std::string& productPage, PurchaseHandler handler) override;
    void event(const std::string& name) override;

private:
    std::shared_ptr<FacebookExtension> _extension;
    std::string _applicationID;
    bool _supported = false;
    std::shared_ptr<AmbrixFaceBookUser> _player;
    std::shared_ptr<FriendList> _friendsWhoPlayTooArr = std::make_shared<FriendList>();
};

}  // namespace ambrix

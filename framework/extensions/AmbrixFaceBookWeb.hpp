#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "platform/core/Singletons.hpp"

namespace ambrix {

class FacebookPageExtension;

// The Facebook connection of the web edition, over the host page's script. The page keeps
// the login, so the player always counts as logged in and there is never a token. init()
// looks the page's Facebook functions up; without them the failure goes to the debug
// output and the connection stays unsupported: no record, no friends, no events, and
// invitations, shares and purchases give false (their handlers are kept for the page's
// later answer). Talking to a found page joins with the web connection's own work, so
// until then the page is held but not asked.
class AmbrixFaceBookWeb : public IAmbrixFaceBookInterface, public platform::Singleton<AmbrixFaceBookWeb> {
public:
    static constexpr const char* INIT_ERROR = "Facebook init";

    explicit AmbrixFaceBookWeb(Token);
    ~AmbrixFaceBookWeb() override;

    void init(const std::string& applicationId) override;
    std::optional<std::string> hashKey() const override { return std::nullopt; }
    bool isLogin() const override { return true; }
    std::shared_ptr<AmbrixFaceBookUser> me() const override { return _player; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::string> appID() const override { return _applicationID; }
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
    std::shared_ptr<FacebookPageExtension> _page;
    std::optional<std::string> _applicationID;
    bool _supported = false;
    std::shared_ptr<AmbrixFaceBookUser> _player;
    std::shared_ptr<FriendList> _friendsWhoPlayTooArr = std::make_shared<FriendList>();
    StatusHandler _inviteHandler;
    PurchaseHandler _purchaseHandler;
};

}  // namespace ambrix

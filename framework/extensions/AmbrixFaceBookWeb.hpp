#pragma once
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/extensions/FacebookFriendsLoads.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "platform/core/Singletons.hpp"

namespace platform {
class PageBridge;
}

namespace ambrix {

// The Facebook connection of the web edition, over the host page's script bridge: the
// page does the Facebook work, answers named functions at once and reports invitations
// and purchases later through the callbacks "_invite" and "_purchase". The page keeps the
// login, so the player always counts as logged in and there is never a token. Without a
// bridge, or on a page that does not answer "isSupport" with true, every request takes
// its failure road at once. A page answer is outside input: an invitation or purchase
// outcome reaches only the request still waiting for it, and only once, so a replayed
// callback grants nothing.
class AmbrixFaceBookWeb : public IAmbrixFaceBookInterface, public platform::Singleton<AmbrixFaceBookWeb> {
public:
    static constexpr const char* INIT_ERROR = "Facebook init";
    static constexpr const char* SUPPORT_ERROR = "Facebook init error";
    static constexpr const char* INVITE_CALLBACK = "_invite";
    static constexpr const char* PURCHASE_CALLBACK = "_purchase";

    explicit AmbrixFaceBookWeb(Token);
    ~AmbrixFaceBookWeb() override;

    void init(const std::string& applicationId) override;
    std::optional<std::string> hashKey() const override { return std::nullopt; }
    bool isLogin() const override { return true; }
    std::shared_ptr<AmbrixFaceBookUser> me() const override { return _player; }
    std::optional<std::string> token() const override { return std::nullopt; }
    std::optional<std::string> appID() const override { return _applicationID; }
    std::shared_ptr<FriendList> friendsWhoPlayToo() const override { return _friends.list(); }
    // Always the page's whole list; the path is not used.
    void getFriendsInfo(const std::string& path = "", FriendListHandler onList = nullptr, ErrorHandler onError = nullptr,
                        bool firstPage = true) override;
    // Always false: the outcome comes later through "_invite".
    bool invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler = nullptr) override;
    // Hands the page the link alone; always false.
    bool share(const std::string& link, const std::string& image, const std::string& title,
               const std::string& description, StatusHandler handler = nullptr) override;
    // The page owns the login: neither logs anyone in or out, so both answer false.
    void login(LoginHandler handler = nullptr) override;
    void logout(LoginHandler handler = nullptr) override;
    // Asks the page until it has once answered true.
    bool isSupport() override;
    // Always false: the outcome comes later through "_purchase".
    bool purchase(const std::string& productId, const std::string& productPage,
                  PurchaseHandler handler = nullptr) override;
    void event(const std::string& name) override;

private:
    struct PendingPurchase {
        std::string productId;
        PurchaseHandler handler;
    };

    bool registerCallbacks();
    // Calls the page when it supports the connection; false when it could not be asked.
    bool askPage(const std::string& function, const nlohmann::json& arguments, nlohmann::json* answer = nullptr);
    void getMyInfo();
    void inviteAnswered(const std::string& result);
    void purchaseAnswered(const std::string& productId, const std::string& result);
    void endInvite(const std::string& status);
    void endPurchase(const nlohmann::json& result);

    std::shared_ptr<platform::PageBridge> _bridge;
    std::optional<std::string> _applicationID;
    bool _supported = false;
    std::shared_ptr<AmbrixFaceBookUser> _player;
    FacebookFriendsLoads _friends;
    StatusHandler _inviteHandler;
    std::optional<PendingPurchase> _purchaseHandler;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix

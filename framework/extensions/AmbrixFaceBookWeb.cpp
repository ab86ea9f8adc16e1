#include "framework/extensions/AmbrixFaceBookWeb.hpp"

#include "framework/extensions/platform/FacebookPageExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixFaceBookWeb::AmbrixFaceBookWeb(Token) {}
AmbrixFaceBookWeb::~AmbrixFaceBookWeb() = default;

void AmbrixFaceBookWeb::init(const std::string& applicationId) {
    _applicationID = applicationId;
    _page = platform::Extensions::instance().find<FacebookPageExtension>(FacebookPageExtension::NAME);
    if (!_page) {
        platform::Runtime::instance().trace().write(std::string(INIT_ERROR) + " " +
                                                    missingExtensionError(FacebookPageExtension::NAME));
    }
}

// Loads happen only on a supporting page; elsewhere nothing is asked and nothing is sent.
void AmbrixFaceBookWeb::getFriendsInfo(const std::string&, FriendListHandler, ErrorHandler, bool) {}

// The page answers an invitation later; only the latest handler is kept for that answer.
bool AmbrixFaceBookWeb::invite(const std::string&, const std::string&, StatusHandler handler) {
    _inviteHandler = std::move(handler);
    return false;
}

bool AmbrixFaceBookWeb::share(const std::string&, const std::string&, const std::string&, const std::string&,
                              StatusHandler) {
    return false;
}

// The page owns the login; these do nothing and never call back.
void AmbrixFaceBookWeb::login(LoginHandler) {}
void AmbrixFaceBookWeb::logout(LoginHandler) {}

bool AmbrixFaceBookWeb::purchase(const std::string&, const std::string&, PurchaseHandler handler) {
    _purchaseHandler = std::move(handler);
    return false;
}

void AmbrixFaceBookWeb::event(const std::string&) {}

}  // namespace ambrix

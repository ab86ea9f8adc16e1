#include "framework/extensions/AmbrixFaceBookMobile.hpp"

#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixFaceBookMobile::AmbrixFaceBookMobile(Token) {}
AmbrixFaceBookMobile::~AmbrixFaceBookMobile() = default;

void AmbrixFaceBookMobile::init(const std::string& applicationId) {
    _applicationID = applicationId;
    _extension = platform::Extensions::instance().find<FacebookExtension>(FacebookExtension::NAME);
    if (!_extension) {
        platform::Runtime::instance().trace().write(std::string(INIT_ERROR) + " " +
                                                    missingExtensionError(FacebookExtension::NAME));
    }
}

// A first page starts a new list, so a caller holding the old one keeps its contents; the
// request itself is dropped while the connection is not started.
void AmbrixFaceBookMobile::getFriendsInfo(const std::string&, FriendListHandler, ErrorHandler, bool firstPage) {
    if (firstPage) _friendsWhoPlayTooArr = std::make_shared<FriendList>();
}

bool AmbrixFaceBookMobile::invite(const std::string&, const std::string&, StatusHandler) {
    event("invite");
    platform::Runtime::instance().trace().write(std::string(INVITE_ERROR) + " the connection is not started");
    return false;
}

bool AmbrixFaceBookMobile::share(const std::string&, const std::string&, const std::string&, const std::string&,
                                 StatusHandler) {
    event("share");
    return false;
}

void AmbrixFaceBookMobile::login(LoginHandler) {}

// Logging out always succeeds, also when nobody was logged in.
void AmbrixFaceBookMobile::logout(LoginHandler handler) {
    event("logout");
    if (handler) handler(true);
}

bool AmbrixFaceBookMobile::purchase(const std::string&, const std::string&, PurchaseHandler) { return false; }

// App events need a started extension; until then they are dropped.
void AmbrixFaceBookMobile::event(const std::string&) {}

}  // namespace ambrix

/*
 * Connects the game to Facebook through the extension: login, the player's record, the friends
 * list, and the invite and share dialogues. Graph data goes through one request queue, which is
 * given the fresh login as its way to renew a session. Login requests made while one is under way
 * wait for the same outcome, and a success then loads the player and the friends. Friends arrive
 * page by page, each walk carrying a generation number that tells it from a later one. Extension
 * exceptions are caught here and turned into a false, an empty value or a failure answer.
 */
#include "framework/extensions/AmbrixFaceBookMobile.hpp"

#include <exception>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/FacebookGraphPaths.hpp"
#include "framework/extensions/platform/FacebookExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

// App event names passed to the extension's log. "login" is logged for each request, even when the
// player is already logged in, and "logined" only when a login succeeds.
constexpr const char* LOGIN_EVENT = "login";
constexpr const char* LOGINED_EVENT = "logined";
constexpr const char* LOGOUT_EVENT = "logout";
constexpr const char* INVITE_EVENT = "invite";
constexpr const char* SHARE_EVENT = "share";
const std::vector<std::string> READ_PERMISSIONS = {"public_profile", "user_friends", "email", "user_games_activity"};

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

// The extension may or may not call a dialogue handler, and so may the connection when the
// dialogue could not open: whoever is first is the only one heard. Captures no connection,
// so the extension may keep it as long as it likes.
FacebookExtension::DialogHandler answeredOnce(IAmbrixFaceBookInterface::StatusHandler handler) {
    // Copies of the returned function share this one slot, so the copy given to the extension and
    // the one kept by the caller count as the same answer.
    auto pending = std::make_shared<IAmbrixFaceBookInterface::StatusHandler>(std::move(handler));
    return [pending](const std::string& status, const std::string& message) {
        // Taken out and cleared before the call, so a nested answer finds the slot empty. The
        // explicit null is needed because a moved-from std::function may still hold something.
        auto handler = std::move(*pending);
        *pending = nullptr;
        if (handler) handler(status, message);
    };
}

}  // namespace

AmbrixFaceBookMobile::AmbrixFaceBookMobile(Token)
    : _graph([this](std::function<void(bool)> done) { freshLogin(std::move(done)); }) {}
AmbrixFaceBookMobile::~AmbrixFaceBookMobile() = default;

void AmbrixFaceBookMobile::init(const std::string& applicationId) {
    _applicationID = applicationId;
    auto extension = platform::Extensions::instance().find<FacebookExtension>(FacebookExtension::NAME);
    if (!extension) {
        debugLine(std::string(INIT_ERROR) + " " + missingExtensionError(FacebookExtension::NAME));
        return;
    }
    try {
        // The extension is stored only after it has started. If this throws, the member stays as
        // it was, and on a first init the other methods behave as if there were no connection.
        extension->start(applicationId);
        _extension = extension;
        _graph.setExtension(extension);
        extension->setGraphVersion(FacebookGraphPaths::VERSION);
        debugLine(HASH_KEY + extension->keyHash());
        // A session left from an earlier run is used straight away. The queue already has its
        // extension and the graph version is set, which these requests rely on.
        if (extension->isLoggedIn()) {
            getMyInfo(false);
            getFriendsInfo();
        }
        // Set last, so a throw in any step above leaves the connection unsupported.
        _supported = true;
    } catch (const std::exception& error) {
        debugLine(std::string(INIT_ERROR) + " " + error.what());
    }
}

std::optional<std::string> AmbrixFaceBookMobile::hashKey() const {
    if (!_extension) return std::nullopt;
    try {
        return _extension->keyHash();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool AmbrixFaceBookMobile::isLogin() const {
    if (!_extension) return false;
    try {
        // A failing query counts as logged out, so callers need no handling of their own.
        return _extension->isLoggedIn();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<std::string> AmbrixFaceBookMobile::token() const {
    if (!isLogin()) return std::nullopt;
    try {
        std::string token = _extension->accessToken();
        // An empty token is reported as none, so a returned token always has text.
        if (token.empty()) return std::nullopt;
        return token;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> AmbrixFaceBookMobile::appID() const {
    // The id is known from init on, but it is given out only while the player is logged in.
    if (!isLogin()) return std::nullopt;
    return _applicationID;
}

void AmbrixFaceBookMobile::event(const std::string& name) {
    if (!_extension) return;
    try {
        _extension->logEvent(name);
    } catch (const std::exception&) {
        // App events are statistics; losing one changes nothing for the player.
    }
}

// A record that does not parse is still a new record, with no fields.
void AmbrixFaceBookMobile::getMyInfo(bool afterFreshLogin) {
    FacebookGraphQuery query;
    query.path = FacebookGraphPaths::ME;
    query.afterFreshLogin = afterFreshLogin;
    query.onResponse = [this](const std::string& response) {
        // Stored before the event goes out, so listeners already read the new record.
        _player = AmbrixFaceBookUser::fromText(response);
        dispatchEventWith(AmbrixGameFrameworkAddonsEvents::FACEBOOK_ON_USER_INFO_READY);
    };
    // Failure raises the same event as success and leaves the old record in place. A listener
    // waiting for the event is released either way, but cannot take it as proof of new data.
    query.onError = [this](const std::string&) {
        dispatchEventWith(AmbrixGameFrameworkAddonsEvents::FACEBOOK_ON_USER_INFO_READY);
    };
    _graph.request(std::move(query));
}

void AmbrixFaceBookMobile::getFriendsInfo(const std::string& path, FriendListHandler onList, ErrorHandler onError,
                                          bool firstPage) {
    loadFriends(path, std::move(onList), std::move(onError), firstPage, false);
}

void AmbrixFaceBookMobile::loadFriends(const std::string& path, FriendListHandler onList, ErrorHandler onError,
                                       bool firstPage, bool afterFreshLogin) {
    // Reported directly to the caller's handler, before a new walk is begun, so a list already
    // loading is not disturbed.
    if (!_extension) {
        if (onError) onError(FRIENDS_ERROR);
        return;
    }
    // The number names this walk. Its pages carry it along, so they can be told from those of a
    // walk begun later.
    const std::uint64_t generation = _friends.begin(std::move(onList), std::move(onError), firstPage);
    requestFriendsPage(path.empty() ? FacebookGraphPaths::MY_FRIENDS : path, generation, afterFreshLogin);
}

// The queue's handlers live in the queue, a member, so they never outlive the connection.
void AmbrixFaceBookMobile::requestFriendsPage(const std::string& path, std::uint64_t generation,
                                              bool afterFreshLogin) {
    FacebookGraphQuery query;
    query.path = path;
    query.afterFreshLogin = afterFreshLogin;
    // Asked by number and not by a flag, so a newer walk outdates this one without having to find
    // its requests.
    query.wanted = [this, generation] { return _friends.isNewest(generation); };
    query.onResponse = [this, generation, afterFreshLogin](const std::string& response) {
        friendsPageArrived(response, generation, afterFreshLogin);
    };
    query.onError = [this](const std::string&) { _friends.fail(*this); };
    _graph.request(std::move(query));
}

void AmbrixFaceBookMobile::friendsPageArrived(const std::string& response, std::uint64_t generation,
                                              bool afterFreshLogin) {
    // With exceptions turned off, bad text gives a discarded value, which is no object. Valid JSON
    // of another shape, such as "[]", fails the same test.
    nlohmann::json page = nlohmann::json::parse(response, nullptr, false);
    if (!page.is_object()) {
        debugLine("Facebook friends page is not JSON");
        return _friends.fail(*this);
    }
    // A page without a data array adds nobody but is no failure; its next link is still followed.
    if (auto data = page.find("data"); data != page.end() && data->is_array()) {
        for (const auto& user : *data) _friends.add(user);
    }
    // Points into `page`, so it may be used only while that object lives unchanged, which it does
    // to the end of this method.
    const nlohmann::json* next = nullptr;
    if (auto paging = page.find("paging"); paging != page.end() && paging->is_object()) {
        if (auto found = paging->find("next"); found != paging->end() && found->is_string()) next = &*found;
    }
    // No next link marks the last page, and only here is the walk reported as complete.
    if (next == nullptr) return _friends.complete(*this);
    // The link comes from the response, so it must first yield a graph path. If it does not, the
    // walk ends as failed, because a list cut short must not pass for a complete one.
    auto path = FacebookGraphPaths::nextPagePath(next->get<std::string>());
    if (!path) {
        debugLine("Facebook friends next page refused: " + next->get<std::string>());
        return _friends.fail(*this);
    }
    // The generation is passed on unchanged, so three pages make three requests of one walk.
    requestFriendsPage(*path, generation, afterFreshLogin);
}

void AmbrixFaceBookMobile::login(LoginHandler handler) {
    if (!_extension) {
        if (handler) handler(false);
        return;
    }
    event(LOGIN_EVENT);
    // Already logged in: the handler is called before login returns, with no dialogue and no
    // reloading of the record or friends.
    if (isLogin()) {
        if (handler) handler(true);
        return;
    }
    requestLogin(std::move(handler));
}

// An expired login still reads as logged in, so it is logged out before the new login;
// a login already under way is renewal enough.
void AmbrixFaceBookMobile::freshLogin(LoginHandler handler) {
    if (_loginWaiters.empty() && isLogin()) {
        try {
            _extension->logOut();
        } catch (const std::exception& error) {
            debugLine(std::string(LOGIN_ERROR) + " " + error.what());
        }
    }
    // Set before the request, since the outcome may arrive inside it and reads the flag. It also
    // marks a login already under way, so the loads after it count as following a fresh login.
    _loginRenews = true;
    requestLogin(std::move(handler));
}

void AmbrixFaceBookMobile::requestLogin(LoginHandler handler) {
    // The waiting list doubles as the sign that a login is under way, so an empty handler is
    // stored as well. If two callers ask in turn, the first opens the dialogue, the second finds
    // the size at 2 and returns, and both hear the one outcome.
    _loginWaiters.push_back(std::move(handler));
    if (_loginWaiters.size() > 1) return;
    // Members, so the listeners die with the connection.
    _loginOutcomes.clear();
    _loginOutcomes.push_back(
        _extension->addEventListener(FacebookExtension::LOGIN_DONE, [this](const platform::Event&) { loginOutcome(true); }));
    // Cancelling and failing are one result to the waiters: false. All listeners are in place
    // before the login call, which may raise its event at once.
    for (const char* failure : {FacebookExtension::LOGIN_CANCELLED, FacebookExtension::LOGIN_ERROR}) {
        _loginOutcomes.push_back(
            _extension->addEventListener(failure, [this](const platform::Event&) { loginOutcome(false); }));
    }
    try {
        _extension->logInWithReadPermissions(READ_PERMISSIONS);
    } catch (const std::exception& error) {
        debugLine(std::string(LOGIN_ERROR) + " " + error.what());
        // If an outcome event came before the throw, the waiters have already been answered and
        // the list is empty, so there is nothing more to report.
        if (!_loginWaiters.empty()) loginOutcome(false);
    }
}

void AmbrixFaceBookMobile::loginOutcome(bool loggedIn) {
    _loginOutcomes.clear();
    // The list is emptied before anyone is called, so a waiter that asks for a login starts a new
    // one instead of joining the one just finished.
    std::vector<LoginHandler> waiters = std::move(_loginWaiters);
    _loginWaiters.clear();
    // Read and reset in one step, so the renewal mark does not carry over to the next login.
    const bool renewed = std::exchange(_loginRenews, false);
    if (loggedIn) event(LOGINED_EVENT);
    for (auto& waiter : waiters) {
        if (waiter) waiter(loggedIn);
    }
    if (!loggedIn) return;
    // Requested after the waiters have been told, so a waiter that reads the player sees the
    // earlier record. The new one is announced by its own event.
    getMyInfo(renewed);
    // The empty path stands for the player's own friends, read from the first page. No handlers
    // are given, as nobody asked for this load in particular.
    loadFriends("", nullptr, nullptr, true, renewed);
}

// The record and the friends stay as they were.
void AmbrixFaceBookMobile::logout(LoginHandler handler) {
    event(LOGOUT_EVENT);
    if (isLogin()) {
        try {
            _extension->logOut();
        } catch (const std::exception& error) {
            debugLine(std::string(LOGIN_ERROR) + " " + error.what());
        }
    }
    // The answer is true in every case: with no connection, when already logged out, and when the
    // logout threw. It tells that the request is over, not that the session has ended.
    if (handler) handler(true);
}

bool AmbrixFaceBookMobile::invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler) {
    event(INVITE_EVENT);
    auto answer = answeredOnce(std::move(handler));
    bool opened = false;
    if (!_extension) {
        debugLine(std::string(INVITE_ERROR) + " the connection is not started");
    } else {
        try {
            opened = _extension->appInvite(appLink, previewImage, answer);
        } catch (const std::exception& error) {
            debugLine(std::string(INVITE_ERROR) + " " + error.what());
        }
    }
    // Covers a missing connection, a throw and a dialogue that did not open. If the extension has
    // already answered before returning false, that answer stands and this one is dropped. The
    // returned value tells only whether the dialogue opened; the player's choice comes through the
    // handler.
    if (!opened) answer(INVITE_FAIL, "");
    return opened;
}

bool AmbrixFaceBookMobile::share(const std::string& link, const std::string& image, const std::string& title,
                                 const std::string& description, StatusHandler handler) {
    // The fields are filled by position, with the title first, while the parameters begin with the
    // link. Changing either order would swap texts without an error, as all four are strings.
    FacebookLinkContent content{title, link, image, description};
    event(SHARE_EVENT);
    auto answer = answeredOnce(std::move(handler));
    bool opened = false;
    if (_extension) {
        try {
            opened = _extension->shareLink(content, answer);
        } catch (const std::exception& error) {
            debugLine(std::string(SHARE_ERROR) + " " + error.what());
        }
    }
    // Reached without a log line when there is no connection; the handler still hears the failure.
    if (!opened) answer(SHARING_FAIL, "");
    return opened;
}

bool AmbrixFaceBookMobile::purchase(const std::string& productId, const std::string&, PurchaseHandler handler) {
    // No purchase is made through this connection. The handler is called at once with the product
    // id and an empty object, and the result is false.
    if (handler) handler(productId, nlohmann::json::object());
    return false;
}

}  // namespace ambrix

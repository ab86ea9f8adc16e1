/*
 * Answers the framework's Facebook requests by calling functions of the host page. init finds the
 * script bridge, registers the two callbacks and then loads the player and the friends. Requests
 * to the page go through askPage, which checks isSupport first, so a page that has not said true
 * is asked for nothing else. Invitations and purchases each park one handler in a member; the
 * page's callback, a newer request or a failed call takes it out again and runs it.
 */
#include "framework/extensions/AmbrixFaceBookWeb.hpp"

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "platform/extensions/PageBridge.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

constexpr const char* PAGE_IS_SUPPORT = "isSupport";
constexpr const char* PAGE_GET_MY_INFO = "getMyInfo";
constexpr const char* PAGE_GET_FRIENDS_INFO = "getFriendsInfo";
constexpr const char* PAGE_EVENT = "event";
constexpr const char* PAGE_INVITE_FRIENDS = "inviteFriends";
constexpr const char* PAGE_SHARE = "share";
constexpr const char* PAGE_PURCHASE = "purchase";

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

// A text argument of the page's callback; anything else reads as an empty text.
std::string textArgument(const nlohmann::json& arguments, std::size_t index) {
    // get throws on a value of another type, so the array, the index and the type are tested
    // first. A missing result text becomes an empty one, which parsed then rejects like any other
    // broken JSON.
    if (!arguments.is_array() || arguments.size() <= index || !arguments[index].is_string()) return "";
    return arguments[index].get<std::string>();
}

// The page's JSON text; nothing when it does not parse, with the reason in `error`.
std::optional<nlohmann::json> parsed(const std::string& text, std::string& error) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace

AmbrixFaceBookWeb::AmbrixFaceBookWeb(Token) {}
AmbrixFaceBookWeb::~AmbrixFaceBookWeb() = default;

void AmbrixFaceBookWeb::init(const std::string& applicationId) {
    _applicationID = applicationId;
    auto bridge = platform::Extensions::instance().find<platform::PageBridge>(platform::PageBridge::NAME);
    std::string error;
    if (!bridge) {
        error = missingExtensionError(platform::PageBridge::NAME);
    } else if (!bridge->available()) {
        error = "the page offers no script bridge";
    } else {
        _bridge = bridge;
        if (!registerCallbacks()) error = "the page refused its callbacks";
    }
    // A non-empty error is the mark of failure for all three cases above. The bridge is dropped
    // even when it was found but refused a callback, because an invitation or purchase could then
    // never hear its outcome.
    if (!error.empty()) {
        _bridge.reset();
        debugLine(std::string(INIT_ERROR) + " " + error);
        return;
    }
    // Both loads are answered at once, so the ready events are sent before init returns.
    getMyInfo();
    getFriendsInfo();
}

// The bridge may call these at any later turn, also after the connection is gone.
bool AmbrixFaceBookWeb::registerCallbacks() {
    // The callbacks hold only a weak reference, so they do not keep the flag alive themselves. It
    // expires when the connection is destroyed, and it has to be tested before anything is reached
    // through `this`.
    std::weak_ptr<bool> alive = _alive;
    bool invite = _bridge->addCallback(INVITE_CALLBACK, [this, alive](const nlohmann::json& arguments) {
        if (!alive.expired()) inviteAnswered(textArgument(arguments, 0));
    });
    bool purchase = _bridge->addCallback(PURCHASE_CALLBACK, [this, alive](const nlohmann::json& arguments) {
        if (!alive.expired()) purchaseAnswered(textArgument(arguments, 0), textArgument(arguments, 1));
    });
    // Both registrations have been tried by now, whatever the first one returned; a single refusal
    // is enough for init to give up.
    return invite && purchase;
}

// Only a plain true counts: a page that answers anything else has no connection to offer.
bool AmbrixFaceBookWeb::isSupport() {
    // Only true is remembered. After a false or failed answer the next call asks the page again,
    // so a page that becomes ready late is still picked up.
    if (_supported) return true;
    if (!_bridge) return false;
    platform::PageAnswer answer = _bridge->ask(PAGE_IS_SUPPORT, nlohmann::json::array());
    if (answer.failed) {
        debugLine(std::string(SUPPORT_ERROR) + " " + answer.error);
        return false;
    }
    // The type is tested before get, which would throw on anything but a boolean. The text "true"
    // or the number 1 therefore reads as unsupported.
    _supported = answer.value.is_boolean() && answer.value.get<bool>();
    return _supported;
}

// False covers both an unsupported page and a failed call, and `answer` is left untouched then.
// The reply's error text is not passed on.
bool AmbrixFaceBookWeb::askPage(const std::string& function, const nlohmann::json& arguments, nlohmann::json* answer) {
    if (!isSupport()) return false;
    platform::PageAnswer reply = _bridge->ask(function, arguments);
    if (reply.failed) return false;
    if (answer != nullptr) *answer = std::move(reply.value);
    return true;
}

void AmbrixFaceBookWeb::getMyInfo() {
    // Without support this returns before the dispatch, so no ready event is sent. With support
    // the event goes out even when the page gave no usable record, and _player then keeps its
    // earlier value.
    if (!isSupport()) return;
    nlohmann::json answer;
    if (askPage(PAGE_GET_MY_INFO, nlohmann::json::array(), &answer)) {
        if (answer.is_object()) {
            _player = AmbrixFaceBookUser::fromObject(answer);
        } else if (answer.is_string() && !answer.get<std::string>().empty()) {
            _player = AmbrixFaceBookUser::fromText(answer.get<std::string>());
        }
    }
    dispatchEventWith(AmbrixGameFrameworkAddonsEvents::FACEBOOK_ON_USER_INFO_READY);
}

void AmbrixFaceBookWeb::getFriendsInfo(const std::string&, FriendListHandler onList, ErrorHandler onError, bool) {
    if (!isSupport()) {
        if (onError) onError(FRIENDS_ERROR);
        return;
    }
    // The handlers move into _friends here, so from now on the outcome must be reported through
    // fail or complete. The generation identifies this load if another one begins during the page
    // call.
    const std::uint64_t generation = _friends.begin(std::move(onList), std::move(onError), true);
    nlohmann::json answer;
    bool answered = askPage(PAGE_GET_FRIENDS_INFO, nlohmann::json::array(), &answer);
    if (!_friends.isNewest(generation)) return;  // the page started another load meanwhile
    // An empty array is a valid answer: nothing is added and the load completes with no friends.
    // Any other JSON type fails the load.
    if (!answered || !answer.is_array()) return _friends.fail(*this);
    for (const auto& user : answer) _friends.add(user);
    _friends.complete(*this);
}

void AmbrixFaceBookWeb::login(LoginHandler handler) {
    if (handler) handler(false);
}

void AmbrixFaceBookWeb::logout(LoginHandler handler) {
    if (handler) handler(false);
}

// The result is dropped on purpose of the void signature: an event the page cannot take is lost
// without a debug line or a retry.
void AmbrixFaceBookWeb::event(const std::string& name) { askPage(PAGE_EVENT, nlohmann::json::array({name})); }

bool AmbrixFaceBookWeb::share(const std::string& link, const std::string&, const std::string&, const std::string&,
                              StatusHandler handler) {
    bool handedOver = askPage(PAGE_SHARE, nlohmann::json::array({link}));
    // Success means only that the page accepted the call; whether the player really shared the
    // link is not known here.
    if (handler) handler(handedOver ? SHARING_SUCCESS : SHARING_FAIL, "");
    return false;
}

// A newer invitation ends the one still waiting; the page's answer goes to the newest.
bool AmbrixFaceBookWeb::invite(const std::string& appLink, const std::string& previewImage, StatusHandler handler) {
    endInvite(INVITE_FAIL);
    // The handler is stored before the page is asked, so an answer that arrives during the call
    // already finds it. If the call fails, the same handler is ended at once.
    _inviteHandler = std::move(handler);
    if (!askPage(PAGE_INVITE_FRIENDS, nlohmann::json::array({appLink, previewImage}))) endInvite(INVITE_FAIL);
    return false;
}

void AmbrixFaceBookWeb::endInvite(const std::string& status) {
    // The member is emptied before the handler runs, so the handler can start a new invitation
    // without having it wiped afterwards, and a repeated answer finds nothing to call. The
    // explicit nullptr is needed because a moved-from std::function has no specified content.
    StatusHandler handler = std::move(_inviteHandler);
    _inviteHandler = nullptr;
    if (handler) handler(status, "");
}

void AmbrixFaceBookWeb::inviteAnswered(const std::string& result) {
    std::string error;
    auto recipients = parsed(result, error);
    if (!recipients) debugLine(std::string(INVITE_CALLBACK) + " " + error);
    // The type test matters because empty() is false for a JSON number or text, so a bare 0 would
    // otherwise count as invited. ["a"] succeeds; [], {}, null and unparsable text fail.
    bool invited = recipients && (recipients->is_object() || recipients->is_array()) && !recipients->empty();
    endInvite(invited ? INVITE_SUCCESS : INVITE_FAIL);
}

bool AmbrixFaceBookWeb::purchase(const std::string& productId, const std::string& productPage, PurchaseHandler handler) {
    endPurchase(nlohmann::json::object());
    // The product id is kept beside the handler so that purchaseAnswered can match the page's
    // answer against it.
    _purchaseHandler = PendingPurchase{productId, std::move(handler)};
    if (!askPage(PAGE_PURCHASE, nlohmann::json::array({productId, productPage}))) endPurchase(nlohmann::json::object());
    return false;
}

void AmbrixFaceBookWeb::endPurchase(const nlohmann::json& result) {
    if (!_purchaseHandler) return;
    // Taken out before the handler runs, for the same reason as in endInvite: the handler may
    // start the next purchase, and a second answer finds nothing waiting.
    PendingPurchase pending = std::move(*_purchaseHandler);
    _purchaseHandler.reset();
    if (pending.handler) pending.handler(pending.productId, result);
}

// Only the product still waiting may be granted; any other answer is ignored.
void AmbrixFaceBookWeb::purchaseAnswered(const std::string& productId, const std::string& result) {
    std::string error;
    auto outcome = parsed(result, error);
    if (!outcome) debugLine("_purhase " + error + " " + result);
    if (!_purchaseHandler) return;
    // A mismatch leaves the waiting purchase in place: while "a" waits, an answer for "b" is
    // logged and "a" can still be answered.
    if (_purchaseHandler->productId != productId) {
        debugLine("_purchase for a product not asked for: " + productId);
        return;
    }
    // For the right product, unparsable text or JSON that is not an object still ends the
    // purchase, with an empty object as its result.
    endPurchase(outcome && outcome->is_object() ? *outcome : nlohmann::json::object());
}

}  // namespace ambrix

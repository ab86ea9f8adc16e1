#include "framework/extensions/AmbrixMoreGamesModule.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/LocalNotificationExtension.hpp"
#include "platform/files/EmbeddedXml.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {

namespace Events = AmbrixGameFrameworkAddonsEvents;
constexpr const char* KEY_TIME = "t";

std::vector<std::string> splitAtDots(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t dot; (dot = text.find('.', start)) != std::string::npos; start = dot + 1) {
        parts.push_back(text.substr(start, dot - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// A version part as a number; NaN when it is empty or not wholly a number.
double partNumber(const std::string& part) {
    double value = std::numeric_limits<double>::quiet_NaN();
    const char* end = part.data() + part.size();
    auto result = std::from_chars(part.data(), end, value);
    if (part.empty() || result.ec != std::errc() || result.ptr != end) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

void raiseNotification(const char* kind, std::uint32_t count) {
    auto notifications =
        platform::Extensions::instance().find<LocalNotificationExtension>(LocalNotificationExtension::NAME);
    if (notifications) notifications->sendNotification(kind, count);
}

// The platform child of a `game` element that offers the game here.
const char* offerElement() {
    const std::string& os = AmbrixGameFrameworkAddons::instance().os();
    if (os == AmbrixGameFrameworkAddons::IOS) return "ios";
    if (os == AmbrixGameFrameworkAddons::ANDROID) return "android";
    return "web";
}

}  // namespace

AmbrixMoreGamesModule::AmbrixMoreGamesModule(Token) {}
AmbrixMoreGamesModule::~AmbrixMoreGamesModule() = default;

std::optional<nlohmann::json> AmbrixMoreGamesModule::storedGames() {
    return AmbrixGameFrameworkAddons::instance().getLocalStore(STORE_KEY, platform::LocalStore::Kind::Object);
}

void AmbrixMoreGamesModule::ini() {
    if (!storedGames()) _bFirst = true;
    update();
}

void AmbrixMoreGamesModule::update() {
    if (_bLoading) return;
    const double now = platform::Runtime::instance().clock().steadyMs();
    if (_nLastUpdateTime && now - *_nLastUpdateTime <= _nTimeInterval) return;
    _bIinitialized = false;
    _bLoading = true;
    auto& hub = AmbrixGameFrameworkAddons::instance();
    const std::string url = hub.more_games_url();
    // Without an address nothing is fetched: the built-in copy is merged on a later turn,
    // as after a failed load.
    if (url.empty()) {
        platform::Runtime::instance().tasks().post([alive = std::weak_ptr<bool>(_alive), this] {
            if (!alive.expired()) mergeBuiltIn();
        });
        return;
    }
    // The loader answers on a later turn; the module may be gone by then.
    hub.asynLoadXML(url, [alive = std::weak_ptr<bool>(_alive), this, url](std::shared_ptr<const pugi::xml_document> xml) {
        if (alive.expired()) return;
        handleList(std::move(xml), url);
    });
}

// A list that cannot be read or parsed falls back to the built-in copy, so a load always
// ends in a merge.
void AmbrixMoreGamesModule::handleList(std::shared_ptr<const pugi::xml_document> xml, const std::string& url) {
    if (xml) {
        merge(*xml);
        return;
    }
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, LOAD_ERROR + url);
    mergeBuiltIn();
}

void AmbrixMoreGamesModule::mergeBuiltIn() {
    pugi::xml_document builtIn;
    platform::loadEmbeddedXml(BUILT_IN_LIST, builtIn);  // an unreadable copy merges as an empty list
    merge(builtIn);
}

void AmbrixMoreGamesModule::merge(const pugi::xml_document& xml) {
    nlohmann::json games = storedGames().value_or(nlohmann::json::object());
    const std::int64_t time = platform::Runtime::instance().clock().wallMs();
    const char* offer = offerElement();
    std::set<std::string> listed;
    std::uint32_t index = 0;
    for (pugi::xml_node game : xml.document_element().children("game")) {
        for (pugi::xml_node platformOffer = game.child(offer); platformOffer;
             platformOffer = platformOffer.next_sibling(offer)) {
            AmbrixGameStructure row(game, index++);
            // A game already stored keeps its seen flag; a new one is seen only on a first run.
            auto stored = games.find(row.id());
            auto previous = stored == games.end() ? std::nullopt : AmbrixGameStructure::restore(*stored);
            row.setActive(previous ? previous->active() : _bFirst);
            nlohmann::json entry = row.object();
            entry[KEY_TIME] = time;
            games[row.id()] = std::move(entry);
            listed.insert(row.id());
        }
    }
    // Games this list no longer offers here go. Judged by id rather than by the merge's
    // time, which two merges in the same millisecond would share.
    for (auto entry = games.begin(); entry != games.end();) {
        entry = listed.count(entry.key()) != 0 ? std::next(entry) : games.erase(entry);
    }
    AmbrixGameFrameworkAddons::instance().setLocalStore(STORE_KEY, std::move(games));
    _bIinitialized = true;
    _bLoading = false;
    _bFirst = false;
    _nLastUpdateTime = platform::Runtime::instance().clock().steadyMs();
    dispatchEventWith(Events::MODULE_MOREGAMES_INITIALIZED);
}

void AmbrixMoreGamesModule::natificate() {
    if (_bIinitialized) {
        notify();
        return;
    }
    if (_pendingNotification.active()) return;
    // The token is a member, so the listener dies with the module.
    _pendingNotification = addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this](const platform::Event&) { notify(); });
}

void AmbrixMoreGamesModule::notify() {
    _pendingNotification.remove();
    std::uint32_t count = isNewGamesNotification();
    if (count > 0) raiseNotification(Events::NOTIFICATION_NEW_GAMES, count);
    if (isUpdateNotification()) raiseNotification(Events::NOTIFICATION_NEW_GAME_VERSION, ++count);
    if (count > 0) dispatchEventWith(Events::NOTIFICATION);
}

std::vector<AmbrixGameStructure> AmbrixMoreGamesModule::games() const {
    std::vector<AmbrixGameStructure> rows;
    if (auto stored = storedGames()) {
        for (const auto& entry : *stored) {
            if (auto row = AmbrixGameStructure::restore(entry)) rows.push_back(std::move(*row));
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index() > b.index(); });
    return rows;
}

std::uint32_t AmbrixMoreGamesModule::isNewGamesNotification() const {
    std::uint32_t count = 0;
    for (const auto& row : games()) {
        if (!row.active()) ++count;
    }
    return count;
}

bool AmbrixMoreGamesModule::isUpdateNotification() const {
    auto stored = storedGames();
    if (!stored) return false;
    auto& hub = AmbrixGameFrameworkAddons::instance();
    auto own = stored->find(hub.app_name());
    if (own == stored->end()) return false;
    auto row = AmbrixGameStructure::restore(*own);
    return row && isNewerVersion(hub.app_version(), row->version());
}

std::uint32_t AmbrixMoreGamesModule::amount_notifications() const {
    return isNewGamesNotification() + (isUpdateNotification() ? 1 : 0);
}

void AmbrixMoreGamesModule::clearNewGamesNotifications() {
    auto stored = storedGames();
    if (!stored || stored->empty()) return;
    for (auto& entry : *stored) {
        if (entry.is_object()) entry[AmbrixGameStructure::KEY_ACTIVE] = true;
    }
    AmbrixGameFrameworkAddons::instance().setLocalStore(STORE_KEY, std::move(*stored));
}

bool AmbrixMoreGamesModule::isNewerVersion(const std::string& own, const std::string& listed) {
    const auto ownParts = splitAtDots(own);
    const auto listedParts = splitAtDots(listed);
    for (std::size_t i = 0; i < ownParts.size(); ++i) {
        const double mine = partNumber(ownParts[i]);
        const double theirs = i < listedParts.size() ? partNumber(listedParts[i]) : std::nan("");
        if (std::isnan(mine) || std::isnan(theirs) || mine == theirs) continue;
        return mine < theirs;
    }
    return false;
}

}  // namespace ambrix

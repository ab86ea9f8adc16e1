#include "framework/extensions/AmbrixMoreGamesModule.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixNotificationModule.hpp"
#include "platform/core/NumberText.hpp"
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

// A version part as a number: decimal digits only (no sign, fraction, exponent or
// space); nothing when it is anything else or too large.
std::optional<std::uint64_t> partNumber(const std::string& part) {
    return platform::wholeNumber<std::uint64_t>(part);
}

void raiseNotification(const char* kind, std::uint32_t count) {
    AmbrixNotificationModule::instance().sendNotification(kind, count);
}

bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

// https, or plain http to this machine itself, where nobody on the way can alter the list
// (local servers of development and tests).
bool isSecureAddress(const std::string& url) {
    for (std::string_view prefix : {"https://", "http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                                    "http://localhost/", "http://[::1]:", "http://[::1]/"}) {
        if (startsWithNoCase(url, prefix) && url.size() > prefix.size()) return true;
    }
    return false;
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
    const std::string url = AmbrixGameFrameworkAddons::instance().more_games_url();
    // Only the answer of the load in flight counts: a loader that answers after the
    // time-out, or after the module is gone, is not heard.
    const std::uint64_t load = ++_loadNumber;
    auto answer = [alive = std::weak_ptr<bool>(_alive), this, load, url](std::shared_ptr<const pugi::xml_document> xml) {
        if (alive.expired() || load != _loadNumber || !_bLoading) return;
        endLoad(std::move(xml), url);
    };
    // The list is fetched over https alone; any other address fails on a later turn, as
    // a load that cannot be read does.
    if (!isSecureAddress(url)) {
        platform::Runtime::instance().tasks().post([answer] { answer(nullptr); });
        return;
    }
    _loadTimeout = platform::Runtime::instance().timers().once(LOAD_TIMEOUT_MS, [answer] { answer(nullptr); });
    AmbrixGameFrameworkAddons::instance().asynLoadXML(url, answer);
}

void AmbrixMoreGamesModule::endLoad(std::shared_ptr<const pugi::xml_document> xml, const std::string& url) {
    _loadTimeout.cancel();
    if (xml && isGamesList(*xml)) {
        merge(*xml);
        finishLoad();
        return;
    }
    if (!url.empty()) AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, LOAD_ERROR + url);
    // A failed load keeps the stored list and its seen flags as they are; only a device
    // that has none yet takes the built-in copy.
    if (!storedGames()) {
        pugi::xml_document builtIn;
        platform::loadEmbeddedXml(BUILT_IN_LIST, builtIn);  // an unreadable copy merges as an empty list
        merge(builtIn);
    }
    finishLoad();
}

// A `games` root of at most MAX_GAMES games, each with an id; anything else is not
// trusted at all.
bool AmbrixMoreGamesModule::isGamesList(const pugi::xml_document& xml) {
    const pugi::xml_node root = xml.document_element();
    if (std::string_view(root.name()) != "games") return false;
    std::size_t count = 0;
    for (pugi::xml_node game : root.children("game")) {
        if (++count > MAX_GAMES || *game.child("id").text().get() == '\0') return false;
    }
    return true;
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
    _bFirst = false;
}

void AmbrixMoreGamesModule::finishLoad() {
    _bIinitialized = true;
    _bLoading = false;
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
        const auto mine = partNumber(ownParts[i]);
        const auto theirs = i < listedParts.size() ? partNumber(listedParts[i]) : std::nullopt;
        if (!mine || !theirs || *mine == *theirs) continue;
        return *mine < *theirs;
    }
    return false;
}

}  // namespace ambrix

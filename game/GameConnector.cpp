/*
 * Sends the game's connect, save, friends and notification calls to the game server and hands the
 * answers to the caller's handlers. The public calls collect values with getPlayerParams(), fill a
 * path template with prepareRequest() and go out through request(), which adds the server's
 * address. Calls made for a player first ask knowsPlayer(), which reports the failure itself. The
 * bonus record links setCrystalsBonusAfterRestore() with save(): a save that went out late enough
 * sets the noted crystals back to 0 once it succeeds.
 */
#include "game/GameConnector.hpp"

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/store/StoreText.hpp"

namespace game {

namespace {

// Placeholders in the path templates, filled by prepareRequest().
constexpr const char* APP_ID = "{app_id}";
constexpr const char* FB_USER_ID = "{fb_user_id}";
constexpr const char* FRIENDS_LIST = "{friends_list}";

// Player parameters and body fields.
constexpr const char* P_APP_ID = "app_id";
constexpr const char* P_OS = "os";
constexpr const char* P_TOKEN = "token";
constexpr const char* P_ID = "id";
constexpr const char* P_NAME = "name";
constexpr const char* P_EMAIL = "email";
constexpr const char* F_DATA = "data";
constexpr const char* F_DEVICE_ID = "device_id";
constexpr const char* F_TITLE = "title";
constexpr const char* F_MESSAGE = "message";
constexpr const char* F_DELAY = "delay";

// Of fixed length, so a log line doesn't show how long the token is.
constexpr const char* MASK = "*****";

void trace(const std::string& line) { platform::Runtime::instance().trace().write(line); }

// A text without the placeholder is left as it is, so one routine can serve all the path
// templates.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    if (auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
}

// A missing field gives an empty string, which masked() takes as nothing to hide.
std::string valueOf(const platform::FormFields& fields, const std::string& name) {
    for (const auto& [field, value] : fields) {
        if (field == name) return value;
    }
    return {};
}

// `text` with every occurrence of `secret` masked, for lines that quote what a server sent.
std::string masked(std::string text, const std::string& secret) {
    // An empty string is found at every position, so without this return the loop below would
    // insert masks without end.
    if (secret.empty()) return text;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 1))
        text.replace(at, secret.size(), MASK);
    return text;
}

// Nothing was sent; the caller still hears back on a later turn, as from the server.
void failLater(const GameConnector::ErrorHandler& onError) {
    if (onError) platform::Runtime::instance().tasks().post([onError] { onError(GameConnector::HTTP_REQUEST_ERROR); });
}

}  // namespace

void GameConnector::connect(const std::string& appId, const std::optional<std::string>& accessToken,
                            const std::optional<Player>& user, SuccessHandler onSuccess, ErrorHandler onError) {
    // On false the error is already on its way to the caller, so this method must not report it
    // again.
    if (!knowsPlayer(user, onError)) return;
    Params params = getPlayerParams(appId, accessToken, user);
    // The app and player ids fill the path; email, name and token go into the body as far as they
    // are known.
    request(platform::HttpMethod::Post, prepareRequest(CONNECT, params), fieldsOf(params, {P_EMAIL, P_NAME, P_TOKEN}),
            std::move(onSuccess), std::move(onError));
}

void GameConnector::save(const std::string& appId, const std::optional<std::string>& accessToken,
                         const std::optional<Player>& user, const nlohmann::json& data, SuccessHandler onSuccess,
                         ErrorHandler onError) {
    if (!knowsPlayer(user, onError)) return;
    Params params = getPlayerParams(appId, accessToken, user);
    // at() can't throw here, because getPlayerParams() sets the system name on each call.
    platform::FormFields fields{{F_DATA, platform::jsonText(data)}, {P_OS, params.at(P_OS)}};
    // The login adds its crystals to the record and saves it in the same turn, just before
    // the bonus is noted; so a save sent in that turn or later carries them, and one sent
    // earlier does not.
    std::weak_ptr<PendingBonus> bonus = _bonus;
    // Taken when the save is sent, since by the time of the answer the counter has moved on.
    auto sentInPass = platform::Runtime::instance().passes();
    auto taken = [bonus, sentInPass, onSuccess = std::move(onSuccess)](const nlohmann::json& answer) {
        // For a save sent in pass 12, a bonus noted in pass 12 or before is cleared, while one
        // noted in pass 13 stays for a later save. This runs for a successful answer only, so a
        // failed save keeps the bonus. The weak pointer covers an answer that comes after the
        // bonus record is gone; the caller's handler still runs.
        if (auto pending = bonus.lock(); pending && pending->grantedInPass <= sentInPass) pending->crystals = 0;
        if (onSuccess) onSuccess(answer);
    };
    request(platform::HttpMethod::Post, prepareRequest(SAVE, params), fields, std::move(taken), std::move(onError));
}

void GameConnector::getFriendsData(const std::string& appId, const std::optional<std::string>& accessToken,
                                   const std::optional<Player>& user, const std::vector<std::string>& friendIds,
                                   SuccessHandler onSuccess, ErrorHandler onError) {
    if (!knowsPlayer(user, onError)) return;
    Params params = getPlayerParams(appId, accessToken, user);
    // A GET with no body fields: the friend ids travel in the path.
    request(platform::HttpMethod::Get, prepareRequest(GET_FRIENDS_DATA, params, friendIds), {}, std::move(onSuccess),
            std::move(onError));
}

// Needs no player record, as the device is named by its id. The delay is sent in milliseconds as
// decimal text.
void GameConnector::activateNatififivation(const std::string& appId, const std::string& deviceId,
                                           const std::string& title, const std::string& message, std::int64_t delayMs,
                                           SuccessHandler onSuccess, ErrorHandler onError) {
    Params params = getPlayerParams(appId);
    platform::FormFields fields{{F_DEVICE_ID, deviceId},
                                {P_OS, params.at(P_OS)},
                                {F_TITLE, title},
                                {F_MESSAGE, message},
                                {F_DELAY, std::to_string(delayMs)}};
    request(platform::HttpMethod::Post, prepareRequest(ACTIVATE_NATIFICATION, params), fields, std::move(onSuccess),
            std::move(onError));
}

void GameConnector::deactivateAllNatififivation(const std::string& appId, const std::string& deviceId,
                                                SuccessHandler onSuccess, ErrorHandler onError) {
    request(platform::HttpMethod::Post, prepareRequest(DEACTIVATE_ALL_NATIFICATIONS, getPlayerParams(appId)),
            {{F_DEVICE_ID, deviceId}}, std::move(onSuccess), std::move(onError));
}

void GameConnector::setCrystalsBonusAfterRestore(double crystals) {
    // Replaces an earlier amount instead of adding to it. The pass noted with it is what save()
    // compares, so call this in the same turn as the save that carries the crystals.
    _bonus->crystals = crystals;
    _bonus->grantedInPass = platform::Runtime::instance().passes();
}

GameConnector::Params GameConnector::getPlayerParams(const std::string& appId,
                                                     const std::optional<std::string>& accessToken,
                                                     const std::optional<Player>& user) const {
    Params params{{P_APP_ID, appId}, {P_OS, ambrix::AmbrixGameFrameworkAddons::instance().isIOs() ? "ios" : "android"}};
    // Values that are not there get no entry, which is how fieldsOf() knows to leave them out. An
    // empty token counts as absent.
    if (accessToken && !accessToken->empty()) params[P_TOKEN] = *accessToken;
    if (user) {
        params[P_ID] = user->id;
        if (user->name) params[P_NAME] = *user->name;
        if (user->email) params[P_EMAIL] = *user->email;
    }
    return params;
}

std::string GameConnector::prepareRequest(std::string path, const Params& params,
                                          const std::vector<std::string>& friendIds) {
    auto param = [&params](const char* name) {
        auto found = params.find(name);
        // Encoded here, so the params map keeps plain values that can also go into the form body.
        return found == params.end() ? std::string() : platform::percentEncode(found->second);
    };
    replaceFirst(path, APP_ID, param(P_APP_ID));
    replaceFirst(path, FB_USER_ID, param(P_ID));
    // The server splits the list at the commas; it expects one after the last id too.
    std::string friends = "friends=";
    // Each id is encoded by itself and the commas stay literal: ids 12 and 34 give
    // "friends=12,34,", and an empty list gives "friends=".
    for (const std::string& id : friendIds) friends += platform::percentEncode(id) + ",";
    replaceFirst(path, FRIENDS_LIST, friends);
    return path;
}

// A parameter without a value is left out of the body.
platform::FormFields GameConnector::fieldsOf(const Params& params, std::initializer_list<const char*> names) {
    platform::FormFields fields;
    // The fields follow the order of the given names, not that of the map.
    for (const char* name : names) {
        if (auto found = params.find(name); found != params.end()) fields.emplace_back(name, found->second);
    }
    return fields;
}

// Decides and reports in one step: on false onError has been posted for a later turn, and the
// caller has only to return.
bool GameConnector::knowsPlayer(const std::optional<Player>& user, const ErrorHandler& onError) {
    if (user && !user->id.empty()) return true;
    trace("GameConnector: no player record, nothing sent");
    failLater(onError);
    return false;
}

void GameConnector::request(platform::HttpMethod method, const std::string& path, const platform::FormFields& fields,
                            SuccessHandler onSuccess, ErrorHandler onError) const {
    // Looked up for each request, so a changed address holds from the next call on.
    auto base = ambrix::ServiceAddresses::instance().address(ambrix::ServiceAddresses::Service::GameServer);
    if (!base) {
        trace("GameConnector: no game server address, nothing sent");
        failLater(onError);
        return;
    }
    std::string url = *base;
    // Joins base and path with a slash when the base lacks one: "base/v1" becomes "base/v1/". The
    // empty test comes first because back() needs at least one character.
    if (url.empty() || url.back() != '/') url += '/';
    url += path;
    trace(std::string("GameConnector ") + (method == platform::HttpMethod::Post ? "POST " : "GET ") + url);
    // The token is masked by its field name; other fields are written to the trace in full.
    for (const auto& [name, value] : fields) trace("GameConnector field " + name + " " + (name == P_TOKEN ? MASK : value));

    platform::HttpRequest sent{method, url, platform::formBody(fields), platform::FORM_CONTENT_TYPE, _timeout};
    // Holds the handlers and a copy of the token but not the connector, so an answer can arrive
    // after the connector is gone. The token is kept to mask it in a reply that quotes it.
    auto answered = [secret = valueOf(fields, P_TOKEN), onSuccess = std::move(onSuccess),
                     onError = std::move(onError)](platform::HttpResponse response) {
        trace("GameConnector status " + std::to_string(response.status));
        // The handler gets the same error code for each failed answer; the actual status appears
        // only in the trace line above.
        if (!response.succeeded()) {
            if (onError) onError(HTTP_REQUEST_ERROR);
            return;
        }
        auto answer = platform::store_text::read(response.body);
        // A successful status with an unreadable body still counts as success. The handler then
        // receives an empty object, so it can rely on the type but must allow for missing keys.
        if (!answer || !answer->is_object()) {
            trace("request error parse " + masked(response.body, secret) + " " +
                  (answer ? "not an object" : "not JSON"));
            answer = nlohmann::json::object();
        }
        if (onSuccess) onSuccess(*answer);
    };
    platform::Runtime::instance().http().send(std::move(sent), std::move(answered));
}

std::optional<GameConnector::Player> GameConnector::playerOf(const std::shared_ptr<ambrix::AmbrixFaceBookUser>& user) {
    // Refuses the same cases as knowsPlayer(), so a user without an id becomes no player at all,
    // and calls made with the result end in onError.
    if (!user || !user->id() || user->id()->empty()) return std::nullopt;
    return Player{*user->id(), user->name(), user->email()};
}

}  // namespace game

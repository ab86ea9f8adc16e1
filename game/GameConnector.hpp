#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/UrlEncoding.hpp"

namespace ambrix {
class AmbrixFaceBookUser;
}

namespace game {

// The game's only client of the maker's game server, which files a copy of each player's
// record under the Facebook application id and user id, hands out the friends' copies
// and sends push reminders when asked. Each request goes out at once, on its own, over
// the runtime's HTTP client, and exactly one of its optional handlers is called, always
// on a later turn: success with the answer for a 2xx status (an object; `{}` when the
// answer is not a JSON object), error with "httpRequestError" for every other status, a
// failed transport, no answer within the time-out, no server address, or no player to
// file a player's request under. Ids in paths and queries and every form value are
// percent-encoded. The protocol is the server's: `save` and `getFriendsData` name the
// player only in the path and carry no token, so the server takes them on trust. The
// token is sent by `connect` alone and never written to the debug output.
class GameConnector : public platform::Singleton<GameConnector> {
public:
    // Paths under the server's base address.
    static constexpr const char* CONNECT = "{app_id}/{fb_user_id}/connect";
    static constexpr const char* SAVE = "{app_id}/{fb_user_id}/score";
    static constexpr const char* GET_FRIENDS_DATA = "{app_id}/{fb_user_id}/friends?{friends_list}";
    static constexpr const char* ACTIVATE_NATIFICATION = "{app_id}/set-notification";
    static constexpr const char* DEACTIVATE_ALL_NATIFICATIONS = "{app_id}/clear-notification";

    static constexpr const char* HTTP_REQUEST_ERROR = "httpRequestError";
    static constexpr std::chrono::milliseconds REQUEST_TIMEOUT{30000};

    // What the server is told of the Facebook user record. An empty id counts as no record.
    struct Player {
        std::string id;
        std::optional<std::string> name;
        std::optional<std::string> email;
    };
    // The server's record of a social user; nothing without a user or an id.
    static std::optional<Player> playerOf(const std::shared_ptr<ambrix::AmbrixFaceBookUser>& user);
    using SuccessHandler = std::function<void(const nlohmann::json& answer)>;
    using ErrorHandler = std::function<void(const std::string& error)>;

    explicit GameConnector(Token) {}

    // The player's saved copy, under "result" and the player's id.
    void connect(const std::string& appId, const std::optional<std::string>& accessToken,
                 const std::optional<Player>& user, SuccessHandler onSuccess = nullptr, ErrorHandler onError = nullptr);
    // Files `data` (the player store's record) as the player's copy. The token is not sent.
    void save(const std::string& appId, const std::optional<std::string>& accessToken, const std::optional<Player>& user,
              const nlohmann::json& data, SuccessHandler onSuccess = nullptr, ErrorHandler onError = nullptr);
    // The friends' copies, under "result" and each friend's id. The token is not sent.
    void getFriendsData(const std::string& appId, const std::optional<std::string>& accessToken,
                        const std::optional<Player>& user, const std::vector<std::string>& friendIds,
                        SuccessHandler onSuccess = nullptr, ErrorHandler onError = nullptr);
    // A push message to the device `delayMs` from now (0 or less: at once).
    void activateNatififivation(const std::string& appId, const std::string& deviceId, const std::string& title,
                                const std::string& message, std::int64_t delayMs, SuccessHandler onSuccess = nullptr,
                                ErrorHandler onError = nullptr);
    // Drops the device's reminders not sent yet.
    void deactivateAllNatififivation(const std::string& appId, const std::string& deviceId,
                                     SuccessHandler onSuccess = nullptr, ErrorHandler onError = nullptr);

    // Crystals granted at the latest login that the next restore from the server adds on
    // top of the server's count. A save that carries them in the record clears them once
    // the server has taken it, so a later connect cannot grant them twice.
    double crystalsBonusAfterRestore() const { return _bonus->crystals; }
    void setCrystalsBonusAfterRestore(double crystals);

    // How long a request may go unanswered before it fails; REQUEST_TIMEOUT unless a test
    // shortens it.
    void setTimeout(std::chrono::milliseconds timeout) { _timeout = timeout; }

private:
    using Params = std::map<std::string, std::string>;
    struct PendingBonus {
        double crystals = 0;
        std::uint64_t grantedInPass = 0;
    };

    Params getPlayerParams(const std::string& appId, const std::optional<std::string>& accessToken = std::nullopt,
                           const std::optional<Player>& user = std::nullopt) const;
    static std::string prepareRequest(std::string path, const Params& params,
                                      const std::vector<std::string>& friendIds = {});
    static platform::FormFields fieldsOf(const Params& params, std::initializer_list<const char*> names);
    // False, after booking the error handler, when there is no player to file under.
    static bool knowsPlayer(const std::optional<Player>& user, const ErrorHandler& onError);
    void request(platform::HttpMethod method, const std::string& path, const platform::FormFields& fields,
                 SuccessHandler onSuccess, ErrorHandler onError) const;

    std::chrono::milliseconds _timeout = REQUEST_TIMEOUT;
    // Shared with the answers of saves in flight, which hold it weakly.
    std::shared_ptr<PendingBonus> _bonus = std::make_shared<PendingBonus>();
};

}  // namespace game

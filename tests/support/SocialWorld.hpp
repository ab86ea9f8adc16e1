#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/ManualClock.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedFacebook.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

namespace test {

// The whole game started headless with a scripted Facebook extension and a scripted HTTP
// client standing in for the game server and the picture host, on a manual clock, so a
// test plays the login, the server's answers and the pictures' arrival step by step.
// Nothing leaves the process.
enum class Facebook {
    LoggedOut,
    LoggedIn,  // a login kept from an earlier run
    Missing,   // no extension: the desktop, where the network is unsupported
};

class SocialWorld {
public:
    static constexpr const char* SERVER = "http://game-server.test/";
    static constexpr const char* PICTURES = "https://graph.facebook.com/";
    static constexpr const char* PLAYER_ID = "100";

    explicit SocialWorld(Facebook facebook = Facebook::LoggedOut);
    bool started() const { return _started; }

    // Answers the connection's profile request with the player, then its friends request
    // with these friends (id and name), and runs the turns that follow.
    void knowPlayerAndFriends(const std::vector<std::pair<std::string, std::string>>& friends);
    // How the game server answers the player's connect and friends' data requests: the
    // body given (status 200), or a failure when none.
    void connectAnswers(const std::optional<std::string>& body);
    void friendsDataAnswers(const std::optional<std::string>& body);
    // The server's saved copies keyed by user id, as its answers carry them.
    static std::string resultOf(const nlohmann::json& result);
    // Every picture is a square of one colour (0xRRGGBBAA).
    void picturesAre(std::uint32_t rgba);
    // Runs the queued turns and a few frames.
    static void settle();

    // Requests sent (game server) or fetched (pictures) whose address holds `part`.
    std::size_t requestsTo(const std::string& part) const;
    static std::string playerPath();
    ManualClock& clock() const;

    ScopedEnvironment server{"HULVENOR_GAME_SERVER_URL", std::string(SERVER)};
    ScriptedHttpClient& http;
    std::shared_ptr<ScriptedFacebook> facebook = std::make_shared<ScriptedFacebook>();

private:
    bool _started = false;
};

}  // namespace test

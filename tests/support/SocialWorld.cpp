#include "tests/support/SocialWorld.hpp"

#include <algorithm>

#include "framework/extensions/platform/FacebookExtension.hpp"
#include "game/GameEngine.hpp"
#include "platform/extensions/Extensions.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/PngBytes.hpp"

namespace test {

SocialWorld::SocialWorld(Facebook kind) : http(installScriptedHttp()) {
    facebook->loggedIn = kind == Facebook::LoggedIn;
    if (kind != Facebook::Missing) platform::Extensions::instance().add(ambrix::FacebookExtension::NAME, facebook);
    _started = startGameHeadless(768, 1364) && waitForTheGate();
}

// The two responses belong to successive requests, profile first and friends second, so frames run
// between them to let the second request be made.
void SocialWorld::knowPlayerAndFriends(const std::vector<std::pair<std::string, std::string>>& friends) {
    facebook->respond(nlohmann::json{{"id", PLAYER_ID}, {"name", "Player"}, {"email", "p@example.org"}}.dump());
    settle();
    nlohmann::json data = nlohmann::json::array();
    for (const auto& [id, name] : friends) data.push_back({{"id", id}, {"name", name}});
    facebook->respond(nlohmann::json{{"data", data}}.dump());
    settle();
}

std::string SocialWorld::playerPath() {
    return std::string(SERVER) + game::GameEngine::instance().getGameStructure().facebookAppID() + "/" + PLAYER_ID + "/";
}

void SocialWorld::connectAnswers(const std::optional<std::string>& body) { http.answer(playerPath() + "connect", body); }
void SocialWorld::friendsDataAnswers(const std::optional<std::string>& body) { http.answer(playerPath() + "friends", body); }
std::string SocialWorld::resultOf(const nlohmann::json& result) { return nlohmann::json{{"result", result}}.dump(); }

void SocialWorld::picturesAre(std::uint32_t rgba) { http.answer(PICTURES, pngBytes(solidBitmap(64, 64, rgba))); }

void SocialWorld::settle() { pumpFrames(3); }

// Matches by substring and adds up both logs of the HTTP client, since a request may stand in
// either one.
std::size_t SocialWorld::requestsTo(const std::string& part) const {
    auto holds = [&](const std::string& url) { return url.find(part) != std::string::npos; };
    std::size_t count = static_cast<std::size_t>(std::count_if(http.requests().begin(), http.requests().end(), holds));
    for (const auto& request : http.sent()) count += holds(request.url) ? 1 : 0;
    return count;
}

// The cast is unchecked, so it holds only while the runtime runs on a ManualClock.
ManualClock& SocialWorld::clock() const { return static_cast<ManualClock&>(platform::Runtime::instance().clock()); }

}  // namespace test

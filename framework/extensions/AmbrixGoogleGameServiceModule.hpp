#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class GoogleGameServicesExtension;

// Google Play game services on Android. init() starts the extension (release builds pass
// true) and waits for its answer; a failure to start or a failed answer goes to the
// debug output and the player is never signed in. It reports nothing back: every fault,
// whatever the extension throws included, ends as a debug line.
//
// Signed out, a show request opens the sign-in dialogue instead (the player asks again
// once signed in) and a report is dropped, never queued.
class AmbrixGoogleGameServiceModule : public platform::EventDispatcher,
                                      public platform::Singleton<AmbrixGoogleGameServiceModule> {
public:
    static constexpr const char* INIT_ERROR = "AmbrixGoogleGameServiceModule init Error";
    static constexpr const char* INIT_RESULT = "onInit result = ";
    static constexpr const char* REQUEST_ERROR = "AmbrixGoogleGameServiceModule request Error";

    explicit AmbrixGoogleGameServiceModule(Token);
    ~AmbrixGoogleGameServiceModule() override;

    void init();
    bool isLogined() const;
    void showAchievements();
    void showLeaderboard(const std::string& _leader_board_id);
    void submitScoreToLeaderBoard(const std::string& _leader_board_id, double _score);
    void takeAchievement(const std::string& _achievement_id);

private:
    void handleInit(const platform::Event& event);
    void subscribeSignIn();
    void handleTryingSilentSignIn(const platform::Event& event);
    // Runs a call on the extension; a missing extension or a throw becomes a debug line.
    void guarded(const std::function<void(GoogleGameServicesExtension&)>& call) const;
    void whenSignedIn(const std::function<void(GoogleGameServicesExtension&)>& call);
    void showOrSignIn(const std::function<void(GoogleGameServicesExtension&)>& show);

    std::shared_ptr<GoogleGameServicesExtension> _extension;
    platform::Subscription _initAnswer;
    std::vector<platform::Subscription> _signInEvents;
};

}  // namespace ambrix

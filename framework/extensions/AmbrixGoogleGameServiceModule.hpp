#pragma once
#include <memory>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class GoogleGameServicesExtension;

// Google Play game services on Android. init() starts the extension (release builds pass
// true) and waits for its answer; a failure to start or a failed answer goes to the
// debug output and the player is never signed in.
class AmbrixGoogleGameServiceModule : public platform::EventDispatcher,
                                      public platform::Singleton<AmbrixGoogleGameServiceModule> {
public:
    static constexpr const char* INIT_ERROR = "AmbrixGoogleGameServiceModule init Error";
    static constexpr const char* INIT_RESULT = "onInit result = ";

    explicit AmbrixGoogleGameServiceModule(Token);
    ~AmbrixGoogleGameServiceModule() override;

    void init();
    bool isLogined() const;
    // Signed in: unlocks the achievement; otherwise the report is dropped.
    void takeAchievement(const std::string& _achievement_id);

private:
    void handleInit(const platform::Event& event);

    std::shared_ptr<GoogleGameServicesExtension> _extension;
    platform::Subscription _initAnswer;
};

}  // namespace ambrix

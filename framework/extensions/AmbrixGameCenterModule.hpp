#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class GameCenterExtension;

// Game Center on iOS. ini() finds the extension, switches achievement banners on where
// offered, starts authenticating the local player and then relays the extension's events
// as its own. Without the extension (every other platform) it logs once and stays
// unavailable: the player is never authenticated.
class AmbrixGameCenterModule : public platform::EventDispatcher, public platform::Singleton<AmbrixGameCenterModule> {
public:
    static constexpr const char* INI_ERROR = "GameCenter::Error INI GameCenter System. Exctension should be in PACKAGE";
    static constexpr const char* TRYING_TO_LOGIN = "GameCenter::User is not login. Trying to login...";

    explicit AmbrixGameCenterModule(Token);
    ~AmbrixGameCenterModule() override;

    void ini();
    bool isUserAuthenticated() const;
    // Reports an achievement's progress. Before the player is authenticated the report
    // waits for the authentication's answer (once); unavailable, it fails at once.
    void takeAchievement(const std::string& _name, double _value = 100, bool _with_out_login = false);

private:
    bool isAvailable() const;
    void startAuthentication();
    void handleAuthentication(const char* extensionEvent, const char* analyticsAction);
    void subscribe();

    void replayDeferred();

    struct DeferredAchievement {
        std::string name;
        double value;
    };
    std::shared_ptr<GameCenterExtension> _extension;
    std::vector<DeferredAchievement> _deferred;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix

#pragma once
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// Google Play game services as AmbrixGoogleGameServiceModule uses it. initialize() is
// answered later by INIT, whose data holds the outcome as a std::string under "status".
// The sign-in events follow; TRYING_SILENT_SIGN_IN carries a bool under "silent", ERROR
// and CANCELLED a std::string under "message". Any call may throw when the service fails.
class GoogleGameServicesExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.googlegameservices";

    static constexpr const char* INIT = "init";
    static constexpr const char* STATUS = "status";

    static constexpr const char* STATUS_SUCCESS = "SUCCESS";
    static constexpr const char* STATUS_SERVICE_MISSING = "SERVICE_MISSING";
    static constexpr const char* STATUS_SERVICE_VERSION_UPDATING = "SERVICE_VERSION_UPDATING";
    static constexpr const char* STATUS_SERVICE_VERSION_UPDATE_REQUIRED = "SERVICE_VERSION_UPDATE_REQUIRED";
    static constexpr const char* STATUS_SERVICE_DISABLED = "SERVICE_DISABLED";
    static constexpr const char* STATUS_SERVICE_INVALID = "SERVICE_INVALID";

    static constexpr const char* TRYING_SILENT_SIGN_IN = "tryingSilentSignIn";
    static constexpr const char* SIGNED_IN = "signedIn";
    static constexpr const char* SIGNED_OUT = "signedOut";
    static constexpr const char* ERROR = "error";
    static constexpr const char* CANCELLED = "cancelled";
    static constexpr const char* SETTINGS_DISMISSED = "settingsDismissed";
    static constexpr const char* AUTHORISED = "authorised";
    static constexpr const char* SILENT = "silent";
    static constexpr const char* MESSAGE = "message";

    virtual void initialize(bool release) = 0;
    virtual bool isSignedIn() const = 0;
    // Opens the service's sign-in dialogue.
    virtual void signIn() = 0;
    virtual void showAchievements() = 0;
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void submitScore(const std::string& leaderboardId, double score) = 0;
    virtual void unlockAchievement(const std::string& id) = 0;
};

}  // namespace ambrix

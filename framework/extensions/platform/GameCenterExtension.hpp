#pragma once
#include <cstdint>
#include <string>

#include "platform/events/EventDispatcher.hpp"
#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The Game Center service as AmbrixGameCenterModule uses it. Requests are answered later
// by the events below, dispatched on the extension without data.
class GameCenterExtension : public platform::Extension, public platform::EventDispatcher {
public:
    static constexpr const char* NAME = "extension.gamecenter";

    static constexpr const char* AUTHENTICATION_SUCCEEDED = "authenticationSucceeded";
    static constexpr const char* AUTHENTICATION_FAILED = "authenticationFailed";
    static constexpr const char* LEADERBOARD_VIEW_OPENED = "leaderboardViewOpened";
    static constexpr const char* LEADERBOARD_VIEW_CLOSED = "leaderboardViewClosed";
    static constexpr const char* ACHIEVEMENTS_VIEW_OPENED = "achievementsViewOpened";
    static constexpr const char* ACHIEVEMENTS_VIEW_CLOSED = "achievementsViewClosed";
    static constexpr const char* SCORE_REPORT_SUCCEEDED = "scoreReportSucceeded";
    static constexpr const char* SCORE_REPORT_FAILED = "scoreReportFailed";
    static constexpr const char* ACHIEVEMENT_REPORT_SUCCEEDED = "achievementReportSucceeded";
    static constexpr const char* ACHIEVEMENT_REPORT_FAILED = "achievementReportFailed";
    static constexpr const char* ACHIEVEMENT_RESET_SUCCEEDED = "achievementResetSucceeded";
    static constexpr const char* ACHIEVEMENT_RESET_FAILED = "achievementResetFailed";

    // Game Center can be used on this device.
    virtual bool isAvailable() const = 0;
    virtual bool isUserAuthenticated() const = 0;
    virtual bool areAchievementBannersAvailable() const = 0;
    virtual void setShowAchievementBanners(bool show) = 0;
    // Answered by AUTHENTICATION_SUCCEEDED or AUTHENTICATION_FAILED.
    virtual void authenticateLocalPlayer() = 0;
    // Answered by ACHIEVEMENT_REPORT_SUCCEEDED or ACHIEVEMENT_REPORT_FAILED.
    virtual void reportAchievement(const std::string& id, double percent) = 0;
    // Answered by SCORE_REPORT_SUCCEEDED or SCORE_REPORT_FAILED.
    virtual void reportScore(std::int32_t score, const std::string& leaderboardId) = 0;
    // Answered by ACHIEVEMENT_RESET_SUCCEEDED or ACHIEVEMENT_RESET_FAILED.
    virtual void resetAchievements() = 0;
    // Answered by ACHIEVEMENTS_VIEW_CLOSED, also when the view cannot be shown.
    virtual void showAchievementsView() = 0;
    // Answered by LEADERBOARD_VIEW_CLOSED, also when the view cannot be shown.
    virtual void showLeaderboardView(const std::string& leaderboardId) = 0;
};

}  // namespace ambrix

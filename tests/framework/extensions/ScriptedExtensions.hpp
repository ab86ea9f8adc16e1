#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/LogText.hpp"
#include "framework/extensions/platform/GameCenterExtension.hpp"
#include "framework/extensions/platform/GoogleGameServicesExtension.hpp"
#include "framework/extensions/platform/LocalNotificationExtension.hpp"
#include "framework/extensions/platform/RateBoxExtension.hpp"
#include "framework/extensions/platform/VibrationExtension.hpp"
#include "platform/extensions/Extensions.hpp"
#include "tests/support/ScriptedAdExtensions.hpp"

namespace test {

// Stand-ins for the outside services: each records the calls it gets, in order, and
// answers with what the test set. Events are raised by the test on the stand-in.
struct CallLog {
    std::vector<std::string> calls;
};

struct ScriptedGameCenter final : ambrix::GameCenterExtension, CallLog {
    bool available = true;
    bool authenticated = false;
    bool banners = true;
    bool isAvailable() const override { return available; }
    bool isUserAuthenticated() const override { return authenticated; }
    bool areAchievementBannersAvailable() const override { return banners; }
    void setShowAchievementBanners(bool show) override { calls.push_back(show ? "banners on" : "banners off"); }
    void authenticateLocalPlayer() override { calls.push_back("authenticate"); }
    void reportAchievement(const std::string& id, double percent) override {
        calls.push_back("report " + id + " " + std::to_string(static_cast<int>(percent)));
    }
    void reportScore(std::int32_t score, const std::string& id) override {
        calls.push_back("score " + id + " " + std::to_string(score));
    }
    void resetAchievements() override { calls.push_back("reset"); }
    void showAchievementsView() override { calls.push_back("achievements view"); }
    void showLeaderboardView(const std::string& id) override { calls.push_back("leaderboard view " + id); }
};

struct ScriptedRateBox final : ambrix::RateBoxExtension, CallLog {
    bool supported = true;
    std::string storeId;
    ambrix::RateBoxTexts texts;
    std::array<int, 4> conditions{-1, -1, -1, -1};
    bool isSupported() const override { return supported; }
    void create(const std::string& id, const ambrix::RateBoxTexts& t, const std::array<int, 4>& c) override {
        calls.push_back("create");
        storeId = id;
        texts = t;
        conditions = c;
    }
    void setAutoPrompt(bool enabled) override { calls.push_back(enabled ? "auto on" : "auto off"); }
    void onLaunch() override { calls.push_back("launch"); }
};

struct ScriptedVibration final : ambrix::VibrationExtension {
    bool supported = true;
    std::vector<std::uint32_t> vibrations;
    bool isSupported() const override { return supported; }
    void vibrate(std::uint32_t milliseconds) override { vibrations.push_back(milliseconds); }
};

struct ScriptedGameServices final : ambrix::GoogleGameServicesExtension, CallLog {
    bool signedIn = false;
    void initialize(bool release) override { calls.push_back(release ? "initialize release" : "initialize debug"); }
    std::string failure;  // when set, every request throws it
    bool isSignedIn() const override {
        throwIfFailing();
        return signedIn;
    }
    void signIn() override { record("sign in"); }
    void showAchievements() override { record("achievements window"); }
    void showLeaderboard(const std::string& id) override { record("leaderboard window " + id); }
    void submitScore(const std::string& id, double score) override { record("score " + id + " " + ambrix::logText(score)); }
    void unlockAchievement(const std::string& id) override { record("unlock " + id); }
    void record(const std::string& call) {
        throwIfFailing();
        calls.push_back(call);
    }
    void throwIfFailing() const {
        if (!failure.empty()) throw std::runtime_error(failure);
    }
    void answerInit(const std::string& status) {
        dispatchEventWith(INIT, false, platform::EventData{{STATUS, status}});
    }
};

struct ScriptedNotifications final : ambrix::LocalNotificationExtension {
    std::vector<std::pair<std::string, std::uint32_t>> raised;
    void sendNotification(const std::string& kind, std::uint32_t count) override { raised.emplace_back(kind, count); }
};

// Registers a new stand-in under its service's name and hands it back.
template <class T>
std::shared_ptr<T> registerStandIn() {
    auto standIn = std::make_shared<T>();
    platform::Extensions::instance().add(T::NAME, standIn);
    return standIn;
}

}  // namespace test

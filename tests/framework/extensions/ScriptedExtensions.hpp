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
#include "framework/extensions/platform/ShareExtension.hpp"
#include "framework/extensions/platform/VibrationExtension.hpp"
#include "platform/extensions/Extensions.hpp"
#include "tests/support/ScriptedAdExtensions.hpp"

namespace test {

// Stand-ins for the outside services: each records the calls it gets, in order, and
// answers with what the test set. Events are raised by the test on the stand-in.
struct CallLog {
    // One vector of plain strings lets a test compare calls, arguments and order in a single
    // expectation, and clear them between steps.
    std::vector<std::string> calls;
};

struct ScriptedGameCenter final : ambrix::GameCenterExtension, CallLog {
    bool available = true;
    // Raising AUTHENTICATION_SUCCEEDED does not set this. A test that plays a login sets the field
    // first and then dispatches the event, so that a listener asking back gets the matching
    // answer.
    bool authenticated = false;
    bool banners = true;
    bool isAvailable() const override { return available; }
    bool isUserAuthenticated() const override { return authenticated; }
    bool areAchievementBannersAvailable() const override { return banners; }
    void setShowAchievementBanners(bool show) override { calls.push_back(show ? "banners on" : "banners off"); }
    // Leaves the login pending: no answer comes until the test dispatches one.
    void authenticateLocalPlayer() override { calls.push_back("authenticate"); }
    void reportAchievement(const std::string& id, double percent) override {
        // The cast cuts off the fraction, so 99.9 would be logged as 99 and 100 as 100.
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
    // The -1 values tell a create() that passed zeros from one that never ran.
    std::array<int, 4> conditions{-1, -1, -1, -1};
    bool isSupported() const override { return supported; }
    // Keeps the arguments in fields and logs only the bare word, so the set-up texts can be
    // checked one by one.
    void create(const std::string& id, const ambrix::RateBoxTexts& t, const std::array<int, 4>& c) override {
        calls.push_back("create");
        storeId = id;
        texts = t;
        conditions = c;
    }
    void setAutoPrompt(bool enabled) override { calls.push_back(enabled ? "auto on" : "auto off"); }
    void onLaunch() override { calls.push_back("launch"); }
    bool conditionsMet = true;
    bool rated = false;
    bool areRatingConditionsMet() const override { return conditionsMet; }
    bool didRateCurrentVersion() const override { return rated; }
    // Overwrites the texts from create(), so `texts` holds whichever set came last. No choice
    // event follows; a test that wants one raises it.
    void showRatingPrompt(const ambrix::RateBoxTexts& t) override {
        calls.push_back("show");
        texts = t;
    }
};

struct ScriptedVibration final : ambrix::VibrationExtension {
    bool supported = true;
    std::vector<std::uint32_t> vibrations;
    bool isSupported() const override { return supported; }
    // Records even while `supported` is false, so a missing support check in the caller would show
    // up as an extra entry.
    void vibrate(std::uint32_t milliseconds) override { vibrations.push_back(milliseconds); }
};

struct ScriptedGameServices final : ambrix::GoogleGameServicesExtension, CallLog {
    bool signedIn = false;
    // Goes straight to the log instead of through record(), so it works even while `failure` is
    // set.
    void initialize(bool release) override { calls.push_back(release ? "initialize release" : "initialize debug"); }
    std::string failure;  // when set, every request throws it
    // Throws like the requests do, though as a query it leaves no line in the log.
    bool isSignedIn() const override {
        throwIfFailing();
        return signedIn;
    }
    void signIn() override { record("sign in"); }
    void showAchievements() override { record("achievements window"); }
    void showLeaderboard(const std::string& id) override { record("leaderboard window " + id); }
    void submitScore(const std::string& id, double score) override { record("score " + id + " " + ambrix::logText(score)); }
    void unlockAchievement(const std::string& id) override { record("unlock " + id); }
    // The check comes before the push, so a request that fails is not listed in `calls`.
    void record(const std::string& call) {
        throwIfFailing();
        calls.push_back(call);
    }
    void throwIfFailing() const {
        if (!failure.empty()) throw std::runtime_error(failure);
    }
    // Plays the service's answer to initialize(), which the test may give at any later moment. The
    // status travels in the event data under the key STATUS.
    void answerInit(const std::string& status) {
        dispatchEventWith(INIT, false, platform::EventData{{STATUS, status}});
    }
};

// The manager keeps every notification raised; `raised` lists them as (code, number).
struct ScriptedNotificationManager final : ambrix::LocalNotificationManager {
    // Filled together with `notifications`, one entry each per call, so the same index in both
    // vectors means the same notification.
    std::vector<std::pair<std::string, std::uint32_t>> raised;
    std::vector<ambrix::LocalNotification> notifications;
    void notifyUser(const std::string& code, const ambrix::LocalNotification& notification) override {
        raised.emplace_back(code, notification.numberAnnotation);
        notifications.push_back(notification);
    }
};

struct ScriptedNotifications final : ambrix::LocalNotificationExtension {
    // There are two separate ways to be without notifications: this flag makes the query answer
    // no, while `managerMade` set to false lets the query pass and makes createManager() return
    // null.
    bool notificationsBuilt = true;
    bool managerMade = true;
    // Made up front and returned by each successful createManager() call, so a test can look into
    // it before or after the module asks.
    std::shared_ptr<ScriptedNotificationManager> manager = std::make_shared<ScriptedNotificationManager>();
    bool hasNotifications() const override { return notificationsBuilt; }
    std::shared_ptr<ambrix::LocalNotificationManager> createManager() override {
        return managerMade ? manager : nullptr;
    }
};

// A share sheet writes what it is given into the shared call log of its extension.
struct ScriptedShareView final : ambrix::ShareView {
    std::string name;
    // Must be set before the first call on the sheet, because each method writes through it
    // without a null check. createView() does so.
    std::shared_ptr<CallLog> log;
    bool takesMessages = true;
    void clear() override { log->calls.push_back(name + " clear"); }
    void addLink(const std::string& url) override { log->calls.push_back(name + " link " + url); }
    // A null image gets its own wording, so passing none on can be told from not calling this at
    // all.
    void addImage(std::shared_ptr<const native::BitmapData> image) override {
        log->calls.push_back(name + (image ? " image" : " no image"));
    }
    // Logs the message even when it is about to refuse it; the refusal shows in the return value
    // alone.
    bool setMessage(const std::string& message) override {
        log->calls.push_back(name + " message " + message);
        return takesMessages;
    }
    void launch() override { log->calls.push_back(name + " launch"); }
};

struct ScriptedShare final : ambrix::ShareExtension {
    bool supported = true;
    bool viewsTakeMessages = true;
    std::shared_ptr<CallLog> log = std::make_shared<CallLog>();
    // Keeps each sheet in order of creation, including ones the module has since replaced, so
    // tests can raise events on old sheets.
    std::vector<std::shared_ptr<ScriptedShareView>> views;
    bool isSupported() const override { return supported; }
    std::shared_ptr<ambrix::ShareView> createView(Service service) override {
        // Indexed by the number of the service, so the order here must match the enumerators. A
        // further service needs a name added, or the lookup would read past the end.
        static constexpr const char* NAMES[] = {"facebook", "twitter", "weibo"};
        auto view = std::make_shared<ScriptedShareView>();
        view->name = NAMES[static_cast<int>(service)];
        view->log = log;
        // Copied at creation: changing viewsTakeMessages later leaves existing sheets as they are.
        view->takesMessages = viewsTakeMessages;
        views.push_back(view);
        return view;
    }
};

// Registers a new stand-in under its service's name and hands it back.
template <class T>
std::shared_ptr<T> registerStandIn() {
    auto standIn = std::make_shared<T>();
    platform::Extensions::instance().add(T::NAME, standIn);
    return standIn;
}

}  // namespace test

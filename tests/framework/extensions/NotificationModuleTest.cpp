/*
 * Sends notifications through the notification module and checks what reaches the extension's
 * manager, what is logged and which count is returned. A scripted extension records the raised
 * notifications, so tests compare its lists after a call. The hub is started first because the
 * module takes its language from it. One suite covers the texts and settings of the known kinds;
 * the other covers an unknown kind, manager events and missing parts of the extension.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixNotificationModule.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

// One language and kind with the exact texts expected. `kind` is both the argument of the call and
// the name under which the notification must be recorded.
struct KindCase {
    const char* language;
    const char* kind;
    const char* title;
    const char* body;
};

class ExtensionsNotificationKinds : public testing::TestWithParam<KindCase> {
protected:
    // The extension is registered after the hub has started but before a test first asks the
    // module to send something.
    void SetUp() override {
        test::enableSystemLog();
        test::installScriptedHttp();
        test::startHub();
        notifications = test::registerStandIn<test::ScriptedNotifications>();
    }
    std::shared_ptr<test::ScriptedNotifications> notifications;
};

}  // namespace

// Each kind takes its title (also the ticker) and body from the dictionary in the hub's
// language, and every notification carries the same fixed settings and the count.
TEST_P(ExtensionsNotificationKinds, RaisesTheKindsTextsWithTheFixedSettings) {
    // The language has to be set before sending, since the texts are chosen during the call.
    AmbrixGameFrameworkAddons::instance().setLanguage(GetParam().language);
    EXPECT_EQ(AmbrixNotificationModule::instance().sendNotification(GetParam().kind, 3), 3u);

    // An ASSERT, because the next line takes the first recorded notification, and `front()` on an
    // empty list is undefined.
    ASSERT_EQ(notifications->manager->raised,
              (std::vector<std::pair<std::string, std::uint32_t>>{{GetParam().kind, 3}}));
    const LocalNotification& raised = notifications->manager->notifications.front();
    EXPECT_EQ(raised.title, GetParam().title);
    EXPECT_EQ(raised.tickerText, GetParam().title);
    EXPECT_EQ(raised.body, GetParam().body);
    EXPECT_EQ(raised.actionLabel, "Open");
    EXPECT_EQ(raised.alertPolicy, LocalNotification::AlertPolicy::EachNotification);
    EXPECT_EQ(raised.iconType, LocalNotification::IconType::Alert);
    EXPECT_FALSE(raised.cancelOnSelect);
    // The flags that must be on are checked together, so a failure here does not tell which one
    // was off.
    EXPECT_TRUE(raised.hasAction && raised.ongoing && raised.playSound && raised.repeatAlertUntilAcknowledged &&
                raised.vibrate);
}

// Two languages by two kinds, so a text taken from the wrong language or the wrong kind fails at
// least one row.
INSTANTIATE_TEST_SUITE_P(
    TwoLanguages, ExtensionsNotificationKinds,
    testing::Values(
        KindCase{"ENG", Events::NOTIFICATION_NEW_GAMES, "New Games", "Hey guys! We've got new games."},
        KindCase{"ENG", Events::NOTIFICATION_NEW_GAME_VERSION, "Game is Updated.",
                 "You have an old version of the game. We recommend you to update the game."},
        KindCase{"RUS", Events::NOTIFICATION_NEW_GAMES, "Новые игры", "Привет, друзья! У нас новые игры."},
        KindCase{"RUS", Events::NOTIFICATION_NEW_GAME_VERSION, "Игра обновлена.",
                 "У вас старая версия игры. Рекомендуем обновить игру."}),
    [](const testing::TestParamInfo<KindCase>& info) {
        return test::caseName(std::string(info.param.language) + "_" + info.param.kind);
    });

namespace {

class ExtensionsNotifications : public testing::Test {
protected:
    // Registers no extension, unlike the fixture above: each test decides what is present. One
    // test also calls this again to rebuild the hub after a reset.
    void SetUp() override {
        test::enableSystemLog();
        test::installScriptedHttp();
        test::startHub();
    }
};

}  // namespace

TEST_F(ExtensionsNotifications, UnknownKindRaisesNothingAndManagerEventsOnlyLog) {
    auto notifications = test::registerStandIn<test::ScriptedNotifications>();
    test::TraceCapture trace;
    auto& module = AmbrixGameFrameworkAddons::instance().notifications();
    // The count comes back unchanged and the call is logged even though no notification is raised
    // for this kind.
    EXPECT_EQ(module.sendNotification("notifications_other", 7), 7u);
    EXPECT_TRUE(notifications->manager->raised.empty());
    EXPECT_TRUE(trace.contains("system sendNotification notifications_other 7"));

    // Sends the events from the manager's side, to show that the module listens to it and writes a
    // line for each.
    notifications->manager->dispatchEventWith(LocalNotificationManager::ACTION);
    notifications->manager->dispatchEventWith(LocalNotificationManager::STATUS);
    EXPECT_TRUE(trace.contains(std::string("system Notification action received. Type: ") +
                               LocalNotificationManager::ACTION));
    EXPECT_TRUE(trace.contains("system Notification status event received!"));
}

// Without the extension, or with either half of it missing, a call logs and hands its
// count back; nothing is raised and nothing is used that is not there.
TEST_F(ExtensionsNotifications, MissingExtensionOrEitherHalfOnlyLogs) {
    // `notificationsBuilt` and `managerMade` are copied into the scripted extension. `iniError`
    // tells whether the set-up error must be logged.
    struct Case {
        const char* name;
        bool registered;
        bool notificationsBuilt;
        bool managerMade;
        bool iniError;
    };
    // The first row leaves both halves intact but never registers the extension. In the last row
    // only the manager is missing, and the set-up error must then not appear.
    const Case cases[] = {
        {"no extension", false, true, true, true},
        {"no notification objects", true, false, true, true},
        {"no manager", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        // The reset has thrown away the hub that GoogleTest's own call of `SetUp()` started, so it
        // is started again for the row.
        SetUp();
        auto notifications = std::make_shared<test::ScriptedNotifications>();
        notifications->notificationsBuilt = c.notificationsBuilt;
        notifications->managerMade = c.managerMade;
        // Added by hand, after its switches are set and before the module is first used, so the
        // module meets the extension in its final state.
        if (c.registered) platform::Extensions::instance().add(test::ScriptedNotifications::NAME, notifications);
        test::TraceCapture trace;
        EXPECT_EQ(AmbrixNotificationModule::instance().sendNotification(Events::NOTIFICATION_NEW_GAMES, 2), 2u);
        EXPECT_EQ(trace.contains(std::string("system ") + AmbrixNotificationModule::INI_ERROR), c.iniError);
        EXPECT_TRUE(trace.contains("system sendNotification notifications_new_games 2"));
        // Read in all three rows, so the scripted extension must hold a manager object even where
        // `managerMade` is false.
        EXPECT_TRUE(notifications->manager->raised.empty());
        EXPECT_FALSE(AmbrixNotificationModule::instance().latest());
    }
}

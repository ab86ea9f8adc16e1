/*
 * Drives the web flavour of the Facebook connection against a scripted page and checks what the
 * page is asked, what the handlers hear and what is traced. A test scripts the page's answers,
 * calls init, then reads the page's record of questions or plays the page's part through
 * callFromPage. The connection and the extension registry are singletons, so a test that needs a
 * fresh connection resets them all and registers its bridge again before init. Events and handler
 * answers land in one list, so a single comparison checks both content and order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/extensions/AmbrixFaceBookWeb.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/extensions/Extensions.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ScriptedPageBridge.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixFaceBookWeb;
using nlohmann::json;
using Texts = std::vector<std::string>;

namespace {

// json::array makes the outer list an array, while each inner list of key and value pairs becomes
// an object. The order counts: tests expect the names back as Ann, Bob.
const json FRIENDS = json::array({{{"id", "1"}, {"name", "Ann"}}, {{"id", "2"}, {"name", "Bob"}}});

// The web connection over a scripted page that supports it and knows the player and two
// friends; its ready events and every handler answer are written down in order.
class FaceBookWeb : public testing::Test {
protected:
    void SetUp() override {
        page->answer("isSupport", true);
        page->answer("getMyInfo", json{{"id", "5"}, {"name", "Me"}});
        page->answer("getFriendsInfo", FRIENDS);
        platform::Extensions::instance().add(platform::PageBridge::NAME, page);
        // The listeners are attached before init because init raises both events before it
        // returns, and a later listener would miss them. They hang on the connection alive now, so
        // a test that resets the singletons has to listen again on the new one.
        for (const char* type : {"on_user_ready", "on_friend_list_ready"}) {
            listeners.push_back(connection().addEventListener(type, [this](const platform::Event& event) {
                heard.push_back(event.type);
            }));
        }
    }

    AmbrixFaceBookWeb& connection() { return AmbrixFaceBookWeb::instance(); }

    // Joins answer and message without a separator, so a bare "onInviteFail" in heard also shows
    // that the message was empty.
    ambrix::IAmbrixFaceBookInterface::StatusHandler status() {
        return [this](const std::string& answer, const std::string& message) { heard.push_back(answer + message); };
    }
    // Writes the product id, a space and the compact JSON, so an empty result object reads
    // "500crystals {}".
    ambrix::IAmbrixFaceBookInterface::PurchaseHandler purchased() {
        return [this](const std::string& id, const json& result) { heard.push_back(id + " " + result.dump()); };
    }

    // The fixture keeps its own reference, so the page can still be called after the singletons
    // are reset.
    std::shared_ptr<test::ScriptedPageBridge> page = std::make_shared<test::ScriptedPageBridge>();
    std::vector<platform::Subscription> listeners;
    Texts heard;
    test::TraceCapture trace;
};

// A user without a name is written as "?" instead of being left out, so the number of entries
// still equals the number of friends.
Texts namesOf(const ambrix::IAmbrixFaceBookInterface::FriendList& friends) {
    Texts names;
    for (const auto& user : friends) names.push_back(user->name().value_or("?"));
    return names;
}

}  // namespace

TEST_F(FaceBookWeb, InitOnASupportingPageLoadsThePlayerAndTheFriendsBeforeReturning) {
    connection().init("app-1");
    // Nothing is played from the page between init and this check, so both loads end inside init,
    // the player's first.
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready"}));
    EXPECT_EQ(connection().me()->name(), "Me");
    EXPECT_EQ(namesOf(*connection().friendsWhoPlayToo()), (Texts{"Ann", "Bob"}));
    // The first true is remembered: loading the player and the friends does not ask the page
    // again.
    EXPECT_EQ(page->askedCount("isSupport"), 1u);
    EXPECT_TRUE(connection().isLogin());
    EXPECT_FALSE(connection().token());
    EXPECT_EQ(connection().appID(), "app-1");
}

// The player may arrive as a JSON object or as text holding one. Any other answer, or a failing
// call, leaves no player name, yet on_user_ready is still raised once so that listeners are not
// left waiting.
TEST_F(FaceBookWeb, ThePlayerCanComeAsAnObjectOrAsText) {
    struct Case {
        const char* name;
        std::function<void(test::ScriptedPageBridge&)> script;
        std::optional<std::string> playerName;
    };
    const Case cases[] = {
        {"text", [](auto& p) { p.answer("getMyInfo", R"({"id":"5","name":"Text"})"); }, "Text"},
        {"text that is no JSON", [](auto& p) { p.answer("getMyInfo", "<html>"); }, std::nullopt},
        {"nothing", [](auto& p) { p.answer("getMyInfo", nullptr); }, std::nullopt},
        {"empty text", [](auto& p) { p.answer("getMyInfo", ""); }, std::nullopt},
        {"failing call", [](auto& p) { p.fail("getMyInfo", "script error"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round needs a connection that has loaded nothing, so the old one goes first and the
        // new bridge is registered before instance() is used. The fixture's own page and listeners
        // play no part here.
        platform::Singletons::resetAll();
        auto fresh = std::make_shared<test::ScriptedPageBridge>();
        fresh->answer("isSupport", true);
        c.script(*fresh);
        platform::Extensions::instance().add(platform::PageBridge::NAME, fresh);
        int userReady = 0;
        // The listener writes to userReady by reference; the counter is declared first and so
        // outlives the listener in each round.
        auto listener = AmbrixFaceBookWeb::instance().addEventListener("on_user_ready", [&](const platform::Event&) {
            ++userReady;
        });
        AmbrixFaceBookWeb::instance().init("app-1");
        EXPECT_EQ(userReady, 1);
        auto player = AmbrixFaceBookWeb::instance().me();
        // A missing player and a player without a name both come out as nullopt here, so the table
        // does not tell them apart.
        EXPECT_EQ(player ? player->name() : std::nullopt, c.playerName);
    }
}

namespace {

struct Support {
    const char* name;
    std::function<void(test::ScriptedPageBridge&)> script;
    bool supported;
    // For a page that does not answer true, each isSupport() call asks again, so three calls make
    // three questions.
    std::size_t askedInThreeCalls;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const Support& c, std::ostream* out) { *out << c.name; }

const Support SUPPORT[] = {
    {"True", [](auto& p) { p.answer("isSupport", true); }, true, 1},
    {"False", [](auto& p) { p.answer("isSupport", false); }, false, 3},
    {"NoSuchFunction", [](auto& p) { p.functions.erase("isSupport"); }, false, 3},
    {"TextTrue", [](auto& p) { p.answer("isSupport", "true"); }, false, 3},
    {"NumberOne", [](auto& p) { p.answer("isSupport", 1); }, false, 3},
    {"FailingCall", [](auto& p) { p.fail("isSupport", "boom"); }, false, 3},
};

class FaceBookWebSupport : public FaceBookWeb, public testing::WithParamInterface<Support> {};

}  // namespace

// Asked again until the page once says true; only a plain true counts.
TEST_P(FaceBookWebSupport, AsksThePageUntilItAnswersTrue) {
    // Replaces the fixture's plain true, and has to run before init, which already asks.
    GetParam().script(*page);
    connection().init("app-1");
    // Drops the questions init asked, so the counts below cover only the three calls that follow.
    // With the True case init has already stored the answer and the count is 0; with False it is
    // 3.
    page->asked.clear();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(connection().isSupport(), GetParam().supported);
    EXPECT_EQ(page->askedCount("isSupport"), GetParam().supported ? 0u : GetParam().askedInThreeCalls);
    // Compares two flags, so it also proves that the cases other than FailingCall do not log this
    // line.
    EXPECT_EQ(trace.contains("Facebook init error boom"), std::string(GetParam().name) == "FailingCall");
    if (!GetParam().supported) {
        // heard still covers init, because only the page's record was cleared: neither ready event
        // was raised.
        EXPECT_TRUE(heard.empty());
        EXPECT_EQ(page->askedCount("getMyInfo") + page->askedCount("getFriendsInfo"), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, FaceBookWebSupport, testing::ValuesIn(SUPPORT),
                         [](const testing::TestParamInfo<Support>& info) { return test::caseName(info.param.name); });

// Support is not settled at init. While the page says no, each event asks again; the first true is
// kept, so "everyday_bonus" is sent without another question.
TEST_F(FaceBookWeb, APageThatLaterSupportsTheConnectionIsUsedFromThenOn) {
    page->answer("isSupport", false);
    connection().init("app-1");
    connection().event("early");
    page->answer("isSupport", true);
    connection().event("play_1_easy");
    connection().event("everyday_bonus");
    EXPECT_EQ(page->askedCount("isSupport"), 4u);  // twice at init, once per event until true
    // "early" is dropped, not saved up for later: only the two events sent from the first true on
    // reach the page.
    EXPECT_EQ(page->askedCount("event"), 2u);
    EXPECT_EQ(page->asked.back(), (test::ScriptedPageBridge::Asked{"event", json::array({"everyday_bonus"})}));
}

// Covers three ways in which the bridge cannot be used: not registered, registered but
// unavailable, and refusing the callbacks. In each, init logs one line and stops before it asks
// the page anything.
TEST_F(FaceBookWeb, WithoutAUsableBridgeInitLoadsNothing) {
    struct Case {
        const char* name;
        std::function<void()> script;
        std::string line;
    };
    const Case cases[] = {
        {"no bridge", [] { platform::Extensions::instance().remove(platform::PageBridge::NAME); },
         "Facebook init Error: extension \"page_bridge\" is not registered"},
        {"unavailable", [this] { page->isAvailable = false; }, "Facebook init the page offers no script bridge"},
        {"callbacks refused", [this] { page->refuseCallbacks = true; }, "Facebook init the page refused its callbacks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Singletons::resetAll();
        // Stored in the fixture's member, not in a local, because the case scripts change the page
        // through it.
        page = std::make_shared<test::ScriptedPageBridge>();
        page->answer("isSupport", true);
        platform::Extensions::instance().add(platform::PageBridge::NAME, page);
        // Runs after the registration, since the first case works by removing the bridge again.
        c.script();
        test::TraceCapture capture;
        AmbrixFaceBookWeb::instance().init("app-1");
        // Compares the whole list, so a second line from init would fail the case as well.
        EXPECT_EQ(capture.lines(), Texts{c.line});
        EXPECT_TRUE(page->asked.empty());
        // The page is scripted to say true, so this false shows that its answer does not count
        // without a usable bridge.
        EXPECT_FALSE(AmbrixFaceBookWeb::instance().isSupport());
    }
}

TEST_F(FaceBookWeb, ReloadingTheFriendsListsEachOnceInThePagesOrder) {
    connection().init("app-1");
    auto keptByACaller = connection().friendsWhoPlayToo();
    connection().getFriendsInfo("", [this](const auto& list) { heard.push_back("list " + std::to_string(list->size())); });
    EXPECT_EQ(namesOf(*connection().friendsWhoPlayToo()), (Texts{"Ann", "Bob"}));
    // The reload puts a new list in place instead of refilling the old one, so a list a caller
    // kept is not the current one.
    EXPECT_NE(keptByACaller, connection().friendsWhoPlayToo());
    // The third event comes from the reload and precedes the handler's "list 2", so listeners hear
    // of the new list before the caller does.
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready", "on_friend_list_ready", "list 2"}));
}

TEST_F(FaceBookWeb, AFriendsAnswerThatIsNoListEndsTheLoadAsAnError) {
    connection().init("app-1");
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing call" : "not a list");
        heard.clear();
        if (failing) {
            page->fail("getFriendsInfo", "script error");
        } else {
            // A single friend as a bare object is refused too; the answer has to be an array.
            page->answer("getFriendsInfo", json{{"id", "1"}});
        }
        connection().getFriendsInfo("", nullptr, [this](const std::string& error) { heard.push_back(error); });
        // The ready event is raised even when the load fails, ahead of the error handler. The
        // success handler is null here and is not needed.
        EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "On Error"}));
        // In the first round init had loaded Ann and Bob, so an empty list shows that a failed
        // load discards the earlier friends.
        EXPECT_TRUE(connection().friendsWhoPlayToo()->empty());
    }
}

namespace {

struct InviteCase {
    const char* name;
    std::string result;
    const char* status;
    // Tells text that does not parse from JSON of the wrong kind: both fail the invitation, but
    // only the first is logged.
    bool logsParseError;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const InviteCase& c, std::ostream* out) { *out << c.name; }

// Success takes a non-empty array or object. The text "100" in quotes is valid JSON but neither of
// these, so it fails without a log line.
const InviteCase INVITES[] = {
    {"EmptyList", "[]", "onInviteFail", false},
    {"EmptyObject", "{}", "onInviteFail", false},
    {"OneRecipient", R"(["100"])", "onInviteSuccess", false},
    {"ObjectOfRecipients", R"({"to":["100","101"]})", "onInviteSuccess", false},
    {"AText", R"("100")", "onInviteFail", false},
    {"NotJson", "cancelled", "onInviteFail", true},
    {"NoText", "", "onInviteFail", true},
};

class FaceBookWebInvite : public FaceBookWeb, public testing::WithParamInterface<InviteCase> {};

}  // namespace

// The page's answer reaches the waiting invitation once; a replay grants nothing.
TEST_P(FaceBookWebInvite, ThePagesAnswerEndsTheInvitationOnce) {
    connection().init("app-1");
    heard.clear();
    // The return value is false even though the page took the call; the outcome comes through the
    // handler alone.
    EXPECT_FALSE(connection().invite("https://app.link", "https://img", status()));
    EXPECT_EQ(page->asked.back(),
              (test::ScriptedPageBridge::Asked{"inviteFriends", json::array({"https://app.link", "https://img"})}));
    ASSERT_TRUE(page->callFromPage("_invite", json::array({GetParam().result})));
    // The page's callback still takes the replay, but nobody is waiting. For EmptyList, heard
    // stays at "onInviteFail" although the replay names a recipient.
    ASSERT_TRUE(page->callFromPage("_invite", json::array({R"(["100"])"})));
    EXPECT_EQ(heard, Texts{GetParam().status});
    bool logged = std::any_of(trace.lines().begin(), trace.lines().end(),
                              [](const std::string& line) { return line.starts_with("_invite "); });
    EXPECT_EQ(logged, GetParam().logsParseError);
}

INSTANTIATE_TEST_SUITE_P(Results, FaceBookWebInvite, testing::ValuesIn(INVITES),
                         [](const testing::TestParamInfo<InviteCase>& info) { return test::caseName(info.param.name); });

// One invitation can wait at a time. Both calls carry the same link, and the page's answer goes to
// the newer one; the older has already heard onInviteFail by then.
TEST_F(FaceBookWeb, ANewInvitationEndsTheOneStillWaiting) {
    connection().init("app-1");
    heard.clear();
    connection().invite("https://app.link", "https://img", [this](const std::string& s, const std::string&) {
        heard.push_back("first " + s);
    });
    connection().invite("https://app.link", "https://img", [this](const std::string& s, const std::string&) {
        heard.push_back("second " + s);
    });
    page->callFromPage("_invite", json::array({R"(["100"])"}));
    EXPECT_EQ(heard, (Texts{"first onInviteFail", "second onInviteSuccess"}));
}

TEST_F(FaceBookWeb, AnInvitationThePageCannotTakeFailsAtOnce) {
    connection().init("app-1");
    heard.clear();
    page->fail("inviteFriends", "popup blocked");
    EXPECT_FALSE(connection().invite("https://app.link", "https://img", status()));
    // The failed call has already answered the handler, so this late success finds nothing waiting
    // and heard keeps its single entry.
    page->callFromPage("_invite", json::array({R"(["100"])"}));
    EXPECT_EQ(heard, Texts{"onInviteFail"});
}

namespace {

struct PurchaseCase {
    const char* name;
    // What the page passes to _purchase: the product id, then the result as JSON text.
    json arguments;
    Texts heard;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.name; }

// A result that is not a JSON object still ends the purchase, with {} in its place. Ids must match
// in full: an answer for "5000crystals" does not end the wait for "500crystals".
const PurchaseCase PURCHASES[] = {
    {"Completed", json::array({"500crystals", R"({"status":"completed"})"}),
     {R"(500crystals {"status":"completed"})"}},
    {"NotJson", json::array({"500crystals", "oops"}), {"500crystals {}"}},
    {"NotAnObject", json::array({"500crystals", R"(["completed"])"}), {"500crystals {}"}},
    {"OtherProduct", json::array({"5000crystals", R"({"status":"completed"})"}), {}},
    {"NoProduct", json::array(), {}},
};

class FaceBookWebPurchase : public FaceBookWeb, public testing::WithParamInterface<PurchaseCase> {};

}  // namespace

// Only the product still waiting is answered, once: a replayed or foreign answer grants
// nothing.
TEST_P(FaceBookWebPurchase, ThePagesAnswerReachesOnlyTheWaitingProduct) {
    connection().init("app-1");
    heard.clear();
    EXPECT_FALSE(connection().purchase("500crystals", "https://shop/500.html", purchased()));
    EXPECT_EQ(page->asked.back(),
              (test::ScriptedPageBridge::Asked{"purchase", json::array({"500crystals", "https://shop/500.html"})}));
    page->callFromPage("_purchase", GetParam().arguments);
    EXPECT_EQ(heard, GetParam().heard);
    page->callFromPage("_purchase", GetParam().arguments);  // replayed
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(Results, FaceBookWebPurchase, testing::ValuesIn(PURCHASES),
                         [](const testing::TestParamInfo<PurchaseCase>& info) { return test::caseName(info.param.name); });

TEST_F(FaceBookWeb, APurchaseResultThatIsNoJsonIsLogged) {
    connection().init("app-1");
    connection().purchase("500crystals", "https://shop/500.html", purchased());
    page->callFromPage("_purchase", json::array({"500crystals", "oops"}));
    // Stops the test here if nothing was logged, because back() on an empty list is undefined.
    ASSERT_FALSE(trace.lines().empty());
    EXPECT_TRUE(trace.lines().back().starts_with("_purhase "));
    EXPECT_TRUE(trace.lines().back().ends_with(" oops"));
}

TEST_F(FaceBookWeb, ANewPurchaseOrAFailingOneEndsWithAnEmptyResult) {
    connection().init("app-1");
    heard.clear();
    connection().purchase("500crystals", "https://shop/500.html", purchased());
    page->fail("purchase", "closed");
    connection().purchase("1000crystals", "https://shop/1000.html", purchased());
    page->callFromPage("_purchase", json::array({"500crystals", R"({"status":"completed"})"}));
    // Starting the second purchase ends the first with {}, then the page's failure ends the second
    // the same way. The page's late "completed" for 500crystals finds no one waiting.
    EXPECT_EQ(heard, (Texts{"500crystals {}", "1000crystals {}"}));
}

// Sharing waits for no callback: the status follows from whether the call to the page succeeded.
// The image, title and description are not passed on. Login and logout answer false at once.
TEST_F(FaceBookWeb, ShareHandsThePageTheLinkAlone) {
    connection().init("app-1");
    heard.clear();
    EXPECT_FALSE(connection().share("https://link", "https://image", "Title", "Desc", status()));
    EXPECT_EQ(page->asked.back(), (test::ScriptedPageBridge::Asked{"share", json::array({"https://link"})}));
    page->fail("share", "closed");
    EXPECT_FALSE(connection().share("https://link", "https://image", "Title", "Desc", status()));
    connection().login([this](bool result) { heard.push_back(result ? "login true" : "login false"); });
    connection().logout([this](bool result) { heard.push_back(result ? "logout true" : "logout false"); });
    EXPECT_EQ(heard, (Texts{"onSharingSuccess", "onSharingFail", "login false", "logout false"}));
}

// The page outlives the connection and may still call back.
TEST_F(FaceBookWeb, CallbacksAfterTheConnectionIsGoneReachNothing) {
    connection().init("app-1");
    connection().invite("https://app.link", "https://img", status());
    connection().purchase("500crystals", "https://shop/500.html", purchased());
    listeners.clear();
    platform::Singletons::resetAll();
    // Cleared after the reset, so whatever the teardown itself reported does not count.
    heard.clear();
    // True means the page still holds the callback and could call it; the empty list below shows
    // that no handler was reached.
    EXPECT_TRUE(page->callFromPage("_invite", json::array({R"(["100"])"})));
    EXPECT_TRUE(page->callFromPage("_purchase", json::array({"500crystals", R"({"status":"completed"})"})));
    EXPECT_TRUE(heard.empty());
}

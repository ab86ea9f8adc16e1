/*
 * Exercises the mobile Facebook connection over a scripted extension: start-up, login and logout,
 * loading the profile and the paged friends list, and the invite and share dialogues. Requests
 * stay open until a test answers them with respond, fail or finishLogin, so each test chooses the
 * order in which answers arrive. Ready events and handler answers are written to one list, heard,
 * and the extension records its calls; comparing these checks order and count as well as content.
 * The extension must be registered before the connection is first used, which the fixture's SetUp
 * does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/extensions/AmbrixFaceBookMobile.hpp"
#include "framework/extensions/FacebookGraphPaths.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/extensions/Extensions.hpp"
#include "tests/support/ScriptedFacebook.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixFaceBookMobile;
using ambrix::FacebookExtension;
using ambrix::IAmbrixFaceBookInterface;
using Texts = std::vector<std::string>;

namespace {

const std::string ME = ambrix::FacebookGraphPaths::ME;
const std::string FRIENDS = ambrix::FacebookGraphPaths::MY_FRIENDS;
const std::string GRAPH = ambrix::AmbrixFaceBookUser::GRAPH_URL;
// With this body the connection tries to renew the login, whereas the code 2 used further down
// ends the load at once.
const std::string EXPIRED = R"({"error":{"code":190}})";

// A friends page of the given ids, with a next-page address when one is given.
std::string page(const std::vector<std::string>& ids, const std::string& next = "") {
    // Starts as an explicit array so that a page without friends is written as "data":[]; a
    // default json value would be written as null.
    nlohmann::json data = nlohmann::json::array();
    // The list of pairs becomes an object: id "1" gives {"id":"1","name":"Friend 1"}.
    for (const auto& id : ids) data.push_back({{"id", id}, {"name", "Friend " + id}});
    nlohmann::json body = {{"data", data}};
    // Without a next address the page has no paging entry at all, which marks it as the last one
    // and ends the load.
    if (!next.empty()) body["paging"] = {{"next", next}};
    return body.dump();
}

Texts idsOf(const IAmbrixFaceBookInterface::FriendList& friends) {
    Texts ids;
    // A user without an id appears as "?", so it makes a comparison fail visibly and is not lost
    // from the list.
    for (const auto& user : friends) ids.push_back(user->id().value_or("?"));
    return ids;
}

// The mobile connection over a scripted extension, with its ready events and every
// handler answer written down in order.
class FaceBookMobile : public testing::Test {
protected:
    void SetUp() override {
        platform::Extensions::instance().add(FacebookExtension::NAME, facebook);
        for (const char* type : {"on_user_ready", "on_friend_list_ready"}) {
            // One listener body serves both events, because it writes the type carried by the
            // event; heard then shows which came first.
            listeners.push_back(connection().addEventListener(type, [this](const platform::Event& event) {
                heard.push_back(event.type);
            }));
        }
    }

    // Asks for the instance on each call and keeps no reference, since resetAll destroys the
    // object and a stored reference would dangle.
    AmbrixFaceBookMobile& connection() { return AmbrixFaceBookMobile::instance(); }

    // The success handler writes "list" with the size and the error handler writes its text, so
    // heard shows which of the two answered and how often. The ready event is written separately
    // by the listener.
    void loadFriends() {
        connection().getFriendsInfo(
            "", [this](const auto& list) { heard.push_back("list " + std::to_string(list->size())); },
            [this](const std::string& error) { heard.push_back(error); });
    }
    void logIn() {
        connection().login([this](bool result) { heard.push_back(result ? "login true" : "login false"); });
    }

    // GoogleTest builds a new fixture for each test, so the recorded calls and the scripted state
    // start fresh each time.
    std::shared_ptr<test::ScriptedFacebook> facebook = std::make_shared<test::ScriptedFacebook>();
    std::vector<platform::Subscription> listeners;
    Texts heard;
    test::TraceCapture trace;
};

}  // namespace

// A login kept from an earlier run loads the profile and then the friends at once.
TEST_F(FaceBookMobile, InitStartsTheExtensionAndLoadsAKeptLogin) {
    // Has to be set before init, which looks for an existing login and starts loading when it
    // finds one.
    facebook->loggedIn = true;
    connection().init("app-1");
    // The friends are not asked for yet: their request goes out after the profile has been
    // answered.
    EXPECT_EQ(facebook->calls, (Texts{"start app-1", "version v2.6", "graph " + ME}));
    EXPECT_TRUE(trace.contains("hash key = hash-1"));
    EXPECT_TRUE(connection().isSupport());
    EXPECT_EQ(connection().token(), "token-1");
    EXPECT_EQ(connection().appID(), "app-1");
    EXPECT_EQ(connection().hashKey(), "hash-1");

    facebook->respond(R"({"id":"5","name":"Me"})");
    facebook->respond(page({"1", "2"}));

    EXPECT_EQ(connection().me()->name(), "Me");
    EXPECT_EQ(facebook->graphPaths(), (Texts{ME, FRIENDS}));
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), (Texts{"1", "2"}));
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready"}));
}

TEST_F(FaceBookMobile, LoggedOutThereIsNoTokenNorAppIdAndNothingIsLoaded) {
    connection().init("app-1");
    EXPECT_TRUE(connection().isSupport());
    EXPECT_FALSE(connection().token());
    // The app id is held back as well, although init was given one; it can be read while a login
    // exists, as the test above shows.
    EXPECT_FALSE(connection().appID());
    EXPECT_TRUE(facebook->graphPaths().empty());
}

// A step that throws ends init there and leaves the connection unsupported.
TEST_F(FaceBookMobile, AFailingStartStepLeavesTheConnectionUnsupported) {
    for (const char* step : {"start", "version", "hash"}) {
        SCOPED_TRACE(step);
        // Each round needs a connection on which init has not run. The reset drops the one made by
        // SetUp or by the previous round, and the new extension is then registered before the
        // connection is asked for again.
        platform::Singletons::resetAll();
        facebook = std::make_shared<test::ScriptedFacebook>();
        facebook->failing = {step};
        platform::Extensions::instance().add(FacebookExtension::NAME, facebook);
        // A capture of its own for each round, so that a message from an earlier step cannot
        // satisfy the check.
        test::TraceCapture capture;
        AmbrixFaceBookMobile::instance().init("app-1");
        EXPECT_TRUE(capture.contains(std::string("Facebook init ") + step + " failed"));
        EXPECT_FALSE(AmbrixFaceBookMobile::instance().isSupport());
    }
}

TEST_F(FaceBookMobile, LoginAsksItsPermissionsThenLoadsTheProfileBeforeTheFriends) {
    connection().init("app-1");
    logIn();
    // Being the last call, the log in comes after the "event login" counted below: the event is
    // logged before the dialogue is asked for.
    EXPECT_EQ(facebook->calls.back(), "log in public_profile,user_friends,email,user_games_activity");
    EXPECT_EQ(facebook->count("event login"), 1u);
    facebook->finishLogin(FacebookExtension::LOGIN_DONE);
    EXPECT_EQ(facebook->count("event logined"), 1u);
    facebook->respond(R"({"id":"5"})");
    facebook->respond(page({"1"}));
    // The login handler is answered before the profile arrives, so a caller told true cannot yet
    // count on me() being filled.
    EXPECT_EQ(heard, (Texts{"login true", "on_user_ready", "on_friend_list_ready"}));
    EXPECT_EQ(facebook->graphPaths(), (Texts{ME, FRIENDS}));
}

TEST_F(FaceBookMobile, EveryLoginIsAnsweredOnce) {
    connection().init("app-1");
    logIn();
    logIn();  // joins the login under way
    facebook->finishLogin(FacebookExtension::LOGIN_CANCELLED);
    logIn();
    facebook->finishLogin(FacebookExtension::LOGIN_ERROR);
    // Two joined logins share the cancelled result and the third gets the error, which makes three
    // answers from two calls to the extension.
    EXPECT_EQ(heard, (Texts{"login false", "login false", "login false"}));
    EXPECT_EQ(facebook->count("log in public_profile,user_friends,email,user_games_activity"), 2u);
    EXPECT_TRUE(facebook->graphPaths().empty());

    facebook->loggedIn = true;
    heard.clear();
    logIn();
    EXPECT_EQ(heard, Texts{"login true"});
    // Four logins were asked for and each logged its event, including the one that joined and the
    // one already logged in. The extension's log in stays at two, because an existing login is
    // answered true without it.
    EXPECT_EQ(facebook->count("event login"), 4u);
    EXPECT_EQ(facebook->count("log in public_profile,user_friends,email,user_games_activity"), 2u);
}

TEST_F(FaceBookMobile, LogoutAnswersTrueAndKeepsTheRecordAndTheFriends) {
    facebook->loggedIn = true;
    connection().init("app-1");
    facebook->respond(R"({"id":"5"})");
    facebook->respond(page({"1"}));
    // The second round finds nothing to log out: the extension is not called again, but the event
    // is logged and the handler still hears true.
    for (int i = 0; i < 2; ++i) {
        connection().logout([this](bool result) { heard.push_back(result ? "logout true" : "logout false"); });
    }
    EXPECT_EQ(facebook->count("log out"), 1u);
    EXPECT_EQ(facebook->count("event logout"), 2u);
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready", "logout true", "logout true"}));
    EXPECT_EQ(connection().me()->id(), "5");
    EXPECT_EQ(connection().friendsWhoPlayToo()->size(), 1u);
}

TEST_F(FaceBookMobile, FriendsPagesFollowTheNextAddressAndReportOnceAtTheEnd) {
    connection().init("app-1");
    loadFriends();
    // The next address is absolute and carries a version. The connection strips both before
    // asking, so this one is requested as "/5/friends?after=A".
    facebook->respond(page({"1", "2"}, GRAPH + "/v2.6/5/friends?after=A"));
    facebook->respond(page({"3"}, GRAPH + "/v2.6/5/friends?after=B"));
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), (Texts{"1", "2", "3"}));  // readable while loading
    // A paging entry without a next address also ends the load, and a friend without a name is
    // still accepted.
    facebook->respond(R"({"data":[{"id":"4"}],"paging":{}})");

    EXPECT_EQ(facebook->graphPaths(), (Texts{FRIENDS, "/5/friends?after=A", "/5/friends?after=B"}));
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), (Texts{"1", "2", "3", "4"}));
    // Three pages with 2, 1 and 1 friends give a single event and a single answer, with the full
    // list of 4.
    EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "list 4"}));
}

TEST_F(FaceBookMobile, AnErrorOnALaterPageKeepsTheFriendsReceived) {
    connection().init("app-1");
    loadFriends();
    facebook->respond(page({"1"}, GRAPH + "/v2.6/5/friends?after=A"));
    facebook->fail(R"({"error":{"code":2}})");
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), Texts{"1"});
    // The ready event is sent even when the load fails, ahead of the error handler, so a listener
    // cannot take it as proof of a complete list.
    EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "On Error"}));
}

// A next page on another host would receive the player's token: the load ends there.
TEST_F(FaceBookMobile, ANextPageOffGraphsHostEndsTheLoadAsAnError) {
    connection().init("app-1");
    loadFriends();
    facebook->respond(page({"1"}, "https://evil.example/v2.6/5/friends"));
    // The foreign address must not be requested even once, so the first page's path is the only
    // one recorded.
    EXPECT_EQ(facebook->graphPaths(), Texts{FRIENDS});
    EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "On Error"}));
}

TEST_F(FaceBookMobile, AFriendsPageThatIsNoJsonEndsTheLoadAsAnError) {
    connection().init("app-1");
    loadFriends();
    facebook->respond("<html>");
    EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "On Error"}));
    // The request flag has to drop after an unreadable answer too; no request is left open at this
    // point.
    EXPECT_FALSE(connection().graph().graphRequestFlag());
}

// A reload started while an older one is under way supersedes it: the older one's pages
// are dropped, both callers hear once, and each friend is listed once.
TEST_F(FaceBookMobile, OverlappingReloadsListEachFriendOnce) {
    connection().init("app-1");
    loadFriends();
    facebook->respond(page({"1", "2"}, GRAPH + "/v2.6/5/friends?after=A"));
    loadFriends();  // queued behind the first load's second page
    auto keptByACaller = connection().friendsWhoPlayToo();
    facebook->respond(page({"3"}));  // the superseded load's last page
    facebook->respond(page({"1", "2", "3"}));

    EXPECT_EQ(facebook->graphPaths(), (Texts{FRIENDS, "/5/friends?after=A", FRIENDS}));
    // The first load's 1 and 2 are discarded along with its late page, so the list does not become
    // 1, 2, 3, 1, 2, 3.
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), (Texts{"1", "2", "3"}));
    // The reload refills the same list object, so a caller who fetched it earlier sees the new
    // friends without asking again.
    EXPECT_EQ(keptByACaller, connection().friendsWhoPlayToo());
    // The superseded caller is not answered early with a partial list: both hear "list 3" after a
    // single ready event.
    EXPECT_EQ(heard, (Texts{"on_friend_list_ready", "list 3", "list 3"}));
}

TEST_F(FaceBookMobile, AReloadAskedBeforeTheFirstIsSentReplacesIt) {
    connection().init("app-1");
    connection().getFriendsInfo();
    connection().getFriendsInfo();  // the first is still in flight
    connection().getFriendsInfo();  // queued behind the second, which is then never sent
    facebook->respond(page({"1"}));
    facebook->respond(page({"1"}));
    // Three loads were asked for but two were sent: the third took the place of the second while
    // that was still waiting. The two answers then lead to one ready event.
    EXPECT_EQ(facebook->graphPaths(), (Texts{FRIENDS, FRIENDS}));
    EXPECT_EQ(idsOf(*connection().friendsWhoPlayToo()), Texts{"1"});
    EXPECT_EQ(heard, Texts{"on_friend_list_ready"});
}

// An expired login is renewed once: logged out first (else the login would do nothing),
// logged in, and the load that login starts is the one that reports.
TEST_F(FaceBookMobile, AnAuthErrorRenewsTheLoginOnceAndThenReports) {
    facebook->loggedIn = true;
    connection().init("app-1");
    facebook->respond(R"({"id":"5"})");
    facebook->respond(page({}));
    // Drops the events of the load started by init, so the final check sees just what the expired
    // request and its renewal cause.
    heard.clear();
    loadFriends();
    facebook->fail(EXPIRED);
    const std::size_t logOut = facebook->count("log out");
    EXPECT_EQ(logOut, 1u);
    EXPECT_EQ(facebook->calls.back(), "log in public_profile,user_friends,email,user_games_activity");

    facebook->finishLogin(FacebookExtension::LOGIN_DONE);
    facebook->fail(EXPIRED);  // the renewed request, already superseded by the login's reload
    facebook->respond(R"({"id":"5"})");
    facebook->fail(EXPIRED);  // the reload after a fresh login does not renew it again

    EXPECT_EQ(facebook->count("log in public_profile,user_friends,email,user_games_activity"), 1u);
    // The caller's error comes from the reload that the new login started, after that login's own
    // profile event. The two earlier failures of the original load reach no handler.
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready", "On Error"}));
    EXPECT_FALSE(connection().graph().graphRequestFlag());
}

TEST_F(FaceBookMobile, ACancelledRenewalEndsTheLoadInItsErrorHandler) {
    facebook->loggedIn = true;
    connection().init("app-1");
    facebook->respond(R"({"id":"5"})");
    // The code is given as text here, and it is expected to start a renewal just as the number in
    // EXPIRED does.
    facebook->fail(R"({"error":{"code":"-1"}})");
    facebook->finishLogin(FacebookExtension::LOGIN_CANCELLED);
    // With the renewal refused the load is over, and its ready event still comes. This load was
    // started by init, so no handler of the test hears the error.
    EXPECT_EQ(heard, (Texts{"on_user_ready", "on_friend_list_ready"}));
    EXPECT_EQ(facebook->graphPaths(), (Texts{ME, FRIENDS}));
}

// The dialogue's handler is heard once: from the extension, or from the connection when
// the dialogue could not open.
TEST_F(FaceBookMobile, InvitationsAndSharesAnswerOnce) {
    connection().init("app-1");
    // Joins the answer and its message, so an entry such as "onInviteFail" also shows that the
    // message was empty.
    auto status = [this](const std::string& answer, const std::string& message) { heard.push_back(answer + message); };

    EXPECT_TRUE(connection().invite("https://app.link", "https://img", status));
    EXPECT_EQ(facebook->calls.back(), "invite https://app.link https://img");
    facebook->dialogHandler("onInviteSuccess", "");
    // The repeated outcome must be dropped: heard holds one success for this invitation.
    facebook->dialogHandler("onInviteSuccess", "");

    EXPECT_TRUE(connection().share("https://link", "https://image", "Title", "Desc", status));
    const auto& content = facebook->shared.back();
    // Compared by field name, so arguments swapped on the way from share to the extension would be
    // noticed.
    EXPECT_EQ((Texts{content.contentTitle, content.contentURL, content.imageURL, content.contentDescription}),
              (Texts{"Title", "https://link", "https://image", "Desc"}));

    // From here the dialogue does not open, so the call returns false and the connection gives the
    // failure answer itself.
    facebook->dialogsOpen = false;
    EXPECT_FALSE(connection().invite("https://app.link", "https://img", status));
    facebook->dialogHandler("onInviteSuccess", "");  // a dialogue that did not open grants nothing later
    // An extension that throws is treated like a dialogue that did not open: false is returned and
    // the handler hears the failure.
    facebook->failing = {"share"};
    EXPECT_FALSE(connection().share("https://link", "https://image", "Title", "Desc", status));
    facebook->failing = {"invite"};
    EXPECT_FALSE(connection().invite("https://app.link", "https://img", status));

    // Five dialogues were asked for but four answers are expected, because the first share opened
    // and was never given an outcome.
    EXPECT_EQ(heard, (Texts{"onInviteSuccess", "onInviteFail", "onSharingFail", "onInviteFail"}));
    EXPECT_TRUE(trace.contains("Facebook invite invite failed"));
    // Events count requests and not successes: three invitations and two shares were asked for,
    // including the ones that failed.
    EXPECT_EQ(facebook->count("event invite"), 3u);
    EXPECT_EQ(facebook->count("event share"), 2u);
}

TEST_F(FaceBookMobile, PurchasesAreNotSoldHere) {
    connection().init("app-1");
    // The refusal comes as a false return and also through the handler, which is called before
    // purchase returns, with the item's id and an empty object.
    EXPECT_FALSE(connection().purchase("500crystals", "https://page", [this](const std::string& id, const nlohmann::json& result) {
        heard.push_back(id + " " + result.dump());
    }));
    EXPECT_EQ(heard, Texts{"500crystals {}"});
}

// The extension outlives the connection: its late answers and dialogue outcomes must
// reach nothing that is gone (the sanitizer build checks).
TEST_F(FaceBookMobile, LateAnswersAfterTheConnectionIsGoneReachNothing) {
    facebook->loggedIn = true;
    connection().init("app-1");
    connection().invite("https://app.link", "https://img", [](const std::string&, const std::string&) {});
    // With the kept login still in place, login() would be answered at once. Clearing it sends the
    // call to the extension, so a login, a profile request and a dialogue are all open at the
    // reset.
    facebook->loggedIn = false;
    connection().login();
    // The subscriptions belong to the connection's events, so they are released while the
    // connection still exists.
    listeners.clear();
    platform::Singletons::resetAll();

    facebook->respond(R"({"id":"5"})");
    facebook->fail(EXPIRED);
    facebook->finishLogin(FacebookExtension::LOGIN_DONE);
    facebook->dialogHandler("onInviteSuccess", "");
    // Shows that no late answer went through instance(), which would have created a new
    // connection.
    EXPECT_FALSE(AmbrixFaceBookMobile::exists());
}

/*
 * Drives the Graph request queue over a scripted extension that answers when the test calls
 * respond() or fail(), so a test decides what happens between sending and answering. Requests go
 * in through ask(), which writes each outcome down as text, and the order of sending is read back
 * from graphPaths(). An auth error takes a detour: the queue asks for a fresh login, the world
 * keeps the callback in `logins`, and the test ends that login with true or false. The cases cover
 * order, dropped and stale requests, throwing sends and the single retry after a login.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/extensions/FacebookGraphQueue.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ScriptedFacebook.hpp"

using ambrix::FacebookGraphQuery;
using ambrix::FacebookGraphQueue;

namespace {

// A queue over a scripted extension; each request's outcome is written down as
// "<path> ok <response>" or "<path> error <error>", and each fresh login it asks for waits
// in `logins` until the test ends it.
struct QueueWorld {
    std::shared_ptr<test::ScriptedFacebook> facebook = std::make_shared<test::ScriptedFacebook>();
    std::vector<std::function<void(bool)>> logins;
    std::vector<std::string> outcomes;
    // Declared last, so it is destroyed first, while the lists its callbacks write to through
    // `this` still exist. Because of that captured pointer a QueueWorld must not be copied or
    // moved.
    FacebookGraphQueue queue{[this](std::function<void(bool)> done) { logins.push_back(std::move(done)); }};

    QueueWorld() { queue.setExtension(facebook); }

    void ask(const std::string& path, std::function<void()> afterResponse = nullptr) {
        FacebookGraphQuery query;
        query.path = path;
        // The path is captured by value because the query itself is moved into the queue.
        // `afterResponse` runs after the outcome is written down, and on a response alone, not on
        // an error.
        query.onResponse = [this, path, afterResponse](const std::string& response) {
            outcomes.push_back(path + " ok " + response);
            if (afterResponse) afterResponse();
        };
        query.onError = [this, path](const std::string& error) { outcomes.push_back(path + " error " + error); };
        queue.request(std::move(query));
    }
};

using Paths = std::vector<std::string>;

}  // namespace

TEST(FacebookGraphQueue, SendsOneRequestAtATimeInTheOrderAsked) {
    QueueWorld world;
    world.ask("/a");
    world.ask("/b");
    world.ask("/c");
    EXPECT_EQ(world.facebook->graphPaths(), Paths{"/a"});
    EXPECT_TRUE(world.queue.graphRequestFlag());
    // /a is already in flight and is not counted, which leaves /b and /c.
    EXPECT_EQ(world.queue.waiting(), 2u);

    world.facebook->respond("1");
    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/b"}));
    // An error frees the queue just as a response does, otherwise /c would stay unsent.
    world.facebook->fail(R"({"error":{"code":100}})");
    world.facebook->respond("3");

    EXPECT_EQ(world.outcomes, (Paths{"/a ok 1", R"(/b error {"error":{"code":100}})", "/c ok 3"}));
    EXPECT_EQ(world.facebook->mostUnanswered, 1);
    EXPECT_FALSE(world.queue.graphRequestFlag());
}

// A request asked for inside a handler waits behind those already queued.
TEST(FacebookGraphQueue, ARequestFromAHandlerQueuesBehindTheOthers) {
    QueueWorld world;
    // /b is already queued when /a's handler asks for /d, so the order sent is /a, /b, /d.
    world.ask("/a", [&] { world.ask("/d"); });
    world.ask("/b");
    world.facebook->respond("1");
    world.facebook->respond("2");
    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/b", "/d"}));
}

TEST(FacebookGraphQueue, WithoutAStartedExtensionRequestsAreDropped) {
    QueueWorld world;
    world.queue.setExtension(nullptr);
    world.ask("/a");
    EXPECT_TRUE(world.facebook->calls.empty());
    // Neither handler runs for a dropped request, so a caller that waits for one of them gets no
    // sign.
    EXPECT_TRUE(world.outcomes.empty());
    EXPECT_FALSE(world.queue.graphRequestFlag());
}

// The queue moves on when an answer comes; with none for /a, /b stays unsent and neither request
// gets an outcome.
TEST(FacebookGraphQueue, AnExtensionThatNeverAnswersHoldsTheQueue) {
    QueueWorld world;
    world.ask("/a");
    world.ask("/b");
    EXPECT_EQ(world.facebook->graphPaths(), Paths{"/a"});
    EXPECT_TRUE(world.outcomes.empty());
}

TEST(FacebookGraphQueue, ASendThatThrowsEndsInTheErrorHandlerAndTheQueueGoesOn) {
    QueueWorld world;
    world.facebook->failing = {"graph"};
    world.ask("/a");
    world.ask("/b");
    // The text of the exception reaches the error handler. /b gets its own error, which shows that
    // the failed send of /a did not leave the queue marked as busy.
    EXPECT_EQ(world.outcomes, (Paths{"/a error graph failed", "/b error graph failed"}));
    EXPECT_FALSE(world.queue.graphRequestFlag());
}

TEST(FacebookGraphQueue, ARequestNoLongerWantedIsNotSent) {
    QueueWorld world;
    bool wanted = true;
    world.ask("/a");
    FacebookGraphQuery stale;
    stale.path = "/stale";
    stale.onResponse = [&](const std::string&) { world.outcomes.push_back("stale answered"); };
    stale.onError = stale.onResponse;
    // Asked when the request's turn comes, not when it is queued: it would still say true at
    // request(), and turns false before /a is answered. The skipped request must not hold up /c
    // behind it.
    stale.wanted = [&] { return wanted; };
    world.queue.request(std::move(stale));
    world.ask("/c");
    wanted = false;
    world.facebook->respond("1");
    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/c"}));
}

namespace {

struct ErrorCase {
    const char* name;
    std::string error;
    bool renewsLogin;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }

// The code counts as a number or as text, so 190 and "190" both renew the login. It must sit
// inside "error": a 190 at the top level or in the message does not count, and text that is not
// JSON is an ordinary error.
const ErrorCase ERROR_CASES[] = {
    {"Code190", R"({"error":{"code":190,"message":"expired"}})", true},
    {"Code190AsText", R"({"error":{"code":"190"}})", true},
    {"CodeMinus1", R"({"error":{"code":-1}})", true},
    {"CodeMinus1AsText", R"({"error":{"code":"-1"}})", true},
    {"Code100", R"({"error":{"code":100}})", false},
    {"NotJson", "<html>502</html>", false},
    {"NoErrorKey", R"({"code":190})", false},
    {"ErrorWithoutCode", R"({"error":{"message":"190"}})", false},
};

class FacebookGraphError : public testing::TestWithParam<ErrorCase> {};

}  // namespace

// An auth error asks for one fresh login and lets the queue go on at once; any other
// error goes straight to the request's error handler.
TEST_P(FacebookGraphError, RenewsTheLoginOnlyForAnAuthError) {
    QueueWorld world;
    world.ask("/a");
    world.ask("/b");
    world.facebook->fail(GetParam().error);

    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/b"}));
    EXPECT_EQ(world.logins.size(), GetParam().renewsLogin ? 1u : 0u);
    if (GetParam().renewsLogin) {
        // The fate of /a is still open while its login runs, so neither of its handlers may have
        // been called.
        EXPECT_TRUE(world.outcomes.empty());
    } else {
        EXPECT_EQ(world.outcomes, Paths{"/a error " + GetParam().error});
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, FacebookGraphError, testing::ValuesIn(ERROR_CASES),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return test::caseName(info.param.name); });

const std::string EXPIRED = R"({"error":{"code":190}})";

// The renewed request waits behind the one in flight; a second auth error is final.
TEST(FacebookGraphQueue, AfterAFreshLoginTheRequestGoesOnceMore) {
    QueueWorld world;
    world.ask("/a");
    world.ask("/b");
    world.facebook->fail(EXPIRED);
    world.logins.at(0)(true);
    // The login has ended, but /b is still unanswered, so sending /a now would put two requests in
    // flight.
    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/b"}));
    world.facebook->respond("2");
    EXPECT_EQ(world.facebook->graphPaths(), (Paths{"/a", "/b", "/a"}));
    world.facebook->fail(EXPIRED);

    // The second code 190 asks for no further login; without that limit, a login that keeps being
    // refused would send the request round for ever.
    EXPECT_EQ(world.logins.size(), 1u);
    EXPECT_EQ(world.outcomes, (Paths{"/b ok 2", "/a error " + EXPIRED}));
}

TEST(FacebookGraphQueue, AFailedFreshLoginHandsTheErrorToTheRequest) {
    QueueWorld world;
    world.ask("/a");
    world.facebook->fail(EXPIRED);
    world.logins.at(0)(false);
    EXPECT_EQ(world.outcomes, Paths{"/a error " + EXPIRED});
    // A failed login must not send /a again.
    EXPECT_EQ(world.facebook->graphPaths(), Paths{"/a"});
}

TEST(FacebookGraphQueue, ALoginEndingAfterTheQueueIsGoneReachesNothing) {
    std::function<void(bool)> login;
    {
        QueueWorld world;
        world.ask("/a");
        world.facebook->fail(EXPIRED);
        // Copied out because `logins` is destroyed together with the world at the end of this
        // block.
        login = world.logins.at(0);
    }
    login(true);  // must not touch the freed queue (the sanitizer build checks)
}

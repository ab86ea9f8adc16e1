/*
 * Runs CurlHttpClient against a small server on the loopback interface, with fixed routes for
 * plain answers, errors, delays and redirects. A request is started with get() or send(), and its
 * answer arrives through a callback while the test pumps the shared Runtime loop; without pumping,
 * nothing is delivered. get() reports a body or nothing, while send() reports a status with the
 * body. The tests cover limits, refused addresses, redirect rules, the form of a POST, and what
 * becomes of pending answers when the client is destroyed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/loop/Runtime.hpp"
#include "platform/desktop/CurlHttpClient.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/PumpLoop.hpp"

using namespace std::chrono_literals;
using platform::CurlHttpClient;
using platform::HttpLimits;
using platform::Runtime;
using test::pumpFor;
using test::pumpUntil;

namespace {

// Records what a get() callback delivers. The callback holds a pointer to this object, so an
// Answer must stay in place for as long as the client might still call it.
struct Answer {
    bool arrived = false;
    // Kept beside `arrived` so that a second call for the same request can be noticed.
    int calls = 0;
    // An empty string is an answer without content; no value means the request failed. Before
    // `arrived` is set, no value means nothing.
    std::optional<std::string> body;
    platform::HttpClient::Callback callback() {
        return [this](std::optional<std::string> got) {
            arrived = true;
            ++calls;
            body = std::move(got);
        };
    }
};

class CurlHttpClientTest : public testing::Test {
protected:
    void SetUp() override {
        // The routes below build addresses from the server's port, so a server that did not start
        // ends the test here.
        ASSERT_TRUE(server.running());
        server.route("/ok", {200, "hello", 0ms, ""});
        server.route("/empty", {204, "", 0ms, ""});
        server.route("/missing", {404, "not here", 0ms, ""});
        server.route("/broken", {500, "oops", 0ms, ""});
        // Five seconds is far beyond the 150 ms time-outs used with this route, so a slow machine
        // does not blur the result.
        server.route("/slow", {200, "too late", 5000ms, ""});
        // The fourth field is the Location sent with a redirect; the routes that do not redirect
        // leave it empty.
        server.route("/hop", {302, "", 0ms, "/ok"});
        server.route("/to-file", {302, "", 0ms, "file:///etc/passwd"});
        server.route("/big", {200, std::string(4096, 'x'), 0ms, ""});
        server.route("/hop-absolute", {302, "", 0ms, server.url("/ok")});
        server.route("/to-localhost", {302, "", 0ms, localhostUrl("/ok")});
        server.route("/r1", {302, "", 0ms, "/ok"});
        // Builds a chain in which /rN leads to /r(N-1) and /r1 to /ok, so a request for /rN needs
        // N redirects: /r5 needs five and /r6 needs six.
        for (int hop = 2; hop <= 6; ++hop) server.route("/r" + std::to_string(hop), {302, "", 0ms, "/r" + std::to_string(hop - 1)});
        server.route("/moved", {301, "", 0ms, "/ok"});
        server.route("/found", {302, "", 0ms, "/ok"});
        server.route("/see-other", {303, "", 0ms, "/ok"});
        server.route("/temporary", {307, "", 0ms, "/ok"});
        server.route("/permanent", {308, "", 0ms, "/ok"});
    }

    // The same server under another host name.
    std::string localhostUrl(const std::string& path) const {
        return "http://localhost:" + std::to_string(server.port()) + path;
    }

    test::LoopbackServer server;
    test::RefusingPort refusing;
};

// `url` is a function because the ports are known only once the fixture is running, and each case
// needs either the server's or the refusing one.
struct FetchCase {
    const char* name;
    std::function<std::string(const test::LoopbackServer&, int refusingPort)> url;
    HttpLimits limits;
    std::optional<std::string> expected;
};

// Changes one limit and leaves the others at their defaults, as withMaxBody does for the body
// size.
HttpLimits withTotalTimeout(long ms) {
    HttpLimits limits;
    limits.totalTimeoutMs = ms;
    return limits;
}

HttpLimits withMaxBody(std::size_t bytes) {
    HttpLimits limits;
    limits.maxBodyBytes = bytes;
    return limits;
}

// Keeps the bare pointer, which suits the string literals passed here; a temporary string's
// characters would be gone before the call.
auto path(const char* p) {
    return [p](const test::LoopbackServer& s, int) { return s.url(p); };
}

auto literal(std::string text) {
    return [text](const test::LoopbackServer&, int) { return text; };
}

}  // namespace

// Only the body of a 2xx answer reaches the caller; every other outcome is "nothing".
TEST_F(CurlHttpClientTest, OnlyTwoHundredsAnswer) {
    const FetchCase cases[] = {
        {"200 with a body", path("/ok"), {}, "hello"},
        {"204 is an empty answer, not nothing", path("/empty"), {}, ""},
        {"redirect between web pages is followed", path("/hop"), {}, "hello"},
        {"upper-case scheme", [](const test::LoopbackServer& s, int) { return "HTTP://127.0.0.1:" + std::to_string(s.port()) + "/ok"; }, {}, "hello"},
        {"body exactly at the size limit", path("/big"), withMaxBody(4096), std::string(4096, 'x')},
        {"404", path("/missing"), {}, std::nullopt},
        {"500", path("/broken"), {}, std::nullopt},
        {"answer slower than the total time-out", path("/slow"), withTotalTimeout(150), std::nullopt},
        {"connection refused", [](const test::LoopbackServer&, int port) { return "http://127.0.0.1:" + std::to_string(port) + "/ok"; }, {}, std::nullopt},
        {"redirect to a local file", path("/to-file"), {}, std::nullopt},
        {"body over the size limit", path("/big"), withMaxBody(1024), std::nullopt},
        {"http with no host", literal("http://"), {}, std::nullopt},
    };
    ASSERT_GT(refusing.port(), 0);
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Limits are given at construction, so each case gets a client of its own.
        CurlHttpClient client(Runtime::instance(), c.limits);
        Answer answer;
        client.get(c.url(server, refusing.port()), answer.callback());
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived; }));
        // For the oversized body this expects no value at all, not the first 1024 bytes. A body of
        // exactly 4096 bytes under a limit of 4096 still passes.
        EXPECT_EQ(answer.body, c.expected);
        // Keeps the loop turning a little after the answer, so that a second, mistaken callback
        // would have time to show in `calls`.
        pumpFor(5ms);
        EXPECT_EQ(answer.calls, 1);
        EXPECT_EQ(client.running(), 0u);
    }
}

// Addresses that are not web pages never start a transfer; the caller still hears back.
TEST_F(CurlHttpClientTest, NonWebAddressesAreNeverFetched) {
    const std::string port = std::to_string(server.port());
    const std::string addresses[] = {
        "file:///etc/passwd", "ftp://127.0.0.1:" + port + "/ok", "gopher://127.0.0.1:" + port + "/ok",
        "127.0.0.1:" + port + "/ok", "/etc/passwd", "",
    };
    CurlHttpClient client(Runtime::instance());
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        Answer answer;
        client.get(address, answer.callback());
        // Checked before any pumping, so a transfer that started and quickly failed would still be
        // seen here.
        EXPECT_EQ(client.running(), 0u);
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived; }));
        EXPECT_EQ(answer.body, std::nullopt);
    }
    // The address without a scheme names this very server and its /ok route. libcurl on its own
    // guesses HTTP for such an address, so a hit here would mean that it had been passed on.
    EXPECT_EQ(server.hits("/ok"), 0u);
}

TEST_F(CurlHttpClientTest, CallsBackOnALaterTurnNeverInsideGet) {
    CurlHttpClient client(Runtime::instance());
    Answer fetched, refused;
    client.get(server.url("/ok"), fetched.callback());
    client.get("ftp://x", refused.callback());
    // Nothing has been pumped yet, so a callback run inside get() is the one way these flags could
    // be set. The refused address matters most, as its outcome is known at once.
    EXPECT_FALSE(fetched.arrived);
    EXPECT_FALSE(refused.arrived);
    ASSERT_TRUE(pumpUntil([&] { return fetched.arrived && refused.arrived; }));
    EXPECT_EQ(fetched.body, "hello");
}

// Several transfers share the client at once, and each answer goes to its own caller.
TEST_F(CurlHttpClientTest, ConcurrentTransfersEachGetTheirOwnAnswer) {
    CurlHttpClient client(Runtime::instance());
    Answer ok, missing, hop;
    client.get(server.url("/ok"), ok.callback());
    client.get(server.url("/missing"), missing.callback());
    client.get(server.url("/hop"), hop.callback());
    // All three are counted before the first pump, which shows that they overlap and do not wait
    // for one another.
    EXPECT_EQ(client.running(), 3u);
    ASSERT_TRUE(pumpUntil([&] { return ok.arrived && missing.arrived && hop.arrived; }));
    EXPECT_EQ(ok.body, "hello");
    EXPECT_EQ(missing.body, std::nullopt);
    EXPECT_EQ(hop.body, "hello");
}

TEST_F(CurlHttpClientTest, DestroyedClientCallsNothingForATransferInFlight) {
    auto client = std::make_unique<CurlHttpClient>(Runtime::instance());
    Answer answer;
    client->get(server.url("/slow"), answer.callback());
    // Waits until the server has seen the request, so the client is destroyed in the middle of a
    // transfer and not before it began.
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/slow") == 1; }));
    client.reset();
    // The server's answer is still seconds away, so this shows that destroying the client does not
    // itself report the broken-off transfer as "nothing".
    pumpFor(50ms);
    EXPECT_FALSE(answer.arrived);
}

// An answer already taken off the wire but not yet delivered is dropped with the client.
TEST_F(CurlHttpClientTest, DestroyedClientDropsAnswersWaitingInTheQueue) {
    auto client = std::make_unique<CurlHttpClient>(Runtime::instance());
    Answer answer, refused;
    client->get(server.url("/ok"), answer.callback());
    client->get("file:///etc/passwd", refused.callback());
    // Bounds the loop below, so a transfer that never finishes fails the assertion after it and
    // does not hang the test.
    auto deadline = std::chrono::steady_clock::now() + 2500ms;
    while (client->running() > 0 && std::chrono::steady_clock::now() < deadline) {
        client->poll();  // finishes the transfer without draining the queue
        std::this_thread::sleep_for(1ms);
    }
    // These two checks prove the situation the test needs: the transfer is over, yet the answers
    // still sit in the Runtime's queue. Without them the test could pass with nothing queued.
    ASSERT_EQ(client->running(), 0u);
    ASSERT_FALSE(Runtime::instance().tasks().empty());
    client.reset();
    pumpFor(20ms);
    EXPECT_FALSE(answer.arrived);
    EXPECT_FALSE(refused.arrived);
}

// A caller may drop the client from inside its own answer, with more answers queued.
TEST_F(CurlHttpClientTest, ClientMayBeDestroyedFromInsideACallback) {
    auto client = std::make_unique<CurlHttpClient>(Runtime::instance());
    int calls = 0;
    // Both addresses are refused, so two answers wait when pumping starts. The first callback
    // destroys the client, which must drop the second, and the code that made the call must not
    // touch the client afterwards.
    for (int i = 0; i < 2; ++i) {
        client->get("ftp://x", [&](std::optional<std::string>) {
            ++calls;
            client.reset();
        });
    }
    pumpFor(20ms);
    EXPECT_EQ(calls, 1);
}

// send() hands every answer over with its status, whatever the status; no answer is 0.
TEST_F(CurlHttpClientTest, SendReportsEachStatusWithItsBody) {
    struct SendCase {
        const char* name;
        platform::HttpMethod method;
        std::string url;
        // Applies to the single request. Cases with 0ms still receive their answers, so zero does
        // not mean giving up at once.
        std::chrono::milliseconds timeout;
        long status;
        std::string body;
    };
    ASSERT_GT(refusing.port(), 0);
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/ok";
    const SendCase cases[] = {
        {"GET 200", platform::HttpMethod::Get, server.url("/ok"), 0ms, 200, "hello"},
        {"GET 404 keeps its body", platform::HttpMethod::Get, server.url("/missing"), 0ms, 404, "not here"},
        {"POST 500", platform::HttpMethod::Post, server.url("/broken"), 0ms, 500, "oops"},
        {"refused", platform::HttpMethod::Post, refusedUrl, 0ms, 0, ""},
        {"slower than the request's own time-out", platform::HttpMethod::Get, server.url("/slow"), 150ms, 0, ""},
        {"not a web address", platform::HttpMethod::Post, "file:///etc/passwd", 0ms, 0, ""},
        {"redirected to another host", platform::HttpMethod::Get, server.url("/to-localhost"), 0ms, 0, ""},
    };
    CurlHttpClient client(Runtime::instance());
    for (const SendCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<platform::HttpResponse> answers;
        // Answers are collected in a list, so a callback made inside send() and a repeated
        // callback both show up in the checks that follow.
        client.send({c.method, c.url, {}, {}, c.timeout}, [&](platform::HttpResponse got) { answers.push_back(got); });
        EXPECT_TRUE(answers.empty());
        ASSERT_TRUE(pumpUntil([&] { return !answers.empty(); }));
        pumpFor(5ms);
        ASSERT_EQ(answers.size(), 1u);
        // A redirect that is refused counts as no answer, so its status is 0 and not the 302 the
        // server sent.
        EXPECT_EQ(answers[0].status, c.status);
        EXPECT_EQ(answers[0].body, c.body);
    }
}

// A POST carries its body and type as given; one without a body claims no type.
TEST_F(CurlHttpClientTest, PostCarriesItsBodyAndType) {
    CurlHttpClient client(Runtime::instance());
    int answered = 0;
    auto count = [&](platform::HttpResponse) { ++answered; };
    client.send({platform::HttpMethod::Post, server.url("/ok"), "a=1&b=x%20y", "application/x-www-form-urlencoded", {}},
                count);
    // The second request waits for the first answer, which fixes the order of the entries in
    // received().
    ASSERT_TRUE(pumpUntil([&] { return answered == 1; }));
    // A type is passed although the body is empty; the request must go out without a Content-Type.
    client.send({platform::HttpMethod::Post, server.url("/ok"), {}, "application/x-www-form-urlencoded", {}}, count);
    ASSERT_TRUE(pumpUntil([&] { return answered == 2; }));

    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].body, "a=1&b=x%20y");
    EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    // The body travels exactly as written, and the server decodes the form fields from it, turning
    // %20 into a space.
    EXPECT_EQ(received[0].fields, (std::multimap<std::string, std::string>{{"a", "1"}, {"b", "x y"}}));
    EXPECT_EQ(received[1].method, "POST");
    EXPECT_EQ(received[1].body, "");
    EXPECT_EQ(received[1].contentType, "");
}

// A redirect is followed to the same host only, at most five times; under the rule of a
// run on the given addresses, never. A refused one is a failure and its Location hears
// nothing: "localhost" is this very server under another name.
TEST_F(CurlHttpClientTest, FollowsRedirectsOnlyWhereTheRuleLetsIt) {
    // `okRequests` counts the requests that reach /ok. It separates a redirect that was refused
    // from one that was followed and whose answer was then thrown away; in both cases the caller
    // would get nothing.
    struct RedirectCase {
        const char* name;
        std::string url;
        platform::RedirectRule rule;
        std::optional<std::string> expected;
        std::size_t okRequests;
    };
    using platform::RedirectRule;
    const RedirectCase cases[] = {
        {"the other name reaches this server", localhostUrl("/ok"), RedirectRule::SameHost, "hello", 1},
        {"relative Location", server.url("/hop"), RedirectRule::SameHost, "hello", 1},
        {"absolute Location on the same host", server.url("/hop-absolute"), RedirectRule::SameHost, "hello", 1},
        {"five redirects in a row", server.url("/r5"), RedirectRule::SameHost, "hello", 1},
        {"a sixth redirect", server.url("/r6"), RedirectRule::SameHost, std::nullopt, 0},
        {"Location on another host name", server.url("/to-localhost"), RedirectRule::SameHost, std::nullopt, 0},
        {"Location a local file", server.url("/to-file"), RedirectRule::SameHost, std::nullopt, 0},
        {"given addresses only: no redirect", server.url("/hop"), RedirectRule::None, std::nullopt, 0},
        {"given addresses only: the address itself", server.url("/ok"), RedirectRule::None, "hello", 1},
    };
    for (const RedirectCase& c : cases) {
        SCOPED_TRACE(c.name);
        HttpLimits limits;
        limits.redirects = c.rule;
        CurlHttpClient client(Runtime::instance(), limits);
        // The server and its counters are shared by all cases, so each compares the count before
        // with the count after.
        const std::size_t okBefore = server.hits("/ok");
        Answer answer;
        client.get(c.url, answer.callback());
        ASSERT_TRUE(pumpUntil([&] { return answer.arrived; }));
        EXPECT_EQ(answer.body, c.expected);
        EXPECT_EQ(server.hits("/ok") - okBefore, c.okRequests);
    }
}

// A POST sent on by a 301, 302 or 303 goes on as a GET without its body; by a 307 or 308
// it is repeated as it was.
TEST_F(CurlHttpClientTest, ARedirectedPostKeepsItsBodyOnlyForTemporaryAndPermanent) {
    // Describes the request expected at /ok after the redirect, not the POST that is sent first.
    struct PostCase {
        const char* path;
        const char* method;
        const char* body;
        const char* contentType;
    };
    const PostCase cases[] = {
        {"/moved", "GET", "", ""},
        {"/found", "GET", "", ""},
        {"/see-other", "GET", "", ""},
        {"/temporary", "POST", "a=1", "application/x-www-form-urlencoded"},
        {"/permanent", "POST", "a=1", "application/x-www-form-urlencoded"},
    };
    CurlHttpClient client(Runtime::instance());
    for (const PostCase& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<platform::HttpResponse> answer;
        // received() keeps growing over the cases, so each one notes where it starts.
        const std::size_t before = server.received().size();
        client.send({platform::HttpMethod::Post, server.url(c.path), "a=1", "application/x-www-form-urlencoded", {}},
                    [&](platform::HttpResponse got) { answer = got; });
        ASSERT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(answer->status, 200);
        EXPECT_EQ(answer->body, "hello");
        const auto received = server.received();
        // Exactly two more: the POST to the redirecting route and the request that follows to /ok.
        // This has to hold before back() can be taken as the onward request.
        ASSERT_EQ(received.size(), before + 2);
        const auto& onward = received.back();
        EXPECT_EQ(onward.path, "/ok");
        EXPECT_EQ(onward.method, c.method);
        EXPECT_EQ(onward.body, c.body);
        EXPECT_EQ(onward.contentType, c.contentType);
    }
}

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/extensions/ServiceAddresses.hpp"
#include "game/GameConnector.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/desktop/CurlHttpClient.hpp"
#include "tests/support/DevicePlatform.hpp"
#include "tests/support/LoopbackServer.hpp"
#include "tests/support/PumpLoop.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace std::chrono_literals;
using game::GameConnector;
using nlohmann::json;
using test::pumpFor;
using test::pumpUntil;
using Fields = std::multimap<std::string, std::string>;

namespace {

constexpr const char* SERVER_URL = "HULVENOR_GAME_SERVER_URL";
constexpr const char* TOKEN = "tok-SECRET-123";
const GameConnector::Player PLAYER{"34", "Tom & Jerry=1", "ann@example.org"};
const json SAVED = {{"so_crystal", 40}, {"so_pack", {{"houses", {{"so_mode", {{"easy", {{"so_score", 12}}}}}}}}}};

enum class Call { Connect, Save, FriendsData, SetReminder, ClearReminders };
const Call ALL_CALLS[] = {Call::Connect, Call::Save, Call::FriendsData, Call::SetReminder, Call::ClearReminders};

std::string callName(Call call) {
    switch (call) {
        case Call::Connect: return "Connect";
        case Call::Save: return "Save";
        case Call::FriendsData: return "FriendsData";
        case Call::SetReminder: return "SetReminder";
        case Call::ClearReminders: return "ClearReminders";
    }
    return "Unknown";
}

// The decoded path each call is filed under, for the application 12 and the player 34.
std::string pathOf(Call call) {
    switch (call) {
        case Call::Connect: return "/12/34/connect";
        case Call::Save: return "/12/34/score";
        case Call::FriendsData: return "/12/34/friends";
        case Call::SetReminder: return "/12/set-notification";
        case Call::ClearReminders: return "/12/clear-notification";
    }
    return "";
}

struct Outcome {
    int successes = 0;
    int errors = 0;
    json answer;
    std::string error;

    int calls() const { return successes + errors; }
    GameConnector::SuccessHandler onSuccess() {
        return [this](const json& got) {
            ++successes;
            answer = got;
        };
    }
    GameConnector::ErrorHandler onError() {
        return [this](const std::string& got) {
            ++errors;
            error = got;
        };
    }
};

// One request of the kind for the application 12, the player 34 and the friends 5 and 67.
void send(Call call, Outcome& outcome, const std::optional<GameConnector::Player>& user = PLAYER) {
    auto& connector = GameConnector::instance();
    switch (call) {
        case Call::Connect: connector.connect("12", TOKEN, user, outcome.onSuccess(), outcome.onError()); return;
        case Call::Save: connector.save("12", TOKEN, user, SAVED, outcome.onSuccess(), outcome.onError()); return;
        case Call::FriendsData:
            connector.getFriendsData("12", TOKEN, user, {"5", "67"}, outcome.onSuccess(), outcome.onError());
            return;
        case Call::SetReminder:
            connector.activateNatififivation("12", "device-9", "All lifes is restored", "Go & play = fun", -21600000,
                                             outcome.onSuccess(), outcome.onError());
            return;
        case Call::ClearReminders:
            connector.deactivateAllNatififivation("12", "device-9", outcome.onSuccess(), outcome.onError());
            return;
    }
}

// The real HTTP client against a loopback game server, with a time-out short enough to
// wait for.
class GameConnectorTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.running());
        auto& runtime = platform::Runtime::instance();
        runtime.setHttp(std::make_unique<platform::CurlHttpClient>(runtime));
        GameConnector::instance().setTimeout(500ms);
    }

    void serveFrom(const std::string& base) {
        address.reset();
        address.emplace(SERVER_URL, base);
    }

    // Waits for a handler, then a little longer, so that a second call would be seen.
    static void settle(const Outcome& outcome) {
        ASSERT_TRUE(pumpUntil([&] { return outcome.calls() > 0; }));
        pumpFor(10ms);
    }

    test::LoopbackServer server;
    std::optional<test::ScopedEnvironment> address{std::in_place, SERVER_URL, server.url("/")};
};

enum class Answer { Object200, Empty200, NotFound404, Failure500, TimeOut, Refused, NotJson, NotAnObject };

struct AnswerCase {
    Answer answer;
    const char* name;
    test::LoopbackServer::Route route;
    std::optional<json> success;  // nothing: the error handler
};

const AnswerCase ANSWERS[] = {
    {Answer::Object200, "Object200", {200, R"({"result":{"34":"{}"}})", 0ms, ""}, json{{"result", {{"34", "{}"}}}}},
    {Answer::Empty200, "Empty200", {200, "", 0ms, ""}, json::object()},
    {Answer::NotFound404, "NotFound404", {404, R"({"result":{}})", 0ms, ""}, std::nullopt},
    {Answer::Failure500, "Failure500", {500, "oops", 0ms, ""}, std::nullopt},
    {Answer::TimeOut, "TimeOut", {200, "{}", 3000ms, ""}, std::nullopt},
    {Answer::Refused, "Refused", {}, std::nullopt},
    {Answer::NotJson, "NotJson", {200, "<html>busy</html>", 0ms, ""}, json::object()},
    {Answer::NotAnObject, "NotAnObject", {200, "[1,2]", 0ms, ""}, json::object()},
};

class GameConnectorAnswerTest : public GameConnectorTest,
                                public testing::WithParamInterface<std::tuple<Call, AnswerCase>> {};

// Only a 2xx answer reaches the success handler, as an object; every other outcome is the
// error handler with "httpRequestError". Exactly one handler runs, once.
TEST_P(GameConnectorAnswerTest, OneHandlerPerOutcome) {
    const auto& [call, c] = GetParam();
    test::RefusingPort refusing;
    if (c.answer == Answer::Refused) {
        ASSERT_GT(refusing.port(), 0);
        serveFrom("http://127.0.0.1:" + std::to_string(refusing.port()) + "/");
    } else {
        server.route(pathOf(call), c.route);
    }
    Outcome outcome;
    send(call, outcome);
    EXPECT_EQ(outcome.calls(), 0);
    settle(outcome);
    if (c.success) {
        EXPECT_EQ(outcome.successes, 1);
        EXPECT_EQ(outcome.errors, 0);
        EXPECT_EQ(outcome.answer, *c.success);
    } else {
        EXPECT_EQ(outcome.successes, 0);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.error, "httpRequestError");
    }
    if (c.answer != Answer::Refused) {
        EXPECT_EQ(server.hits(pathOf(call)), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, GameConnectorAnswerTest,
                         testing::Combine(testing::ValuesIn(ALL_CALLS), testing::ValuesIn(ANSWERS)),
                         [](const testing::TestParamInfo<std::tuple<Call, AnswerCase>>& info) {
                             return callName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
                         });

struct SentCase {
    Call call;
    const char* method;
    const char* target;
    Fields fields;
};

const SentCase SENT[] = {
    {Call::Connect, "POST", "/12/34/connect", {{"email", "ann@example.org"}, {"name", "Tom & Jerry=1"}, {"token", TOKEN}}},
    {Call::Save, "POST", "/12/34/score", {{"data", SAVED.dump()}, {"os", "android"}}},
    {Call::FriendsData, "GET", "/12/34/friends?friends=5,67,", {{"friends", "5,67,"}}},
    {Call::SetReminder,
     "POST",
     "/12/set-notification",
     {{"device_id", "device-9"},
      {"os", "android"},
      {"title", "All lifes is restored"},
      {"message", "Go & play = fun"},
      {"delay", "-21600000"}}},
    {Call::ClearReminders, "POST", "/12/clear-notification", {{"device_id", "device-9"}}},
};

class GameConnectorSentTest : public GameConnectorTest, public testing::WithParamInterface<SentCase> {};

// The method, the address and exactly the fields of each call: ids only in the path, the
// token only in the connect, form values that survive '&' and '='.
TEST_P(GameConnectorSentTest, ServerReceivesTheCallsFields) {
    const SentCase& c = GetParam();
    server.route(pathOf(c.call), {200, "{}", 0ms, ""});
    Outcome outcome;
    send(c.call, outcome);
    settle(outcome);
    auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, c.method);
    EXPECT_EQ(received[0].target, c.target);
    EXPECT_EQ(received[0].fields, c.fields);
    if (std::string(c.method) == "GET") {
        EXPECT_EQ(received[0].body, "");
    } else {
        EXPECT_EQ(received[0].contentType, "application/x-www-form-urlencoded");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCall, GameConnectorSentTest, testing::ValuesIn(SENT),
                         [](const testing::TestParamInfo<SentCase>& info) { return callName(info.param.call); });

struct HostileId {
    const char* name;
    const char* id;
    const char* encoded;
};

const HostileId HOSTILE_IDS[] = {
    {"UpAndAcross", "../x", "%2E%2E%2Fx"},
    {"DotDot", "..", "%2E%2E"},
    {"Query", "a?b", "a%3Fb"},
    {"Fragment", "a#b", "a%23b"},
    {"SpaceAndAmpersand", "a b&c", "a%20b%26c"},
};

class GameConnectorEscapingTest : public GameConnectorTest, public testing::WithParamInterface<HostileId> {};

// An id as application, player and friend reaches the server as one escaped segment or
// list entry and decodes back to itself there.
TEST_P(GameConnectorEscapingTest, IdsArriveEscapedAndWhole) {
    const HostileId& c = GetParam();
    const std::string id = c.id;
    const std::string encoded = c.encoded;
    const GameConnector::Player player{id, "n", "e"};
    Outcome connected, friends;
    GameConnector::instance().connect(id, TOKEN, player, connected.onSuccess(), connected.onError());
    settle(connected);
    GameConnector::instance().getFriendsData(id, TOKEN, player, {id, "5"}, friends.onSuccess(), friends.onError());
    settle(friends);

    auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].target, "/" + encoded + "/" + encoded + "/connect");
    EXPECT_EQ(received[0].path, "/" + id + "/" + id + "/connect");
    EXPECT_EQ(received[1].target, "/" + encoded + "/" + encoded + "/friends?friends=" + encoded + ",5,");
    EXPECT_EQ(received[1].path, "/" + id + "/" + id + "/friends");
    EXPECT_EQ(received[1].fields, (Fields{{"friends", id + ",5,"}}));
}

INSTANTIATE_TEST_SUITE_P(Hostile, GameConnectorEscapingTest, testing::ValuesIn(HOSTILE_IDS),
                         [](const testing::TestParamInfo<HostileId>& info) { return std::string(info.param.name); });

// Without a player to file under, the player's calls send nothing and report an error on
// a later turn; a record without an id counts as none.
TEST_F(GameConnectorTest, PlayerCallsWithoutAPlayerSendNothing) {
    const std::optional<GameConnector::Player> noPlayers[] = {std::nullopt, GameConnector::Player{"", "Ann", "a@b"}};
    for (Call call : {Call::Connect, Call::Save, Call::FriendsData}) {
        for (const auto& user : noPlayers) {
            SCOPED_TRACE(callName(call) + (user ? " with an empty id" : " with no record"));
            Outcome outcome;
            send(call, outcome, user);
            EXPECT_EQ(outcome.calls(), 0);
            settle(outcome);
            EXPECT_EQ(outcome.errors, 1);
            EXPECT_EQ(outcome.successes, 0);
            EXPECT_EQ(outcome.error, "httpRequestError");
        }
    }
    EXPECT_EQ(server.requests(), 0u);
}

// With no address given and the built-in one off (a headless run), no call goes out.
TEST_F(GameConnectorTest, NoServerAddressSendsNothing) {
    auto& scripted = test::installScriptedHttp();
    address.reset();
    test::ScopedEnvironment unset(SERVER_URL, std::nullopt);
    ambrix::ServiceAddresses::instance().setBuiltInAllowed(false);
    for (Call call : ALL_CALLS) {
        SCOPED_TRACE(callName(call));
        Outcome outcome;
        send(call, outcome);
        settle(outcome);
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.error, "httpRequestError");
    }
    EXPECT_TRUE(scripted.sent().empty());
}

// A parameter without a value is left out; a POST with no field left has no body.
TEST_F(GameConnectorTest, FieldsWithoutAValueAreLeftOut) {
    struct Case {
        const char* name;
        std::optional<std::string> token;
        GameConnector::Player player;
        Fields fields;
    };
    const Case cases[] = {
        {"no token, no e-mail", std::nullopt, {"34", "Ann", std::nullopt}, {{"name", "Ann"}}},
        {"empty token", "", {"34", std::nullopt, "a@b"}, {{"email", "a@b"}}},
        {"nothing but the id", std::nullopt, {"34", std::nullopt, std::nullopt}, {}},
    };
    server.route("/12/34/connect", {200, "{}", 0ms, ""});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outcome outcome;
        GameConnector::instance().connect("12", c.token, c.player, outcome.onSuccess(), outcome.onError());
        settle(outcome);
        auto received = server.received();
        ASSERT_FALSE(received.empty());
        EXPECT_EQ(received.back().fields, c.fields);
        if (c.fields.empty()) {
            EXPECT_EQ(received.back().body, "");
        }
    }
}

// "os" names iOS only on an iPhone; Android and the web edition both send "android".
TEST_F(GameConnectorTest, OsIsIosOnlyOnIos) {
    const std::pair<test::Device, const char*> devices[] = {
        {test::Device::Ios, "ios"}, {test::Device::Android, "android"}, {test::Device::Web, "android"}};
    server.route(pathOf(Call::Save), {200, "{}", 0ms, ""});
    server.route(pathOf(Call::SetReminder), {200, "{}", 0ms, ""});
    for (const auto& [device, os] : devices) {
        SCOPED_TRACE(test::deviceName(device));
        test::playOn(device);
        for (Call call : {Call::Save, Call::SetReminder}) {
            Outcome outcome;
            send(call, outcome);
            settle(outcome);
            auto fields = server.received().back().fields;
            ASSERT_EQ(fields.count("os"), 1u);
            EXPECT_EQ(fields.find("os")->second, os);
        }
    }
}

// The token reaches the server and nothing else: fields are masked in the debug output,
// and so is a server's echo of it.
TEST_F(GameConnectorTest, TokenNeverReachesTheDebugOutput) {
    test::TraceCapture trace;
    server.route("/12/34/connect", {200, std::string("rejected token ") + TOKEN, 0ms, ""});
    Outcome outcome;
    send(Call::Connect, outcome);
    settle(outcome);
    EXPECT_EQ(outcome.answer, json::object());
    EXPECT_TRUE(trace.contains("GameConnector field token *****"));
    bool parseLine = false;
    for (const std::string& line : trace.lines()) {
        EXPECT_EQ(line.find(TOKEN), std::string::npos) << line;
        parseLine = parseLine || line.rfind("request error parse", 0) == 0;
    }
    EXPECT_TRUE(parseLine);
    EXPECT_EQ(server.received().at(0).fields.find("token")->second, TOKEN);
}

// The base address may come with or without its closing slash.
TEST_F(GameConnectorTest, BaseAddressJoinsWithOneSlash) {
    for (const std::string& base : {server.url("/api"), server.url("/api/")}) {
        SCOPED_TRACE(base);
        serveFrom(base);
        Outcome outcome;
        send(Call::ClearReminders, outcome);
        settle(outcome);
        EXPECT_EQ(server.received().back().target, "/api/12/clear-notification");
    }
}

// Requests overlap; each answer goes to its own handlers, in the order the server answers.
TEST_F(GameConnectorTest, OverlappingRequestsEachGetTheirOwnAnswer) {
    GameConnector::instance().setTimeout(2000ms);
    server.route(pathOf(Call::Connect), {200, R"({"who":"connect"})", 200ms, ""});
    server.route(pathOf(Call::ClearReminders), {200, R"({"who":"clear"})", 0ms, ""});
    Outcome slow, fast;
    send(Call::Connect, slow);
    send(Call::ClearReminders, fast);
    ASSERT_TRUE(pumpUntil([&] { return fast.calls() > 0; }));
    EXPECT_EQ(slow.calls(), 0);
    settle(slow);
    EXPECT_EQ(slow.answer, (json{{"who", "connect"}}));
    EXPECT_EQ(fast.answer, (json{{"who", "clear"}}));
}

// The login's crystals sit in the record of every save sent from the turn they were
// granted on; once the server has taken one such save, a later connect must not add
// them again. A failed save leaves them pending.
TEST_F(GameConnectorTest, SaveTakenByTheServerClearsTheBonusItCarries) {
    auto& connector = GameConnector::instance();
    server.route(pathOf(Call::Save), {500, "", 0ms, ""});
    connector.setCrystalsBonusAfterRestore(10);
    Outcome failed;
    send(Call::Save, failed);
    settle(failed);
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(connector.crystalsBonusAfterRestore(), 10);

    server.route(pathOf(Call::Save), {200, "{}", 0ms, ""});
    Outcome taken;
    send(Call::Save, taken);
    EXPECT_EQ(connector.crystalsBonusAfterRestore(), 10);
    settle(taken);
    EXPECT_EQ(taken.successes, 1);
    EXPECT_EQ(connector.crystalsBonusAfterRestore(), 0);
}

TEST_F(GameConnectorTest, SaveSentBeforeTheGrantLeavesTheBonusPending) {
    auto& connector = GameConnector::instance();
    connector.setTimeout(2000ms);
    server.route(pathOf(Call::Save), {200, "{}", 200ms, ""});
    Outcome outcome;
    send(Call::Save, outcome);
    platform::Runtime::instance().runPass();
    connector.setCrystalsBonusAfterRestore(10);
    settle(outcome);
    EXPECT_EQ(outcome.successes, 1);
    EXPECT_EQ(connector.crystalsBonusAfterRestore(), 10);
}

}  // namespace

namespace {

// Unless a test shortens it, every request may wait 30 seconds for its answer, whatever
// the client's own limit.
TEST(GameConnectorTimeout, EveryRequestWaitsThirtySecondsAtMost) {
    auto& scripted = test::installScriptedHttp();
    test::ScopedEnvironment address(SERVER_URL, "http://127.0.0.1:9/");
    std::vector<Outcome> outcomes(std::size(ALL_CALLS));
    for (std::size_t i = 0; i < outcomes.size(); ++i) send(ALL_CALLS[i], outcomes[i]);
    ASSERT_EQ(scripted.sent().size(), std::size(ALL_CALLS));
    for (const platform::HttpRequest& request : scripted.sent()) {
        SCOPED_TRACE(request.url);
        EXPECT_EQ(request.timeout, 30000ms);
    }
    pumpFor(5ms);
}

}  // namespace

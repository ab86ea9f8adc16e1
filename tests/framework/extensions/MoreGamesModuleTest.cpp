/*
 * Drives the more-games module on a simulated Android device, from the served XML list to the
 * rows, events and notifications that result. A test scripts the server with `serve()`, runs the
 * first load with `start()` and later ones with `reload()`, then reads the module. Time comes from
 * a manual clock and answers arrive while tasks are drained, so a test decides exactly when a load
 * starts, ends or times out. The parameterized suites reuse the same fixture to run one scenario
 * against many server answers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/ElapseTime.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

constexpr const char* APP_ID = "com.Example.Game";  // app_name "com.example.game", version 1.0.5

// One game of a served list and the platforms it is offered on, each with its version.
struct Game {
    std::string id;
    // Pairs of platform name and version. The name becomes an XML element name in `listXml`, so it
    // must be a valid one.
    std::vector<std::pair<std::string, std::string>> offers;
};

Game android(const std::string& id, const std::string& version = "1.0.0") { return {id, {{"android", version}}}; }

std::string listXml(const std::vector<Game>& games) {
    std::string xml = "<games>";
    for (const Game& game : games) {
        xml += "<game><id>" + game.id + "</id><image>https://img.example/" + game.id + ".png</image>";
        for (const auto& [platform, version] : game.offers) {
            xml += "<" + platform + "><version>" + version + "</version><url>https://store.example/" + platform + "/" +
                   game.id + "</url></" + platform + ">";
        }
        xml += "</game>";
    }
    return xml + "</games>";
}

// Compact form of the rows for comparisons: a trailing "*" marks a row that is not active, which
// is a game still counted as new. So {"c*", "a"} means c is new and a has been seen.
std::vector<std::string> ids(const std::vector<AmbrixGameStructure>& rows) {
    std::vector<std::string> result;
    for (const auto& row : rows) result.push_back(row.id() + (row.active() ? "" : "*"));
    return result;
}

// Lower case, unlike APP_ID, because the module finds its own entry in the list by the
// application's name in this form.
const std::string OWN = "com.example.game";

// A served list of `count` games, this one first, and the rows it merges into (every
// other game new, the last of the list first).
std::vector<Game> gamesUpTo(std::size_t count) {
    // The number in an id is the list's size when the game is added, so a count of 3 gives this
    // game, g1 and g2.
    std::vector<Game> games{android(OWN, "1.0.5")};
    while (games.size() < count) games.push_back(android("g" + std::to_string(games.size())));
    return games;
}
std::vector<std::string> rowsUpTo(std::size_t count) {
    std::vector<std::string> rows;
    // Runs backwards and stops before 0, the place of this game, which is added last and without a
    // star. A count of 3 gives g2*, g1* and this game. The count must be at least 1, since `count
    // - 1` is unsigned and would wrap.
    for (std::size_t i = count - 1; i > 0; --i) rows.push_back("g" + std::to_string(i) + "*");
    rows.push_back(OWN);
    return rows;
}

// An Android device whose hub start-up loads the list from a scripted server.
class ExtensionsMoreGames : public testing::Test {
protected:
    // Platform, clock and server are in place before `start()` creates the hub, whose start-up
    // already triggers the first load.
    void SetUp() override {
        test::playAndroid();
        clock = &test::installManualClock();
        http = &test::installScriptedHttp();
        test::enableSystemLog();
        notifications = test::registerStandIn<test::ScriptedNotifications>();
    }

    static AmbrixMoreGamesModule& module() { return AmbrixMoreGamesModule::instance(); }

    // Sets the answer for the loads that follow; no body stands for a server that gives no answer.
    // The address is registered without its query. If it has none, `find` returns npos and
    // `substr` keeps the whole address.
    void serve(std::optional<std::string> body) {
        const std::string url = ServiceAddresses::builtIn(ServiceAddresses::Service::MoreGames);
        http->answer(url.substr(0, url.find('?')), std::move(body));
    }
    void serve(const std::vector<Game>& games) { serve(listXml(games)); }

    // Listening has to come before the tasks are drained, because the first load ends during the
    // drain and its initialized event would otherwise go unrecorded.
    void start() {
        test::startHub(APP_ID, "1.0.5");
        listen();
        test::drainTasks();
    }

    // The module starts a new load only when more than 1000 ms have passed since the last merge,
    // so 1001 is the smallest step that works. `update()` sends the request, and draining delivers
    // the answer and merges it, unless the server is on hold.
    void reload() {
        clock->advance(1001);
        module().update();
        test::drainTasks();
    }

    void listen() {
        for (const char* name : {Events::MODULE_MOREGAMES_INITIALIZED, Events::NOTIFICATION}) {
            _tokens.push_back(module().addEventListener(name, [this](const platform::Event& e) { events.push_back(e.type); }));
        }
    }

    // Counts only requests that begin with the list's address, so other traffic does not disturb
    // the numbers. `rfind` with position 0 can match at the start only, which makes it a prefix
    // test.
    std::size_t listRequests() const {
        return static_cast<std::size_t>(std::count_if(http->requests().begin(), http->requests().end(), [](const auto& url) {
            return url.rfind(AmbrixGameFrameworkAddons::instance().more_games_url(), 0) == 0;
        }));
    }

    // Both pointers refer to objects the install helpers hand out by reference; the fixture does
    // not own them.
    test::ManualClock* clock = nullptr;
    test::ScriptedHttpClient* http = nullptr;
    std::shared_ptr<test::ScriptedNotifications> notifications;
    std::vector<std::string> events;

private:
    // Declared after `events`, which the handlers write to, so the subscriptions are destroyed
    // first.
    std::vector<platform::Subscription> _tokens;
};

}  // namespace

// The first merge marks every game seen; later merges keep the seen marks, mark newcomers
// new and drop games no longer offered here. Only this platform's games are kept.
TEST_F(ExtensionsMoreGames, MergeFollowsTheListAndKeepsSeenMarks) {
    // The third game is offered on the web only and must not appear on Android. The other two come
    // out in reverse order and without a star, as this is the first list.
    serve({android("a"), android("b"), {"web-only", {{"web", "1.0"}}}});
    start();
    ASSERT_TRUE(module().initialized());
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(module().isNewGamesNotification(), 0u);
    EXPECT_EQ(events, (std::vector<std::string>{Events::MODULE_MOREGAMES_INITIALIZED}));

    serve({android("a"), android("c")});
    reload();
    auto rows = module().games();
    // b is gone from the list, a keeps its seen mark, and c is a newcomer and therefore starred.
    EXPECT_EQ(ids(rows), (std::vector<std::string>{"c*", "a"}));
    EXPECT_EQ(rows[0].url(), "https://store.example/android/c");
    EXPECT_EQ(rows[0].image(), "https://img.example/c.png");
    EXPECT_EQ(rows[0].index(), 1u);
    rows[1].setActive(false);  // the rows are copies
    // Still 1 and not 2: switching off the copy of a must not reach the module's own rows.
    EXPECT_EQ(module().isNewGamesNotification(), 1u);
    EXPECT_FALSE(module().isUpdateNotification());  // the list has no entry for this application

    // Marks c as seen. The same list is then loaded again to show that the mark survives a merge.
    module().clearNewGamesNotifications();
    reload();
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(module().amount_notifications(), 0u);
}

TEST_F(ExtensionsMoreGames, ReloadWaitsForTheLoadInFlightAndForMoreThanASecondAfterAMerge) {
    serve({android("a")});
    start();
    ASSERT_EQ(listRequests(), 1u);

    // Two steps of 500 ms end exactly on the limit, where no request may go out yet. The single
    // millisecond added further down crosses it.
    clock->advance(500);
    module().update();
    clock->advance(500);  // exactly 1000 ms after the merge ended
    module().update();
    EXPECT_EQ(listRequests(), 1u);
    EXPECT_TRUE(module().initialized());

    // Holding the answer keeps the second load in flight. The module then reports itself as not
    // initialized, and even 5000 ms later `update()` must not send another request.
    http->hold();
    clock->advance(1);
    module().update();
    EXPECT_EQ(listRequests(), 2u);
    EXPECT_FALSE(module().initialized());
    clock->advance(5000);
    module().update();
    EXPECT_EQ(listRequests(), 2u);

    http->release();
    test::drainTasks();
    EXPECT_TRUE(module().initialized());
}

namespace {

// A first load's answer that fails it: none, or a list longer than the game can use.
struct FirstAnswer {
    const char* name;
    std::optional<std::string> body;
};

// The base fixture already derives from `testing::Test`, so only the parameter interface is added
// to make it usable with TEST_P.
class ExtensionsMoreGamesFirstRun : public ExtensionsMoreGames, public testing::WithParamInterface<FirstAnswer> {};

}  // namespace

// A first run whose load fails has nothing stored: the built-in copy (this game alone on
// Android) stands in as the first list, so the games of the next served list are new.
TEST_P(ExtensionsMoreGamesFirstRun, AFailedFirstLoadTakesTheBuiltInCopy) {
    serve(GetParam().body);
    test::TraceCapture trace;
    start();
    EXPECT_TRUE(trace.contains("system Error loading " + AmbrixGameFrameworkAddons::instance().more_games_url()));
    EXPECT_TRUE(module().initialized());
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"com.vortaline.hulvenor"}));

    serve({android("a"), android("b")});
    reload();
    // Both games are starred, although the same kind of list leaves them unstarred on a first load
    // that succeeds: the built-in copy has taken the place of the first list. Its own game is
    // dropped because the served list does not name it.
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"b*", "a*"}));
}

// The second answer is one game over the limit and otherwise well formed, so only its length can
// make it fail. The row names become part of the test names, where GoogleTest wants letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Answers, ExtensionsMoreGamesFirstRun,
                         testing::Values(FirstAnswer{"NoAnswer", std::nullopt},
                                         FirstAnswer{"MoreGamesThanTheGameCanUse", listXml(gamesUpTo(AmbrixMoreGamesModule::MAX_GAMES + 1))}),
                         [](const testing::TestParamInfo<FirstAnswer>& info) { return std::string(info.param.name); });

// Only an https address (or plain http to this machine) is fetched; anything else fails
// without a request.
TEST_F(ExtensionsMoreGames, OnlyHttpsListsAreFetched) {
    // Must be set before `start()`, which runs the load that uses it.
    test::ScopedEnvironment address("HULVENOR_MORE_GAMES_URL", "http://plain.example/games.xml");
    // An answer is ready on purpose: the load must fail because the address is refused, not
    // because the server is silent.
    http->answer("http://plain.example/", listXml({android("a")}));
    test::TraceCapture trace;
    start();
    EXPECT_EQ(listRequests(), 0u);
    EXPECT_TRUE(trace.contains("system Error loading http://plain.example/games.xml"));
    EXPECT_TRUE(module().initialized());
}

// A server that never answers fails the load after 30 s; its late answer is not heard.
TEST_F(ExtensionsMoreGames, UnansweredLoadFailsAfterThirtySecondsAndItsLateAnswerIsIgnored) {
    serve({android("a")});
    start();
    // The new list differs from the stored one, so a late merge would be visible as b in place of
    // a.
    serve({android("b")});
    http->hold();
    reload();
    // At 29999 ms the load is still in flight; the next millisecond completes the 30 s. The
    // capture starts between the two steps, so the error line must come from the last one.
    test::elapse(*clock, 29999);
    EXPECT_FALSE(module().initialized());
    test::TraceCapture trace;
    test::elapse(*clock, 1);
    EXPECT_TRUE(module().initialized());
    EXPECT_TRUE(trace.contains("system Error loading " + AmbrixGameFrameworkAddons::instance().more_games_url()));
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"a"}));

    // The failed load has announced itself by now. Clearing leaves the list empty, so an event
    // caused by the late answer would stand out.
    events.clear();
    http->release();
    test::drainTasks();
    EXPECT_EQ(ids(module().games()), (std::vector<std::string>{"a"}));
    EXPECT_TRUE(events.empty());
}

// Icon and page addresses come from outside; only http(s) ones are kept.
TEST_F(ExtensionsMoreGames, RowsKeepOnlyWebAddresses) {
    // Written by hand because `listXml` produces https addresses only. Game a has two addresses to
    // refuse and game b two to keep, one of them with an upper-case scheme.
    serve(std::string("<games><game><id>a</id><image>file:///etc/passwd</image>"
                      "<android><version>1</version><url>javascript:alert(1)</url></android></game>"
                      "<game><id>b</id><image>HTTP://img.example/b.png</image>"
                      "<android><version>1</version><url>https://store.example/b</url></android></game></games>"));
    start();
    auto rows = module().games();
    ASSERT_EQ(ids(rows), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(rows[0].image(), "HTTP://img.example/b.png");
    EXPECT_EQ(rows[0].url(), "https://store.example/b");
    // Refused addresses do not remove the row. A missing image reads as an empty string, a missing
    // page address as no value.
    EXPECT_EQ(rows[1].image(), "");
    EXPECT_EQ(rows[1].url(), std::nullopt);
}

namespace {

// What the stored list {this game 1.0.5, a, b seen; c new} becomes after one more load.
struct MergeCase {
    // `rows` uses the notation of `ids()`. `failed` tells whether the load error must be logged;
    // in those cases the rows stay as they were.
    const char* name;
    std::optional<std::string> answer;
    std::vector<std::string> rows;
    bool update;
    bool failed;
};


class ExtensionsMoreGamesMerge : public ExtensionsMoreGames, public testing::WithParamInterface<MergeCase> {};

}  // namespace

// Two loads are needed to prepare the stored list, since the first one marks everything seen and
// only a later one can bring in a new game. A failed load still ends with one initialized event,
// just as a merge does.
TEST_P(ExtensionsMoreGamesMerge, NextLoadUpdatesTheStoredList) {
    serve({android(OWN, "1.0.5"), android("a"), android("b")});
    start();
    serve({android(OWN, "1.0.5"), android("a"), android("b"), android("c")});
    reload();
    ASSERT_EQ(ids(module().games()), (std::vector<std::string>{"c*", "b", "a", OWN}));

    serve(GetParam().answer);
    events.clear();
    test::TraceCapture trace;
    reload();
    EXPECT_EQ(ids(module().games()), GetParam().rows);
    EXPECT_EQ(module().isUpdateNotification(), GetParam().update);
    EXPECT_TRUE(module().initialized());
    EXPECT_EQ(events, (std::vector<std::string>{Events::MODULE_MOREGAMES_INITIALIZED}));
    EXPECT_EQ(trace.contains("system Error loading " + AmbrixGameFrameworkAddons::instance().more_games_url()),
              GetParam().failed);
}

// In SeenAndNewKeepTheirFlags the list c, this game, a is reversed to a, this game, c*, and b is
// dropped. One game without an id rejects the whole list, not just that entry. The two size cases
// sit on either side of the limit: MAX_GAMES entries are merged, one more fails and leaves the
// rows alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtensionsMoreGamesMerge,
    testing::Values(
        MergeCase{"NewGame", listXml({android(OWN, "1.0.5"), android("a"), android("b"), android("c"), android("d")}),
                  {"d*", "c*", "b", "a", OWN}, false, false},
        MergeCase{"SeenAndNewKeepTheirFlags", listXml({android("c"), android(OWN, "1.0.5"), android("a")}),
                  {"a", OWN, "c*"}, false, false},
        MergeCase{"GameDropped", listXml({android(OWN, "1.0.5"), android("c")}), {"c*", OWN}, false, false},
        MergeCase{"FailedLoad", std::nullopt, {"c*", "b", "a", OWN}, false, true},
        MergeCase{"UnparsableList", "<games><game>", {"c*", "b", "a", OWN}, false, true},
        MergeCase{"GameWithoutAnId", "<games><game><android><version>1</version></android></game></games>",
                  {"c*", "b", "a", OWN}, false, true},
        MergeCase{"NotAGamesList", "<html><game><id>x</id><android/></game></html>", {"c*", "b", "a", OWN}, false, true},
        MergeCase{"AsManyGamesAsTheGameCanUse", listXml(gamesUpTo(AmbrixMoreGamesModule::MAX_GAMES)),
                  rowsUpTo(AmbrixMoreGamesModule::MAX_GAMES), false, false},
        MergeCase{"MoreGamesThanTheGameCanUse", listXml(gamesUpTo(AmbrixMoreGamesModule::MAX_GAMES + 1)),
                  {"c*", "b", "a", OWN}, false, true},
        MergeCase{"NewerVersionOfThisGame", listXml({android(OWN, "1.0.6"), android("a"), android("b"), android("c")}),
                  {"c*", "b", "a", OWN}, true, false}),
    [](const testing::TestParamInfo<MergeCase>& info) { return std::string(info.param.name); });

TEST_F(ExtensionsMoreGames, NotificationsCountNewGamesThenTheUpdate) {
    serve({android("a"), android("com.example.game", "1.0.5")});
    start();
    module().natificate();
    EXPECT_TRUE(notifications->manager->raised.empty());

    // Two newcomers and a newer version of this game: the last version part is compared as a
    // number, so 10 beats 5.
    serve({android("a"), android("com.example.game", "1.0.10"), android("n1"), android("n2")});
    reload();
    events.clear();
    EXPECT_EQ(module().amount_notifications(), 3u);
    module().natificate();
    // The second number is a running total and not a count per kind: 2 after the new games, then 3
    // with the update added. One event covers both notifications.
    EXPECT_EQ(notifications->manager->raised, (std::vector<std::pair<std::string, std::uint32_t>>{
                                         {"notifications_new_games", 2}, {"notifications_new_game_version", 3}}));
    EXPECT_EQ(events, (std::vector<std::string>{Events::NOTIFICATION}));
}

TEST_F(ExtensionsMoreGames, NatificateDuringALoadRaisesOnceAfterTheMerge) {
    serve({android("com.example.game", "2.0")});
    // Held before `start()`, so the very first load is still open when the two calls arrive. They
    // must be remembered as a single request.
    http->hold();
    start();
    module().natificate();
    module().natificate();
    EXPECT_TRUE(notifications->manager->raised.empty());

    http->release();
    test::drainTasks();
    // The total is 1: this game is seen, as part of a first list, and only its version 2.0 against
    // 1.0.5 counts.
    EXPECT_EQ(notifications->manager->raised,
              (std::vector<std::pair<std::string, std::uint32_t>>{{"notifications_new_game_version", 1}}));
    EXPECT_EQ(events, (std::vector<std::string>{Events::MODULE_MOREGAMES_INITIALIZED, Events::NOTIFICATION}));

    reload();
    EXPECT_EQ(notifications->manager->raised.size(), 1u);  // a later merge raises nothing by itself
}

TEST(ExtensionsMoreGamesVersions, ListedVersionIsNewerOnlyByTheApplicationsOwnParts) {
    struct Case {
        const char* own;
        const char* listed;
        bool newer;
    };
    // Parts are compared from the left and the first difference decides: 2.0.0 against 1.5.0 ends
    // at the first part. Own version 1.0 has two parts, so the third part of 1.0.1 is not looked
    // at, while 1.1 already beats 1.0.5 at the second. A listed part with a sign, a space,
    // trailing letters or too many digits never makes the version newer.
    const Case cases[] = {
        {"1.0.5", "1.0.10", true},  {"1.0.5", "1.0.5", false}, {"2.0.0", "1.5.0", false},
        {"1.0", "1.0.1", false},    {"1.0.5", "1.1", true},    {"1.x.5", "1.0.6", true},
        {"1.0.5", "", false},       {"1.0.5", "0.9.9", false}, {"1.0.5", "1.0.+6", false},
        {"1.0.5", "1.0.6x", false}, {"1.0.5", "1.0.1e3", false}, {"1.0.5", "1.0. 6", false},
        {"1.0.5", "1.0.-1", false}, {"1.0.5", "1.0.99999999999999999999999", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AmbrixMoreGamesModule::isNewerVersion(c.own, c.listed), c.newer) << c.own << " vs " << c.listed;
    }
}

/*
 * Checks which address each service gets and what the hub does with it at its start. The
 * parameterised test asks ServiceAddresses directly, while the two hub tests go the whole way from
 * an environment variable through startHub() to the requests seen by the scripted HTTP client.
 * Variables are set through ScopedEnvironment objects, which have to be alive while the addresses
 * are read. Part of the start waits for a later turn, so the hub tests call drainTasks() before
 * they look at the outcome.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

using ambrix::ServiceAddresses;
using Service = ServiceAddresses::Service;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

namespace {

class ServiceAddressTest : public testing::TestWithParam<Service> {};

// Serves both as the suffix of the generated test names and as the text PrintTo() writes. The
// results must stay plain letters and digits, as gtest accepts no spaces or dashes in test names.
// The switch has no default, so compilers can warn when a service is added without a name.
std::string serviceName(const testing::TestParamInfo<Service>& info) {
    switch (info.param) {
        case Service::MoreGames: return "MoreGames";
        case Service::Promo: return "Promo";
        case Service::GameServer: return "GameServer";
    }
    return "Unknown";
}

}  // namespace

namespace ambrix {
// Printed by its name wherever a case shows its parameter.
void PrintTo(ServiceAddresses::Service service, std::ostream* out) { *out << serviceName({service, 0}); }
}  // namespace ambrix

namespace {

// The events the interstitial module sends from now on.
struct InterstitialEvents {
    // The listeners capture `this`, so the object must stay where it was built for as long as its
    // subscriptions last.
    InterstitialEvents() {
        for (const char* name : {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR}) {
            tokens.push_back(ambrix::AmbrixInterstitialModule::instance().addEventListener(
                name, [this](const platform::Event& e) { seen.push_back(e.type); }));
        }
    }
    std::vector<std::string> seen;
    std::vector<platform::Subscription> tokens;
};

}  // namespace

// A given address wins; without one the built-in address serves only while allowed, and
// an empty variable counts as none given.
TEST_P(ServiceAddressTest, TheGivenAddressWinsAndTheBuiltInOneServesOnlyWhileAllowed) {
    const Service service = GetParam();
    // Taken from the class itself, so the table holds for each service without repeating its
    // address.
    const std::string builtIn = ServiceAddresses::builtIn(service);
    struct Case {
        const char* name;
        bool builtInAllowed;
        // No value stands for a variable that is not given, which differs from one given as empty
        // text; the last row covers the latter.
        std::optional<std::string> given;
        std::optional<std::string> address;
    };
    const Case cases[] = {
        {"nothing given, built-in allowed", true, std::nullopt, builtIn},
        {"nothing given, built-in off", false, std::nullopt, std::nullopt},
        {"given, built-in off", false, "http://127.0.0.1:9/list", "http://127.0.0.1:9/list"},
        {"given, built-in allowed", true, "http://127.0.0.1:9/list", "http://127.0.0.1:9/list"},
        {"empty, built-in off", false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the variable of one row does not reach the next.
        test::ScopedEnvironment environment(ServiceAddresses::environmentName(service), c.given);
        auto& addresses = ServiceAddresses::instance();
        // Set on every pass because the instance is shared: the second row would otherwise still
        // see the true left by the first.
        addresses.setBuiltInAllowed(c.builtInAllowed);
        EXPECT_EQ(addresses.address(service), c.address);
    }
}

INSTANTIATE_TEST_SUITE_P(Services, ServiceAddressTest, testing::Values(Service::MoreGames, Service::Promo, Service::GameServer),
                         serviceName);

// With the built-in addresses off and none given, the hub's start fetches nothing: the
// more-games list is the built-in copy and adverts stay off, each on a later turn.
TEST(ServiceAddresses, AHubWithoutAddressesFetchesNothingAndFallsBack) {
    test::ScopedEnvironment noList(ServiceAddresses::environmentName(Service::MoreGames), std::nullopt);
    test::ScopedEnvironment noPromo(ServiceAddresses::environmentName(Service::Promo), std::nullopt);
    auto& http = test::installScriptedHttp();
    // Has to come before startHub(), which is where the addresses are put to use.
    ServiceAddresses::instance().setBuiltInAllowed(false);
    test::startHub();
    // Subscribing after the start is early enough, because the error is sent only when the tasks
    // are drained.
    InterstitialEvents interstitial;
    auto& moreGames = ambrix::AmbrixMoreGamesModule::instance();
    EXPECT_FALSE(moreGames.initialized()) << "the fallback waits for a later turn";

    test::drainTasks();
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(ambrix::AmbrixGameFrameworkAddons::instance().more_games_url(), "");
    EXPECT_TRUE(moreGames.initialized());
    EXPECT_FALSE(moreGames.games().empty()) << "the built-in copy is merged";
    // The whole list is compared, so a second error or a stray INTERSTITIAL_READY would fail here
    // as well.
    EXPECT_EQ(interstitial.seen, std::vector<std::string>{Events::INTERSTITIAL_ERROR});
    EXPECT_FALSE(ambrix::AmbrixInterstitialModule::instance().isReady());
}

// Given addresses are fetched with the application id and a fresh marker filled in.
TEST(ServiceAddresses, AHubFetchesTheGivenAddressesWithTheirMarkersFilledIn) {
    test::ScopedEnvironment list(ServiceAddresses::environmentName(Service::MoreGames), "http://127.0.0.1:9/games.xml?{time}");
    test::ScopedEnvironment promo(ServiceAddresses::environmentName(Service::Promo), "https://127.0.0.1:9/promo/{app}.xml");
    auto& http = test::installScriptedHttp();
    ServiceAddresses::instance().setBuiltInAllowed(false);
    // The capitals are deliberate input: {app} is filled with the id in lower case, so
    // com.Example.Game is requested as com.example.game.
    test::startHub("com.Example.Game");
    test::drainTasks();
    // An ASSERT, so the test ends here instead of indexing into a list that is too short. The
    // more-games list is expected first and the promo second.
    ASSERT_EQ(http.requests().size(), 2u);
    const std::string& listRequest = http.requests()[0];
    // rfind() with position 0 can match only at the very start, which makes this a prefix check.
    // The text put in for {time} varies, so the test checks just that the marker is gone.
    EXPECT_EQ(listRequest.rfind("http://127.0.0.1:9/games.xml?", 0), 0u) << listRequest;
    EXPECT_EQ(listRequest.find("{time}"), std::string::npos) << listRequest;
    EXPECT_EQ(http.requests()[1], "https://127.0.0.1:9/promo/com.example.game.xml");
}

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "framework/extensions/AmbrixVextoIAdsModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ScriptedAdExtensions.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

const char* const ALL_EVENTS[] = {Events::IADS_BEGIN,  Events::IADS_FINISHED,           Events::IADS_LOADED,
                                  Events::IADS_FAILED, Events::IADS_INTERSITIALS_BEGIN, Events::IADS_INTERSITIALS_FINISHED};

// What a wrapper announced, and the analytics actions the hub sent meanwhile.
class IAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::playIos();
        test::enableSystemLog();
        test::startHub();
        test::recordAnalytics(&actions);
    }
    // Call this once per test: a second call would subscribe a second set of handlers that write
    // to the same list.
    void record(platform::EventDispatcher& module) {
        for (const char* name : ALL_EVENTS) {
            tokens.push_back(module.addEventListener(name, [this](const platform::Event& e) { events.push_back(e.type); }));
        }
    }
    std::vector<std::string> events;
    std::vector<std::string> actions;
    // Declared after the lists that the handlers write to, so the subscriptions are destroyed
    // before those lists are.
    std::vector<platform::Subscription> tokens;
};

struct BannerCase {
    const char* name;
    // 0 asks the extension for nothing, 1 asks for a top banner and 2 for a bottom one.
    std::uint32_t pos;
    bool extension;
    std::vector<std::string> calls;
    const char* line;
    std::vector<std::string> events;
};

class IAdsBannerTest : public IAdsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(IAdsBannerTest, PositionDecidesTheEdgeAndAMissingExtensionFails) {
    const BannerCase& c = GetParam();
    std::shared_ptr<test::ScriptedIAd> iad;
    if (c.extension) iad = test::registerStandIn<test::ScriptedIAd>();
    auto& module = AmbrixIAdsModule::instance();
    record(module);
    test::TraceCapture trace;
    module.iniBannerAd(c.pos);
    // Stops the test here when nothing was logged, because back() on an empty vector is undefined.
    ASSERT_FALSE(trace.lines().empty());
    // rfind with start position 0 can match at the very beginning alone, so this is a "starts
    // with" test. Text that follows the expected line, such as the detail of an error, does not
    // fail the case.
    EXPECT_EQ(trace.lines().back().rfind(std::string("system ") + c.line, 0), 0u) << trace.lines().back();
    if (iad) {
        EXPECT_EQ(iad->calls, c.calls);
    }
    EXPECT_EQ(events, c.events);
}
INSTANTIATE_TEST_SUITE_P(
    Positions, IAdsBannerTest,
    ::testing::Values(BannerCase{"Off", 0, true, {}, AmbrixIAdsModule::DISABLED_LINE, {}},
                      BannerCase{"Top", 1, true, {"banner top"}, AmbrixIAdsModule::INITIALISED_LINE, {}},
                      BannerCase{"Bottom", 2, true, {"banner bottom"}, AmbrixIAdsModule::INITIALISED_LINE, {}},
                      BannerCase{"NoExtension", 1, false, {}, AmbrixIAdsModule::INIT_ERROR, {Events::IADS_FAILED}}),
    [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(IAdsTest, FullScreenLoadsAnInterstitialOrFallsBackToATopBanner) {
    auto iad = test::registerStandIn<test::ScriptedIAd>();
    auto& module = AmbrixIAdsModule::instance();
    record(module);
    iad->interstitials = false;
    // The answer speaks of the interstitial alone: it is false here even though a banner was asked
    // for in its place.
    EXPECT_FALSE(module.iniFullScreenAd());
    EXPECT_EQ(iad->calls, std::vector<std::string>{"banner top"});

    iad->interstitials = true;
    EXPECT_TRUE(module.iniFullScreenAd());
    EXPECT_EQ(iad->calls.back(), "load interstitial");
    // Four reports give four events and four actions, in the same order. Asking for the load
    // announced nothing by itself, since the first entry in both lists belongs to the loaded
    // report.
    iad->report(IAdExtension::INTERSTITIAL_LOADED);
    iad->report(IAdExtension::INTERSTITIAL_ACTION_BEGIN);
    iad->report(IAdExtension::INTERSTITIAL_ACTION_FINISHED);
    iad->report(IAdExtension::INTERSTITIAL_FAILED);
    EXPECT_EQ(events, (std::vector<std::string>{Events::IADS_LOADED, Events::IADS_INTERSITIALS_BEGIN,
                                                 Events::IADS_INTERSITIALS_FINISHED, Events::IADS_FAILED}));
    EXPECT_EQ(actions, (std::vector<std::string>{AmbrixIAdsModule::ACTION_LOADED, AmbrixIAdsModule::INTER_ACTION_BEGIN,
                                                  AmbrixIAdsModule::INTER_ACTION_FINISHED, AmbrixIAdsModule::ACTION_FAILED}));
}

// A banner action that takes the player out of the app is counted but is no stay in an
// advert; one that keeps the player in is, until it finishes. A second set-up replaces the
// first one's listeners, so no report is heard twice.
TEST_F(IAdsTest, OnlyBannerActionsInsideTheAppBeginAndFinish) {
    auto iad = test::registerStandIn<test::ScriptedIAd>();
    auto& module = AmbrixIAdsModule::instance();
    record(module);
    module.iniBannerAd(1);
    module.iniBannerAd(2);
    // True marks an action that leaves the app. This pair adds two actions and no event, the pair
    // after it adds two of each, hence four actions against two events at the end.
    iad->reportBannerBegin(true);
    iad->report(IAdExtension::BANNER_ACTION_FINISHED);
    EXPECT_TRUE(events.empty());
    iad->reportBannerBegin(false);
    iad->report(IAdExtension::BANNER_ACTION_FINISHED);
    EXPECT_EQ(events, (std::vector<std::string>{Events::IADS_BEGIN, Events::IADS_FINISHED}));
    EXPECT_EQ(actions, (std::vector<std::string>{AmbrixIAdsModule::ACTION_BEGIN, AmbrixIAdsModule::ACTION_FINISHED,
                                                  AmbrixIAdsModule::ACTION_BEGIN, AmbrixIAdsModule::ACTION_FINISHED}));

    // While the extension is unavailable a hide request does not reach it: two hideBanner() calls
    // leave a single "banner hidden" in the list.
    iad->available = false;
    module.hideBanner();
    iad->available = true;
    module.hideBanner();
    module.showBanner();
    module.destroyBannerAd();
    EXPECT_EQ(iad->calls, (std::vector<std::string>{"banner top", "banner bottom", "banner hidden", "banner visible",
                                                     "destroy banner"}));
}

TEST_F(IAdsTest, StageAdvertBeginsAndFinishesAlternately) {
    auto stage = test::registerStandIn<test::ScriptedStageAds>();
    auto& module = AmbrixVextoIAdsModule::instance();
    record(module);
    test::TraceCapture trace;
    EXPECT_TRUE(module.iniFullScreenAd());
    module.iniBannerAd(2);
    EXPECT_EQ(stage->calls, (std::vector<std::string>{"full screen", "banner bottom"}));
    // Traced one by one: the first start begins, the second is ignored because an advert is
    // already open, complete finishes, unload finds nothing open, the next start begins again and
    // the failed load finishes it. Six reports become four events.
    for (const char* report : {StageAdExtension::ACTION_START, StageAdExtension::ACTION_START,
                               StageAdExtension::ACTION_COMPLETE, StageAdExtension::FULL_SCREEN_UNLOAD,
                               StageAdExtension::ACTION_START, StageAdExtension::FULL_SCREEN_LOAD_FAILED}) {
        stage->report(report);
    }
    EXPECT_EQ(events, (std::vector<std::string>{Events::IADS_BEGIN, Events::IADS_FINISHED, Events::IADS_BEGIN,
                                                 Events::IADS_FINISHED}));
    EXPECT_EQ(actions.size(), 6u) << "every report is counted";
    // Three starts were reported, but the begin line follows the events and appears twice.
    EXPECT_EQ(trace.count("system iAds::Begin"), 2u);
}

// hide() before the banner exists leaves it detached, and a temporary showing does not
// override hide(); show() brings it back.
TEST_F(IAdsTest, StageBannerHiddenByHideStaysHidden) {
    auto stage = test::registerStandIn<test::ScriptedStageAds>();
    auto& module = AmbrixVextoIAdsModule::instance();
    // Hiding comes first on purpose: the wish has to be remembered until there is a banner to
    // apply it to. The banner is still created below, just not attached.
    module.hide();
    module.iniBannerAd(1);
    EXPECT_EQ(stage->calls, std::vector<std::string>{"banner top"});
    EXPECT_FALSE(stage->attached);
    module.setTmpShow(true);
    EXPECT_FALSE(stage->attached);
    module.show();
    EXPECT_TRUE(stage->attached);
    // After show() the temporary switch works in both directions: false detaches the banner and
    // true attaches it again, because hide() is no longer in force.
    module.setTmpShow(false);
    EXPECT_FALSE(stage->attached);
    module.setTmpShow(true);
    EXPECT_TRUE(stage->attached);
}

TEST_F(IAdsTest, StageAdvertsWithoutTheirExtensionLogTheErrorAndRunOn) {
    auto& module = AmbrixVextoIAdsModule::instance();
    test::TraceCapture trace;
    EXPECT_FALSE(module.iniFullScreenAd());
    module.iniBannerAd(1);
    module.hide();
    module.setTmpShow(true);
    // Four calls were made without the extension but the error is expected twice, so not every
    // call repeats it.
    EXPECT_EQ(trace.count(std::string("system ") + AmbrixIAdsModule::INIT_ERROR + " " +
                          missingExtensionError(StageAdExtension::NAME)),
              2u);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixRateBoxModule.hpp"
#include "framework/extensions/AmbrixSocialModule.hpp"
#include "platform/native/BitmapData.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/ScriptedHttpClient.hpp"
#include "tests/support/TraceCapture.hpp"

using namespace ambrix;
namespace Events = AmbrixGameFrameworkAddonsEvents;

namespace {

using Lines = std::vector<std::string>;

// Has no gtest base of its own, so that a parameterised fixture and a plain one can both inherit
// it beside their different test classes.
class ExtensionsSmallModules {
protected:
    void start() {
        test::enableSystemLog();
        // The recorder and the scripted HTTP client go in before the hub starts, so that what
        // start-up sends already reaches them.
        test::recordAnalytics(&analytics);
        test::installScriptedHttp();
        test::startHub();
    }
    std::vector<std::string> analytics;
};

// One row of the table: `shown` is the expected outcome and the fields between it and `name` are
// the inputs. With `registered` false the other inputs are never read.
struct RateCase {
    const char* name;
    bool registered;
    bool supported;
    bool conditionsMet;
    bool rated;
    bool shown;
};

class ExtensionsRatePrompt : public testing::TestWithParam<RateCase>, protected ExtensionsSmallModules {
protected:
    void SetUp() override { start(); }
};

}  // namespace

// The prompt shows only when it is there, its conditions hold and this version is not
// rated; without it, rate() counts as "not now". Showing it is not yet a choice.
TEST_P(ExtensionsRatePrompt, RateShowsThePromptOnlyWhenAllowed) {
    const RateCase& c = GetParam();
    // Stays null in the NoExtension case. The checks below dereference it only when `available`
    // holds, which implies that it was registered.
    std::shared_ptr<test::ScriptedRateBox> rateBox;
    if (c.registered) {
        rateBox = test::registerStandIn<test::ScriptedRateBox>();
        rateBox->supported = c.supported;
        rateBox->conditionsMet = c.conditionsMet;
        rateBox->rated = c.rated;
    }
    auto& module = AmbrixGameFrameworkAddons::instance().ratebox();
    module.ini();
    int rated = 0;
    auto token = module.addEventListener(Events::RATEBOX_RATED, [&rated](const platform::Event&) { ++rated; });
    // Drops what start-up and ini() recorded; with the trace also opened here, the exact
    // comparisons below cover rate() alone.
    analytics.clear();
    test::TraceCapture trace;
    module.rate();

    const bool available = c.registered && c.supported;
    if (available) {
        EXPECT_EQ(analytics, Lines{"ratebox_open"});
        EXPECT_EQ(trace.lines(), (Lines{"system RateBox: rate",
                                        std::string("system areRatingConditionsMet ") + (c.conditionsMet ? "true" : "false"),
                                        std::string("system didRateCurrentVersion ") + (c.rated ? "true" : "false")}));
        EXPECT_EQ(rated, 0);
        // The call log still holds the calls of ini(), so only its last entry tells whether the
        // prompt came up. For ConditionsMetRated that entry is still "launch", and false matches
        // `shown`.
        EXPECT_EQ(rateBox->calls.back() == "show", c.shown);
        if (c.shown) {
            EXPECT_EQ(rateBox->texts.notNow, "Not now");
        }
    } else {
        EXPECT_EQ(analytics, Lines{"ratebox_canceled"});
        EXPECT_EQ(trace.lines(), (Lines{"system RateBox: rate", "system RateBox: canceled"}));
        EXPECT_EQ(rated, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(AvailableConditionsRated, ExtensionsRatePrompt,
                         testing::Values(RateCase{"NoExtension", false, false, false, false, false},
                                         RateCase{"Unsupported", true, false, true, false, false},
                                         RateCase{"ConditionsMetNotRated", true, true, true, false, true},
                                         RateCase{"ConditionsMetRated", true, true, true, true, false},
                                         RateCase{"ConditionsNotMet", true, true, false, false, false}),
                         [](const testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

namespace {

class ExtensionsShareSheets : public testing::Test, protected ExtensionsSmallModules {
protected:
    void SetUp() override { start(); }
};

}  // namespace

TEST_F(ExtensionsShareSheets, ShareFillsANewSheetAndAnyStatusClearsEverySheet) {
    auto share = test::registerStandIn<test::ScriptedShare>();
    auto& module = AmbrixGameFrameworkAddons::instance().social();
    module.ini();
    ASSERT_TRUE(module.isSupported());

    EXPECT_TRUE(module.sendFacebookMessage("hello", "https://game.example/"));
    // The clear has to come first, or content from an earlier use would stay on the sheet; the
    // launch comes last, once link and message are in.
    EXPECT_EQ(share->log->calls,
              (Lines{"facebook clear", "facebook link https://game.example/", "facebook message hello", "facebook launch"}));
    EXPECT_EQ(analytics, Lines{"social_facebook"});

    // Only the Facebook sheet exists, so only it is cleared.
    share->log->calls.clear();
    share->views.back()->dispatchEventWith(ShareView::STATUS);
    EXPECT_EQ(share->log->calls, Lines{"facebook clear"});

    // A sheet without a message still opens; the answer is false. Twitter sends no analytics.
    share->log->calls.clear();
    // With no message given, the log has no "message" line at all, yet the sheet is launched.
    EXPECT_FALSE(module.sendTwitterMessage(std::nullopt));
    EXPECT_EQ(share->log->calls, (Lines{"twitter clear", "twitter launch"}));
    // A sheet takes this flag over when it is created, so it governs the sheet made by the next
    // send and not those already in `views`.
    share->viewsTakeMessages = false;
    EXPECT_FALSE(module.sendTwitterMessage("refused"));
    EXPECT_EQ(analytics, Lines{"social_facebook"});

    share->log->calls.clear();
    share->viewsTakeMessages = true;
    EXPECT_TRUE(module.sendWieboMessage("look", std::nullopt, std::make_shared<native::BitmapData>(2, 2)));
    EXPECT_EQ(share->log->calls, (Lines{"weibo clear", "weibo image", "weibo message look", "weibo launch"}));

    // A replaced sheet is no longer heard; the new one clears every service's sheet.
    share->log->calls.clear();
    share->views[1]->dispatchEventWith(ShareView::STATUS);
    EXPECT_TRUE(share->log->calls.empty());
    share->views.back()->dispatchEventWith(ShareView::STATUS);
    // Twitter was opened twice but is cleared once, because its second sheet took the place of the
    // first.
    EXPECT_EQ(share->log->calls, (Lines{"facebook clear", "twitter clear", "weibo clear"}));
}

// A share-sheet extension that is there but unsupported shows nothing either.
TEST_F(ExtensionsShareSheets, UnsupportedShareSheetsShowNothing) {
    auto unsupported = test::registerStandIn<test::ScriptedShare>();
    unsupported->supported = false;
    AmbrixSocialModule::instance().ini();
    EXPECT_FALSE(AmbrixSocialModule::instance().sendFacebookMessage("hello"));
    // An empty list shows that createView() was never reached, so the module asks about support
    // before it makes a sheet.
    EXPECT_TRUE(unsupported->views.empty());
    EXPECT_TRUE(analytics.empty());
}

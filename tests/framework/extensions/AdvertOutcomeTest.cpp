/*
 * Drives the advert wrappers over scripted ad extensions and checks what a show request answers
 * and which calls reach the extension. A table row fixes the extension's state, the reports it
 * sends and the time that passes; the fixture's arrange, ask and report turn that row into calls
 * on the right module and extension. Time comes from a manual clock, so the answer time-out is
 * reached without waiting. The order matters: arrange comes before ask, because it sets the
 * extension's state and drops start-up calls from the record. Further tests cover overlapping
 * requests, a missing handler and modules destroyed during a show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/extensions/AdvertShow.hpp"
#include "framework/extensions/AmbrixAdMobModule.hpp"
#include "framework/extensions/AmbrixMyAdMobModule.hpp"
#include "framework/extensions/AmbrixUnity3dAdsModule.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/ElapseTime.hpp"
#include "tests/support/ScriptedAdExtensions.hpp"

using namespace ambrix;

namespace {

using Video = VideoAdsExtension;
using MyAdMob = MyAdMobExtension;

// The two interstitial requests go to different modules, while Video and RewardedVideo share one
// module and one scripted extension. That is why some switches below treat the last two in a
// default branch.
enum class Request { MyAdMobInterstitial, AdMobInterstitial, Video, RewardedVideo };

// Filled by position, both in the table and in the SecondInterstitial test, so a field added or
// moved here has to be matched in both places.
struct OutcomeCase {
    const char* name;
    Request request;
    // For MyAdMobInterstitial false means that init is not called; for the other requests it is a
    // flag set on the extension.
    bool supported;
    bool ready;
    // Replayed in this order, which decides the outcome: RewardClosedEarly sends closed before
    // completed and expects false, RewardCompleted sends completed first and expects true.
    std::vector<const char*> reports;  // what the extension reports after the show call
    double waitMs;                     // real time that passes after the reports
    // For a rewarded video true means the reward was earned, for the others that the advert counts
    // as shown.
    std::optional<bool> outcome;       // nothing: no answer yet
    std::vector<std::string> calls;    // what reached the extension from the request on
};

// Taken from AdvertShow so that the rows follow the time-out when it changes. The limit is
// inclusive: at NO_ANSWER - 1 the show is still pending, at NO_ANSWER it has ended.
constexpr double NO_ANSWER = AdvertShow::ANSWER_TIMEOUT_MS;

// Two patterns run through the rows. An interstitial asks for the next advert when its show ends,
// failed or not, and also when none was ready; its two modules record that as "load" and "cache",
// while the video rows expect no such call. Silence until the time-out gives true for
// interstitials and plain videos but false for a rewarded video, which needs a completed report to
// be earned.
const OutcomeCase OUTCOMES[] = {
    {"AdMobBeforeInit", Request::MyAdMobInterstitial, false, true, {}, 0, false, {}},
    {"AdMobNotReady", Request::MyAdMobInterstitial, true, false, {}, 0, false, {"load"}},
    {"AdMobClosed", Request::MyAdMobInterstitial, true, true, {MyAdMob::AD_CLOSED}, 0, true, {"show", "load"}},
    {"AdMobLeftTheApp", Request::MyAdMobInterstitial, true, true, {MyAdMob::AD_LEFT_APPLICATION}, 0, true,
     {"show", "load"}},
    {"AdMobFailed", Request::MyAdMobInterstitial, true, true, {MyAdMob::AD_FAILED}, 0, false, {"show", "load"}},
    {"AdMobSilentJustUnderAMinute", Request::MyAdMobInterstitial, true, true, {}, NO_ANSWER - 1, std::nullopt, {"show"}},
    {"AdMobSilentAMinuteCountsAsShown", Request::MyAdMobInterstitial, true, true, {}, NO_ANSWER, true, {"show", "load"}},

    {"SecondAdMobUnsupported", Request::AdMobInterstitial, false, true, {}, 0, false, {}},
    {"SecondAdMobNotReady", Request::AdMobInterstitial, true, false, {}, 0, false, {"cache"}},
    {"SecondAdMobDismissed", Request::AdMobInterstitial, true, true, {AmbrixAdMobModule::onInterstitialDismiss}, 0, true,
     {"show", "cache"}},
    {"SecondAdMobLeftTheApp", Request::AdMobInterstitial, true, true,
     {AmbrixAdMobModule::onInterstitialLeaveApplication}, 0, true, {"show", "cache"}},
    {"SecondAdMobFailed", Request::AdMobInterstitial, true, true, {AmbrixAdMobModule::onInterstitialFailedReceive}, 0,
     false, {"show", "cache"}},
    {"SecondAdMobSilentCountsAsShown", Request::AdMobInterstitial, true, true, {}, NO_ANSWER, true, {"show", "cache"}},

    {"VideoUnsupported", Request::Video, false, true, {}, 0, false, {}},
    {"VideoNotReady", Request::Video, true, false, {}, 0, false, {}},
    {"VideoClosed", Request::Video, true, true, {Video::VIDEO_CLOSED}, 0, true, {"video"}},
    {"VideoWillHide", Request::Video, true, true, {Video::VIDEO_WILL_HIDE, Video::VIDEO_CLOSED}, 0, true, {"video"}},
    {"VideoFailed", Request::Video, true, true, {Video::VIDEO_FAILED}, 0, false, {"video"}},
    {"VideoSilentCountsAsShown", Request::Video, true, true, {}, NO_ANSWER, true, {"video"}},

    {"RewardUnsupported", Request::RewardedVideo, false, true, {}, 0, false, {}},
    {"RewardNotReady", Request::RewardedVideo, true, false, {}, 0, false, {}},
    {"RewardCompleted", Request::RewardedVideo, true, true,
     {Video::VIDEO_COMPLETED, Video::VIDEO_WILL_HIDE, Video::VIDEO_CLOSED}, 0, true, {"rewarded"}},
    {"RewardClosedEarly", Request::RewardedVideo, true, true, {Video::VIDEO_CLOSED, Video::VIDEO_COMPLETED}, 0, false,
     {"rewarded"}},
    {"RewardWillHideEarly", Request::RewardedVideo, true, true, {Video::VIDEO_WILL_HIDE}, 0, false, {"rewarded"}},
    {"RewardSkipped", Request::RewardedVideo, true, true, {Video::VIDEO_SKIPPED, Video::VIDEO_CLOSED}, 0, false,
     {"rewarded"}},
    {"RewardFailed", Request::RewardedVideo, true, true, {Video::VIDEO_FAILED}, 0, false, {"rewarded"}},
    {"RewardSilentAMinute", Request::RewardedVideo, true, true, {}, NO_ANSWER, false, {"rewarded"}},
};

// Every report an advert extension of the request's kind can make.
std::vector<const char*> everyReport(Request request) {
    switch (request) {
        case Request::MyAdMobInterstitial:
            return {MyAdMob::AD_CLOSED, MyAdMob::AD_LEFT_APPLICATION, MyAdMob::AD_FAILED};
        case Request::AdMobInterstitial:
            return {AmbrixAdMobModule::onInterstitialDismiss, AmbrixAdMobModule::onInterstitialLeaveApplication,
                    AmbrixAdMobModule::onInterstitialFailedReceive};
        default:
            // Plain and rewarded videos listen to the same extension, so both get the full set,
            // including reports that make sense for just one of them.
            return {Video::VIDEO_COMPLETED, Video::VIDEO_SKIPPED, Video::VIDEO_FAILED, Video::VIDEO_WILL_HIDE,
                    Video::VIDEO_CLOSED};
    }
}

// The advert wrappers over scripted extensions, and how a test asks each of them.
class AdvertWrappers : public ::testing::Test {
protected:
    void SetUp() override {
        test::playAndroid();
        // The fixture keeps a plain pointer to the installed clock and does not own it; elapse
        // moves this clock forward.
        clock = &test::installManualClock();
        myAdMob = test::registerStandIn<test::ScriptedMyAdMob>();
        adMob = test::registerStandIn<test::ScriptedAdMob>();
        video = test::registerStandIn<test::ScriptedVideoAds>();
    }

    // Sets the extension up as the case says and hands back the one the request reaches.
    test::ScriptedAdvertCalls& arrange(const OutcomeCase& c) {
        // The returned reference points into an object held by the fixture, so it stays valid
        // after the case passed in is gone.
        switch (c.request) {
            case Request::MyAdMobInterstitial:
                myAdMob->ready = c.ready;
                if (c.supported) AmbrixMyAdMobModule::instance().init("app", std::nullopt, "i-key");
                // Whatever init asked of the extension is dropped here; otherwise a row such as
                // AdMobClosed, which expects just "show" and "load", would also see the start-up
                // calls.
                myAdMob->calls.clear();
                return *myAdMob;
            case Request::AdMobInterstitial:
                // Nothing is cleared in this branch because the module is not touched yet. It is
                // first used in ask, so a call made while it is being created would count against
                // the row.
                adMob->supported = c.supported;
                adMob->ready = c.ready;
                return *adMob;
            default:
                video->supported = c.supported;
                video->ready = c.ready;
                // Creates the module now, after the flags are set and before the record is
                // cleared, so that calls made during its creation do not show up in the row's
                // calls.
                AmbrixUnity3dAdsModule::instance();
                video->calls.clear();
                return *video;
        }
    }

    // The handler is moved into the one branch that runs. Its bool is passed on unchanged, as
    // shown or as earned depending on the request.
    void ask(Request request, AdvertHandler handler) {
        switch (request) {
            case Request::MyAdMobInterstitial: return AmbrixMyAdMobModule::instance().showIntersitial(std::move(handler));
            case Request::AdMobInterstitial: return AmbrixAdMobModule::instance().showIntersitial(std::move(handler));
            case Request::Video: return AmbrixUnity3dAdsModule::instance().showVideoAd(std::move(handler));
            case Request::RewardedVideo: return AmbrixUnity3dAdsModule::instance().showRewardVideoAd(std::move(handler));
        }
    }

    // Events enter through the extension and not through the module, so the module's own listeners
    // are exercised on the way to the handler.
    void report(Request request, const char* event) {
        switch (request) {
            case Request::MyAdMobInterstitial: return myAdMob->report(event);
            case Request::AdMobInterstitial: return adMob->report(event);
            default: return video->report(event);
        }
    }

    test::ManualClock* clock = nullptr;
    // Shared pointers, so a test can still read the recorded calls and send reports after other
    // holders have let go of the extension.
    std::shared_ptr<test::ScriptedMyAdMob> myAdMob;
    std::shared_ptr<test::ScriptedAdMob> adMob;
    std::shared_ptr<test::ScriptedVideoAds> video;
};

// Also the fixture of the plain TEST_F tests below. Those have no parameter, so they must not call
// GetParam.
class AdvertOutcomeTest : public AdvertWrappers, public ::testing::WithParamInterface<OutcomeCase> {};

// Whatever the extension does, the request reports once, with the outcome its kind gives
// that ending, and a show that has ended hears nothing more.
TEST_P(AdvertOutcomeTest, EveryRequestReportsOnceWithTheOutcomeOfItsEnding) {
    const OutcomeCase& c = GetParam();
    test::ScriptedAdvertCalls& extension = arrange(c);
    std::vector<bool> answers;
    ask(c.request, [&answers](bool outcome) { answers.push_back(outcome); });
    for (const char* event : c.reports) report(c.request, event);
    // Runs after the reports, so in a row with both the reports have had their chance to settle
    // the show before any time passes.
    test::elapse(*clock, c.waitMs);

    if (c.outcome) {
        // Comparing the whole list checks the count and the value together. The braces matter:
        // with parentheses the bool would be taken as a size, and true would give one element
        // holding false.
        EXPECT_EQ(answers, std::vector<bool>{*c.outcome});
    } else {
        EXPECT_TRUE(answers.empty());
    }
    EXPECT_EQ(extension.calls, c.calls);
    // A show that is still pending would rightly take the next report as its answer, so the
    // late-report part below does not apply to it.
    if (!c.outcome) return;
    // This also covers rows refused before any show: after the false answer, neither a report nor
    // the time-out may produce another.
    for (const char* event : everyReport(c.request)) report(c.request, event);
    test::elapse(*clock, NO_ANSWER);
    EXPECT_EQ(answers.size(), 1u) << "a late report reached an ended show";
    // The calls must be unchanged too, since a late report that was still heard could ask for the
    // next advert a second time.
    EXPECT_EQ(extension.calls, c.calls);
}
// The row names become the test names, which GoogleTest requires to be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Table, AdvertOutcomeTest, ::testing::ValuesIn(OUTCOMES),
                         [](const auto& info) { return test::caseName(info.param.name); });

// An extension that reports inside its show call is heard, and a request made while one
// is on screen is refused without taking the first one's answer.
TEST_F(AdvertOutcomeTest, AnswerInsideTheShowCallAndASecondRequestMeanwhile) {
    myAdMob->ready = true;
    AmbrixMyAdMobModule::instance().init("app", std::nullopt, "i-key");
    // Makes the closed report arrive before showIntersitial returns, so the module must be ready
    // to take an answer before it calls the extension.
    myAdMob->answerOnShow = {MyAdMob::AD_CLOSED};
    std::vector<bool> first;
    AmbrixMyAdMobModule::instance().showIntersitial([&first](bool shown) { first.push_back(shown); });
    // No report is sent and no time passes in between, so the answer can only have come from
    // inside the show call.
    EXPECT_EQ(first, std::vector<bool>{true});

    video->ready = true;
    std::vector<bool> onScreen, meanwhile;
    // The rewarded video stays on screen because nothing has been reported for it yet. The plain
    // video asked for next goes to the same module and finds it busy.
    AmbrixUnity3dAdsModule::instance().showRewardVideoAd([&onScreen](bool earned) { onScreen.push_back(earned); });
    AmbrixUnity3dAdsModule::instance().showVideoAd([&meanwhile](bool shown) { meanwhile.push_back(shown); });
    EXPECT_EQ(meanwhile, std::vector<bool>{false});
    video->report(Video::VIDEO_COMPLETED);
    EXPECT_EQ(onScreen, std::vector<bool>{true});
    // The refused request never reached the extension, or "video" would stand after "rewarded".
    EXPECT_EQ(video->calls, (std::vector<std::string>{"rewarded"}));
}

// A second interstitial asked of a wrapper while its first is on screen is refused at
// once; the advert is shown once, and the first caller hears when it closes.
struct SecondInterstitialCase {
    const char* module;
    Request request;
    const char* closed;  // the extension's report that the player closed the advert
    // GoogleTest finds this by argument-dependent lookup and prints the module name in failure
    // messages in place of the raw bytes of the struct.
    friend void PrintTo(const SecondInterstitialCase& c, std::ostream* os) { *os << c.module; }
};

class SecondInterstitial : public AdvertWrappers, public ::testing::WithParamInterface<SecondInterstitialCase> {};

TEST_P(SecondInterstitial, IsRefusedAtOnceAndTheFirstCallerHearsTheClose) {
    const SecondInterstitialCase& c = GetParam();
    // arrange reads the request and the two flags, here supported and ready; the remaining values
    // just fill the positions.
    test::ScriptedAdvertCalls& extension = arrange({c.module, c.request, true, true, {}, 0, std::nullopt, {}});
    std::vector<bool> first, second;
    ask(c.request, [&first](bool shown) { first.push_back(shown); });
    ask(c.request, [&second](bool shown) { second.push_back(shown); });
    // Checked after the second request, so a refusal wrongly delivered to the first caller would
    // be caught here.
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<bool>{false});
    report(c.request, c.closed);
    EXPECT_EQ(first, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    // Counts "show" alone and not the whole list, because the call for the next advert has a
    // different name in each module.
    EXPECT_EQ(std::count(extension.calls.begin(), extension.calls.end(), "show"), 1);
}
INSTANTIATE_TEST_SUITE_P(Wrappers, SecondInterstitial,
                         ::testing::Values(SecondInterstitialCase{"AmbrixMyAdMobModule", Request::MyAdMobInterstitial,
                                                                  MyAdMob::AD_CLOSED},
                                           SecondInterstitialCase{"AmbrixAdMobModule", Request::AdMobInterstitial,
                                                                  AmbrixAdMobModule::onInterstitialDismiss}),
                         [](const auto& info) { return test::caseName(info.param.module); });

// A request without a handler still shows, and still loads the next advert at its end.
TEST_F(AdvertOutcomeTest, NoHandlerStillShowsAndLoadsTheNext) {
    myAdMob->ready = true;
    AmbrixMyAdMobModule::instance().init("app", std::nullopt, "i-key");
    myAdMob->calls.clear();
    AmbrixMyAdMobModule::instance().showIntersitial();
    myAdMob->report(MyAdMob::AD_CLOSED);
    EXPECT_EQ(myAdMob->calls, (std::vector<std::string>{"show", "load"}));
    // The listener must be gone once the show has ended; one left behind would hear the close of a
    // later advert as well.
    EXPECT_FALSE(myAdMob->hasEventListener(MyAdMob::AD_CLOSED));
}

// Modules gone while their adverts are on screen: the extension's late reports and the
// time-outs reach nothing (the sanitizer build checks that no freed memory is touched).
TEST_F(AdvertOutcomeTest, ReportsAfterTheModulesAreGoneReachNothing) {
    myAdMob->ready = true;
    video->ready = true;
    AmbrixMyAdMobModule::instance().init("app", std::nullopt, "i-key");
    int answers = 0;
    AmbrixMyAdMobModule::instance().showIntersitial([&answers](bool) { ++answers; });
    AmbrixUnity3dAdsModule::instance().showRewardVideoAd([&answers](bool) { ++answers; });
    // The copies keep both extensions alive through resetAll, so the reports below come from live
    // objects whose modules are gone.
    auto keptMyAdMob = myAdMob;
    auto keptVideo = video;
    platform::Singletons::resetAll();
    keptMyAdMob->report(MyAdMob::AD_CLOSED);
    keptVideo->report(Video::VIDEO_COMPLETED);
    // Neither handler is answered, not even with false: a show cut off by the end of its module
    // stays silent.
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(keptMyAdMob->calls.back(), "show") << "no next load from a freed module";
}

}  // namespace

/*
 * Puts the rewarded video through five advert situations and checks, for each, whether it reports
 * itself ready and which single Outcome show() hands to its callback. The extension's state and
 * its scripted reports are set first, then an interstitial may be started, and only then is the
 * video queried and shown, because both answers depend on what came before.
 */
#include "game/forms/RewardedVideo.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/extensions/AmbrixInterstitialModule.hpp"
#include "framework/extensions/platform/VideoAdsExtension.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/AdvertsOn.hpp"
#include "tests/support/CaseName.hpp"

namespace {

using Outcome = game::RewardedVideo::Outcome;
using ambrix::VideoAdsExtension;

// What the orchestrator's rewarded video becomes for the buy-a-life popup.
struct VideoCase {
    const char* name;
    bool videoReady;
    bool interstitialRunning;
    std::vector<std::string> videoReports;
    // Differs from videoReady when an interstitial is running: a loaded video then still counts as
    // not ready.
    bool expectReady;
    Outcome expected;
};

class RewardedVideoThroughTheOrchestrator : public ::testing::TestWithParam<VideoCase> {
protected:
    void SetUp() override {
        adverts = std::make_unique<test::AdvertsOn>("com.example.game", "1.0.5");
        test::startHub();
        test::drainTasks();
        ASSERT_TRUE(ambrix::AmbrixInterstitialModule::instance().isReady());
    }
    std::unique_ptr<test::AdvertsOn> adverts;
};

}  // namespace

TEST_P(RewardedVideoThroughTheOrchestrator, TellsAVideoNeverShownFromOneNotWatched) {
    const VideoCase& step = GetParam();
    adverts->video->ready = step.videoReady;
    if (step.videoReady) adverts->video->report(VideoAdsExtension::VIDEO_LOADED);
    adverts->video->answerOnShow = step.videoReports;
    // An interstitial that has not ended keeps the orchestrator busy.
    if (step.interstitialRunning) ambrix::AmbrixInterstitialModule::instance().showInterstitial(nullptr, 0);

    auto& video = game::RewardedVideo::instance();
    EXPECT_EQ(video.isReady(), step.expectReady);
    // A list rather than a single value, so a missing or repeated answer fails too; it is compared
    // without draining tasks, so the answer must arrive during show().
    std::vector<Outcome> answers;
    video.show([&answers](Outcome outcome) { answers.push_back(outcome); });
    EXPECT_EQ(answers, std::vector<Outcome>{step.expected});
}

// Completed followed by closed must give one Watched, with no NotWatched added by the close, while
// a close alone gives NotWatched.
INSTANTIATE_TEST_SUITE_P(
    Adverts, RewardedVideoThroughTheOrchestrator,
    testing::Values(
        VideoCase{"no video loaded", false, false, {}, false, Outcome::Refused},
        VideoCase{"watched to its end", true, false,
                  {VideoAdsExtension::VIDEO_COMPLETED, VideoAdsExtension::VIDEO_CLOSED}, true, Outcome::Watched},
        VideoCase{"skipped", true, false, {VideoAdsExtension::VIDEO_SKIPPED, VideoAdsExtension::VIDEO_CLOSED}, true,
                  Outcome::NotWatched},
        VideoCase{"closed early", true, false, {VideoAdsExtension::VIDEO_CLOSED}, true, Outcome::NotWatched},
        VideoCase{"another advert running", true, true, {VideoAdsExtension::VIDEO_COMPLETED}, false, Outcome::Refused}),
    [](const testing::TestParamInfo<VideoCase>& info) { return test::caseName(info.param.name); });

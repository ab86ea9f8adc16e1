#include "game/forms/GameBuyLifeForm.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/RewardedVideo.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/game/forms/PopupWorld.hpp"

namespace {

using game::GameBuyLifeForm;
using Outcome = game::RewardedVideo::Outcome;

// A rewarded video whose readiness the test sets and whose answer it gives.
struct ScriptedVideo {
    bool ready = false;
    int shown = 0;
    std::vector<game::RewardedVideo::Answer> pending;
    void install() {
        game::RewardedVideo::instance().install([this] { return ready; },
                                                [this](game::RewardedVideo::Answer answer) {
                                                    ++shown;
                                                    pending.push_back(std::move(answer));
                                                });
    }
    void answer(Outcome outcome) {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& each : answers) each(outcome);
    }
};

class BuyLife : public test::PopupWorld {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PopupWorld::SetUp());
        video.install();
        while (lifes().getOneLife()) {
        }
    }
    static game::GameLifes& lifes() { return game::GameLifes::instance(); }
    static game::GameStore& store() { return game::GameStore::instance(); }
    static std::shared_ptr<GameBuyLifeForm> open(const std::optional<std::string>& action = "play") {
        ambrix::FormParams params;
        if (action) params.emplace_back(nlohmann::json{{GameBuyLifeForm::REQUEST_ACTION, *action}});
        return PopupWorld::open<GameBuyLifeForm>("buy_life", action ? std::optional(params) : std::nullopt);
    }
    static std::string offer(const GameBuyLifeForm& form) { return form.getFormTextFieldByName("add_life_hint_txt")->text(); }
    static double musicFactor() { return ambrix::AmbrixGameFramework::instance().music().currentFactor(); }

    ScriptedVideo video;
};

using test::Closed;
const Closed kStaysOpen = std::nullopt;
const Closed kClosesEmpty = std::optional<std::string>();
const Closed kClosesPlay = std::optional<std::string>("play");

struct TapCase {
    const char* name;
    double crystals;
    bool livesFull;
    bool readyAtOpening;
    bool readyAtTap;
    std::optional<Outcome> video;  // the video's answer, when one is shown
    // What follows the tap.
    double crystalsAfter;
    int livesAdded;
    bool shopAsked;
    Closed closedWith;
};

class BuyLifeTap : public BuyLife, public testing::WithParamInterface<TapCase> {};

// One tap on the offer, by the crystals held and the video's readiness at opening and at
// the tap: what it costs, whether a life comes, whether the shop is asked, how it closes.
TEST_P(BuyLifeTap, AddsALifeForTheVideoOrForCrystalsAndAnswersTheOpener) {
    const TapCase& c = GetParam();
    store().setCrystals(c.crystals);
    if (c.livesFull) {
        while (lifes().addOneLife()) {
        }
    }
    const auto livesBefore = lifes().lifes();
    video.ready = c.readyAtOpening;
    auto form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(offer(*form), c.readyAtOpening ? "View Rewards Ads" : "cost: 100 crystals");
    const auto soundsBefore = test::PlayWorld::count(GameBuyLifeForm::ADD_LIFE_SOUND);

    video.ready = c.readyAtTap;
    press(*form, "add_life_btn");
    ASSERT_EQ(video.shown, c.video ? 1 : 0);
    if (c.video) {
        EXPECT_EQ(musicFactor(), 0) << "the music is off while the video shows";
        video.answer(*c.video);
        EXPECT_EQ(musicFactor(), 1);
    }

    EXPECT_EQ(store().getCrystals(), c.crystalsAfter);
    EXPECT_EQ(static_cast<int>(lifes().lifes()) - static_cast<int>(livesBefore), c.livesAdded);
    EXPECT_EQ(test::PlayWorld::count(GameBuyLifeForm::ADD_LIFE_SOUND) - soundsBefore, c.livesAdded > 0 ? 1u : 0u);
    auto asked = shop();
    ASSERT_EQ(asked != nullptr, c.shopAsked);
    if (asked) {
        EXPECT_EQ(asked->request(), (nlohmann::json{{"crystal", 100}, {"action", "add_life"}}));
    }
    EXPECT_EQ(closedWith("buy_life"), c.closedWith);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuyLifeTap,
    testing::Values(TapCase{"ExactlyThePrice", 100, false, false, false, {}, 0, 1, false, kClosesPlay},
                    TapCase{"OneCrystalShortAsksTheShop", 99, false, false, false, {}, 99, 0, true, kStaysOpen},
                    TapCase{"VideoGoneByTheTapBuysWithCrystals", 150, false, true, false, {}, 50, 1, false, kClosesPlay},
                    TapCase{"VideoReadyOnlyAtTheTapIsWatched", 0, false, false, true, Outcome::Watched, 0, 1, false,
                            kClosesPlay},
                    TapCase{"VideoNotWatchedClosesWithNoValue", 100, false, true, true, Outcome::NotWatched, 100, 0,
                            false, kClosesEmpty},
                    TapCase{"RefusedVideoBuysWithCrystals", 100, false, true, true, Outcome::Refused, 0, 1, false,
                            kClosesPlay},
                    TapCase{"RefusedVideoWithTooFewCrystalsAsksTheShop", 40, false, true, true, Outcome::Refused, 40, 0,
                            true, kStaysOpen},
                    TapCase{"LivesAtTheMaximumChargeNothing", 100, true, false, false, {}, 100, 0, false, kClosesPlay}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

// 99 crystals: the shop is asked for 100; once it answers "add_life" with enough bought,
// the life is bought and the popup answers "replay" without another tap. A shop left
// empty-handed leaves the popup as it was.
TEST_F(BuyLife, TheShopsAnswerBuysTheLifeWithoutAnotherTap) {
    store().setCrystals(99);
    auto form = open("replay");
    ASSERT_TRUE(form);
    press(*form, "add_life_btn");
    ASSERT_TRUE(shop());
    shop()->close();
    EXPECT_EQ(closedWith("buy_crystals"), kClosesEmpty);
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(lifes().lifes(), 0u);

    press(*form, "add_life_btn");
    ASSERT_TRUE(shop());
    store().setCrystals(140);
    shop()->close(std::string(GameBuyLifeForm::ADD_LIFE));
    closes.clear();
    EXPECT_EQ(closedWith("buy_crystals"), Closed(std::optional<std::string>("add_life")));
    EXPECT_TRUE(form->closing());
    EXPECT_EQ(store().getCrystals(), 40);
    EXPECT_EQ(lifes().lifes(), 1u);
    EXPECT_EQ(closedWith("buy_life"), Closed(std::optional<std::string>("replay")));
}

// Opened without a request record it has nobody to answer: the life is added and it stays.
TEST_F(BuyLife, WithoutARequestTheLifeIsAddedAndThePopupStays) {
    store().setCrystals(100);
    auto form = open(std::nullopt);
    ASSERT_TRUE(form);
    press(*form, "add_life_btn");
    EXPECT_EQ(lifes().lifes(), 1u);
    EXPECT_EQ(store().getCrystals(), 0);
    EXPECT_EQ(closedWith("buy_life"), kStaysOpen);
}

// A second tap while the video shows starts nothing; an answer arriving after the popup
// has gone still brings the music back and grants the life it earned, and closes nothing.
TEST_F(BuyLife, AVideoAnsweredAfterThePopupClosedRestoresTheMusicAndKeepsItsLife) {
    video.ready = true;
    auto form = open();
    ASSERT_TRUE(form);
    press(*form, "add_life_btn");
    press(*form, "add_life_btn");
    EXPECT_EQ(video.shown, 1);
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("buy_life"), kClosesEmpty);
    ASSERT_TRUE(form->released());

    video.answer(Outcome::Watched);
    EXPECT_EQ(musicFactor(), 1);
    EXPECT_EQ(lifes().lifes(), 1u);
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(closes.size(), 1u);
}

// The other buttons: the wheel opens without its header, back closes with no value.
TEST_F(BuyLife, TheWheelButtonOpensTheWheelAndBackClosesWithNoValue) {
    auto form = open();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->getFormTextFieldByName("txt_life")->text(), "0/" + std::to_string(lifes().maximum()));
    press(*form, "fartune_btn");
    auto wheel = test::openForm("fartune");
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(wheel->formParams());
    ASSERT_EQ(wheel->formParams()->size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>(wheel->formParams()->front()));
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("buy_life"), kClosesEmpty);
}

// The desktop has no advert network, so no video: never ready, a show refused at once.
TEST(RewardedVideo, OnTheDesktopIsNeverReadyAndRefusesAtOnce) {
    auto& video = game::RewardedVideo::instance();
    EXPECT_FALSE(video.isReady());
    std::vector<Outcome> answers;
    video.show([&answers](Outcome outcome) { answers.push_back(outcome); });
    EXPECT_EQ(answers, std::vector<Outcome>{Outcome::Refused});
}

// An advertising side that answers twice is heard once.
TEST(RewardedVideo, ASecondAnswerIsIgnored) {
    auto& video = game::RewardedVideo::instance();
    video.install([] { return true; }, [](game::RewardedVideo::Answer answer) {
        answer(Outcome::Watched);
        answer(Outcome::NotWatched);
    });
    std::vector<Outcome> answers;
    video.show([&answers](Outcome outcome) { answers.push_back(outcome); });
    EXPECT_EQ(answers, std::vector<Outcome>{Outcome::Watched});
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameCompleteForm.hpp"
#include "game/forms/ResultMedals.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

using game::GameCompleteForm;
using Manager = ambrix::AmbrixGameFrameworkFormManager;

// Pack "1" is a timed pack, pack "2" is not; both price their continues [50, 100, 200].
constexpr const char* TIMED_PACK = "1";
constexpr const char* ENDLESS_PACK = "2";

// The game started headless; each test opens the result over nothing, as the level
// screen would after a game over.
class ResultScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        ASSERT_TRUE(test::waitForTheGate());
    }

    std::shared_ptr<GameCompleteForm> open(const std::string& pack, double score, double timer = 1,
                                           std::uint32_t tryIndex = 0) {
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID(pack);
        engine.setCurrentModeID("easy");
        engine.setCurrentTryIndex(tryIndex);
        ambrix::AmbrixGameFramework::instance().goToForm("result", ambrix::FormParams{score, timer});
        test::pumpFrames(1);
        for (const auto& form : Manager::instance().openForms()) {
            if (auto result = std::dynamic_pointer_cast<GameCompleteForm>(form); result && !result->closing())
                return result;
        }
        return nullptr;
    }

    // Closes the result at once, as a full screen replacing it would, and lets it go.
    static void dispose(const std::shared_ptr<GameCompleteForm>& form) {
        form->close();
        test::pumpFrames(60);
    }

    // What a popup over the result answers when it closes.
    static void answer(const std::string& value) {
        ambrix::AmbrixGameFramework::instance().dispatchEventWith(
            ambrix::FrameworkEvents::FORM_CLOSE, false, platform::EventData{{GameCompleteForm::VALUE, value}});
    }

};

// A line of the log ends with `text` (the log puts its category first).
bool logged(const test::TraceCapture& trace, const std::string& text) {
    return std::any_of(trace.lines().begin(), trace.lines().end(), [&](const std::string& line) {
        return line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
    });
}

struct ContinueCase {
    const char* pack;
    std::uint32_t tryIndex;
    double timer;
    bool offered;
    double price;
    const char* count;
};

void PrintTo(const ContinueCase& c, std::ostream* out) {
    *out << "pack " << c.pack << " try " << c.tryIndex << " timer " << c.timer;
}

class ContinueTable : public ResultScreen, public testing::WithParamInterface<ContinueCase> {};

// The price is taken in turn from the pack's list by the continues bought; a used-up list
// or a timed round that ran out of time offers none.
TEST_P(ContinueTable, PriceCountAndVisibility) {
    const ContinueCase& c = GetParam();
    auto form = open(c.pack, 10, c.timer, c.tryIndex);
    ASSERT_TRUE(form);
    auto button = form->getFormButtonByName("continue_btn");
    auto hint = form->getFormMultilanguageTextFieldByName("continue_hint_txt");
    auto label = form->getFormMultilanguageButtonByName("continue_btn");
    ASSERT_TRUE(button && hint && label);
    EXPECT_EQ(button->visible(), c.offered);
    EXPECT_EQ(button->touchable(), c.offered);
    EXPECT_EQ(hint->textFiled()->visible(), c.offered);
    EXPECT_EQ(form->continueCost(), c.price);
    EXPECT_EQ(label->value(), c.count);
}

INSTANTIATE_TEST_SUITE_P(
    ResultScreen, ContinueTable,
    testing::Values(ContinueCase{ENDLESS_PACK, 0, 1, true, 50, "3/3"}, ContinueCase{ENDLESS_PACK, 1, 1, true, 100, "2/3"},
                    ContinueCase{ENDLESS_PACK, 2, 1, true, 200, "1/3"}, ContinueCase{ENDLESS_PACK, 3, 1, false, 0, "0/3"},
                    ContinueCase{TIMED_PACK, 0, 1, true, 50, "3/3"}, ContinueCase{TIMED_PACK, 0, 0, false, 50, "3/3"},
                    ContinueCase{TIMED_PACK, 2, 0, false, 200, "1/3"}),
    [](const testing::TestParamInfo<ContinueCase>& info) {
        const ContinueCase& c = info.param;
        return test::caseName(std::string(c.pack == TIMED_PACK ? "Timed" : "Endless") + "Try" +
                              std::to_string(c.tryIndex) + (c.timer == 0 ? "OutOfTime" : "InTime"));
    });

struct PercentCase {
    double total;
    double percent;
};

class MedalPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(MedalPercent, RoundsHalfUpAndStopsAtAHundred) {
    EXPECT_EQ(game::ResultMedals::percentOf(GetParam().total), GetParam().percent);
}

INSTANTIATE_TEST_SUITE_P(ResultMedals, MedalPercent,
                         testing::Values(PercentCase{24, 0}, PercentCase{25, 1}, PercentCase{5000, 100},
                                         PercentCase{9000, 100}),
                         [](const testing::TestParamInfo<PercentCase>& info) {
                             return "Total" + std::to_string(static_cast<int>(info.param.total));
                         });

struct ConfettiCase {
    const char* name;
    double best;
    double score;
    bool thrown;
};

class ConfettiTable : public ResultScreen, public testing::WithParamInterface<ConfettiCase> {};

TEST_P(ConfettiTable, ThrownOnlyForAScoreAboveZeroReachingTheBest) {
    const ConfettiCase& c = GetParam();
    game::GameStore::instance().setScore(ENDLESS_PACK, "easy", c.best);
    auto form = open(ENDLESS_PACK, c.score);
    ASSERT_TRUE(form);
    std::weak_ptr<ambrix::AmbrixGameFrameworkEffectConfetti> confetti = form->confetti();
    EXPECT_EQ(confetti.lock() != nullptr, c.thrown);
    dispose(form);
    EXPECT_TRUE(confetti.expired()) << "closing the result removes its confetti";
}

INSTANTIATE_TEST_SUITE_P(ResultScreen, ConfettiTable,
                         testing::Values(ConfettiCase{"ZeroScore", 0, 0, false}, ConfettiCase{"Tie", 40, 40, true},
                                         ConfettiCase{"NewBest", 30, 40, true},
                                         ConfettiCase{"BelowBest", 50, 40, false}),
                         [](const testing::TestParamInfo<ConfettiCase>& info) { return info.param.name; });

// A result after a continue adds only the steps made since the result before it; a new
// round starts counting afresh. The stored total stays a plain number.
TEST_F(ResultScreen, PackTotalCountsEachStepOfARunOnce) {
    auto& store = game::GameStore::instance();
    store.setProperty("col_2", 100);
    auto first = open(ENDLESS_PACK, 30);
    ASSERT_TRUE(first);
    EXPECT_EQ(store.getProperty("col_2"), nlohmann::json(130));
    dispose(first);
    auto afterContinue = open(ENDLESS_PACK, 50, 1, 1);
    ASSERT_TRUE(afterContinue);
    EXPECT_EQ(store.getProperty("col_2"), nlohmann::json(150));
    dispose(afterContinue);
    game::GameEngine::instance().setCurretnGame({});
    auto nextRun = open(ENDLESS_PACK, 10);
    ASSERT_TRUE(nextRun);
    EXPECT_EQ(store.getProperty("col_2"), nlohmann::json(160));
}

// Enough crystals pay the continue and close with "continue"; too few ask the crystal shop,
// whose answer "continues" tries again.
TEST_F(ResultScreen, ContinuePaysTheFixedPriceOrAsksTheShopAndRetries) {
    auto& store = game::GameStore::instance();
    store.setCrystals(20);
    auto form = open(ENDLESS_PACK, 10, 1, 1);
    ASSERT_TRUE(form);
    std::optional<std::string> closedWith;
    auto closes = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [&closedWith](const platform::Event& event) {
            if (event.record().get<std::string>(ambrix::AmbrixGameFrameworkAbstractForm::NAME) == std::string("result"))
                closedWith = event.record().get<std::string>(GameCompleteForm::VALUE).value_or("");
        });
    form->getFormButtonByName("continue_btn")->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(store.getCrystals(), 20);
    // The shop opens over the result, asked for the price with the answer "continues".
    auto shop = test::openForm("buy_crystals");
    ASSERT_TRUE(shop && shop->formParams() && shop->formParams()->size() == 1u);
    const auto* request = std::any_cast<nlohmann::json>(&shop->formParams()->front());
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, (nlohmann::json{{"crystal", 100}, {"action", GameCompleteForm::CONTINUES}}));

    store.setCrystals(130);
    answer(GameCompleteForm::CONTINUES);
    EXPECT_TRUE(form->closing());
    EXPECT_EQ(store.getCrystals(), 30);
    EXPECT_EQ(game::GameEngine::instance().getCurrentTryIndex(), 2u);
    test::pumpFrames(60);
    EXPECT_EQ(closedWith, std::optional<std::string>(GameCompleteForm::CONTINUE));
}

// A replay takes a life, saves the score and goes to a new level; without a life it asks
// the life shop, whose answer "replay" tries again. Back saves the score too.
TEST_F(ResultScreen, ReplayTakesALifeOrAsksForOneAndBackSavesTheScore) {
    auto& lifes = game::GameLifes::instance();
    while (lifes.getOneLife()) {
    }
    auto form = open(ENDLESS_PACK, 70);
    ASSERT_TRUE(form);
    test::TraceCapture trace;
    form->getFormButtonByName("replay_btn")->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_FALSE(form->closing());
    ASSERT_TRUE(test::openForm("buy_life"));
    const auto& request = test::openForm("buy_life")->formParams();
    ASSERT_TRUE(request && request->size() == 1);
    EXPECT_EQ(std::any_cast<nlohmann::json>(request->front()), (nlohmann::json{{"action", "replay"}}));

    ASSERT_TRUE(lifes.addOneLife());
    answer(GameCompleteForm::REPLAY);
    EXPECT_TRUE(form->closing());
    EXPECT_EQ(lifes.lifes(), 0u);
    EXPECT_EQ(game::GameStore::instance().getScore(ENDLESS_PACK, "easy"), 70);
    EXPECT_TRUE(logged(trace, "iniForm,level"));
    answer(GameCompleteForm::CONTINUES);
    EXPECT_EQ(game::GameEngine::instance().getCurrentTryIndex(), 0u) << "a closing result pays nothing";
    test::pumpFrames(60);

    auto again = open("3", 90);
    ASSERT_TRUE(again);
    again->getFormButtonByName("back_btn")->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_TRUE(again->closing());
    EXPECT_EQ(game::GameStore::instance().getScore("3", "easy"), 90);
}

// Its own "continue" and unrelated answers leave an open result as it is.
TEST_F(ResultScreen, IgnoresAnswersItDidNotAskFor) {
    game::GameStore::instance().setCrystals(500);
    auto form = open(ENDLESS_PACK, 10);
    ASSERT_TRUE(form);
    answer(GameCompleteForm::CONTINUE);
    answer("spin");
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(game::GameStore::instance().getCrystals(), 500);
}

// The pulse re-books itself every 150 frames while the screen is up; once the screen is
// gone nothing it booked holds it or acts on it.
TEST_F(ResultScreen, PulseRunsWhileUpAndNothingHoldsTheClosedScreen) {
    auto form = open(ENDLESS_PACK, 10);
    ASSERT_TRUE(form);
    auto button = form->getFormButtonByName("continue_btn");
    test::pumpFrames(3);
    EXPECT_LT(button->scaleX(), 1.0);
    test::pumpFrames(150);
    EXPECT_LT(button->scaleX(), 1.0) << "the second squeeze";
    std::weak_ptr<GameCompleteForm> weak = form;
    form->close();
    form.reset();
    button.reset();
    test::pumpFrames(400);
    EXPECT_TRUE(weak.expired());
}

// The desktop has no social network: sharing is hidden and the friends panel stays hidden;
// the connect button offers its login, whose unsupported road grants nothing.
TEST_F(ResultScreen, SocialPartsStayHiddenWhereUnsupported) {
    auto form = open(ENDLESS_PACK, 10);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->getFormButtonByName("facebook_btn")->visible());
    for (const char* name : {"share_btn", "invite_btn"}) {
        auto button = form->getFormButtonByName(name);
        ASSERT_TRUE(button) << name;
        EXPECT_FALSE(button->visible()) << name;
        EXPECT_FALSE(button->touchable()) << name;
    }
    EXPECT_FALSE(form->getFormImageByName("friends_bg")->visible());
    EXPECT_FALSE(form->getFormTextFieldByName("score_01_txt")->visible());
}

}  // namespace

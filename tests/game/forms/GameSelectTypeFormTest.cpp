#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "platform/pyrel/Button.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"

using game::GameSelectTypeForm;

namespace {

// Stands in for the popups this screen opens (buy a life, the wheel): keeps what it was
// asked and answers when told.
class StandInPopup : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* BUY_LIFE_CLASS_PATH = "com.vortaline.game.forms.GameBuyLifeForm";
    static constexpr const char* FARTUNE_CLASS_PATH = "com.vortaline.game.forms.GameFartuneForm";
    void answer(std::any value) { close(std::move(value)); }
};

class SelectModeScreen : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        auto classes = game::GameData::forms_classes();
        for (const char* path : {StandInPopup::BUY_LIFE_CLASS_PATH, StandInPopup::FARTUNE_CLASS_PATH}) {
            classes.push_back(ambrix::FormClass::of<StandInPopup>(path));
        }
        auto& manager = ambrix::AmbrixGameFrameworkFormManager::instance();
        manager.ini(manager.formLayer(), game::GameData::forms(), classes);
        // The menu's gate has run, as it has when a pack button opens this screen.
        auto& gates = ambrix::AmbrixGameFrameworkGatesManager::instance();
        for (int pass = 0; pass < 600 && gates.active(); ++pass) test::pumpFrames(1);
        ASSERT_FALSE(gates.active());
    }

    static std::shared_ptr<GameSelectTypeForm> open(const std::string& pack) {
        game::GameEngine::instance().setCurrentPackID(pack);
        ambrix::AmbrixGameFramework::instance().goToForm("select_mode");
        test::pumpFrames(2);
        return std::dynamic_pointer_cast<GameSelectTypeForm>(test::openForm("select_mode"));
    }
    static void press(const GameSelectTypeForm& form, const std::string& button) {
        auto found = form.getFormButtonByName(button);
        ASSERT_TRUE(found) << button;
        found->dispatchEventWith(pyrel::Button::TRIGGERED);
    }
    static bool lockShown(const GameSelectTypeForm& form, const std::string& number) {
        return form.getFormImageByName("lock" + number)->visible();
    }
    static bool priceShown(const GameSelectTypeForm& form, const std::string& number) {
        return form.getFormTextFieldByName("hint_mode_" + number)->visible();
    }
    static void spendAllLives() {
        while (game::GameLifes::instance().getOneLife()) {
        }
    }
    static std::optional<std::string> requested() {
        return ambrix::AmbrixGameFrameworkFormManager::instance().currentFormName();
    }
};

// A new player store: the mode that costs nothing is open, the others show their lock and
// price in coins.
TEST_F(SelectModeScreen, NewPlayerSeesOnlyTheFreeModeUnlockedWithThePricesOfTheOthers) {
    auto form = open("1");
    ASSERT_TRUE(form);
    EXPECT_FALSE(lockShown(*form, "1"));
    EXPECT_FALSE(priceShown(*form, "1"));
    for (const std::string number : {"2", "3"}) {
        EXPECT_TRUE(lockShown(*form, number)) << number;
        EXPECT_TRUE(priceShown(*form, number)) << number;
    }
    EXPECT_NE(form->getFormTextFieldByName("hint_mode_2")->text().find("500"), std::string::npos);
    EXPECT_NE(form->getFormTextFieldByName("hint_mode_3")->text().find("1500"), std::string::npos);
    // Every title reads "Easy" in the layout; the mode's own word replaces it.
    EXPECT_EQ(form->getFormTextFieldByName("name_mode_2")->text(), "Medium");
}

struct UnlockCase {
    const char* name;
    double coins;
    bool unlocks;
    double coinsAfter;
};

class SelectModeUnlock : public SelectModeScreen, public testing::WithParamInterface<UnlockCase> {};

// Pressing the locked medium mode (500 coins) of pack 1: it is bought when the coins
// reach its price and never started; with too few coins nothing changes.
TEST_P(SelectModeUnlock, BuysTheLockedModeOnlyWithEnoughCoinsAndDoesNotStartIt) {
    const UnlockCase& c = GetParam();
    auto& store = game::GameStore::instance();
    store.setCoints(c.coins);
    auto form = open("1");
    ASSERT_TRUE(form);
    const auto lives = game::GameLifes::instance().lifes();
    const auto soundsBefore = test::PlayWorld::count(GameSelectTypeForm::UNLOCK_SOUND);

    press(*form, "play_mode_2");
    test::pumpFrames(2);

    EXPECT_EQ(store.isModeLocked("1", "medium"), !c.unlocks);
    EXPECT_EQ(store.getCoints(), c.coinsAfter);
    EXPECT_EQ(lockShown(*form, "2"), !c.unlocks);
    EXPECT_EQ(priceShown(*form, "2"), !c.unlocks);
    EXPECT_EQ(test::PlayWorld::count(GameSelectTypeForm::UNLOCK_SOUND) - soundsBefore, c.unlocks ? 1u : 0u);
    EXPECT_TRUE(store.isModeLocked("1", "hard"));
    EXPECT_EQ(game::GameLifes::instance().lifes(), lives);
    EXPECT_FALSE(form->closing());
    EXPECT_NE(requested(), std::optional<std::string>("level"));
}

INSTANTIATE_TEST_SUITE_P(Coins, SelectModeUnlock,
                         testing::Values(UnlockCase{"ExactlyThePrice", 500, true, 0},
                                         UnlockCase{"MoreThanThePrice", 740, true, 240},
                                         UnlockCase{"OneCoinShort", 499, false, 499}),
                         [](const testing::TestParamInfo<UnlockCase>& info) { return std::string(info.param.name); });

// An unlocked mode with a life left: the life is spent, the mode set and the level asked
// for, and the popup closes.
TEST_F(SelectModeScreen, UnlockedModeWithALifeStartsTheLevelInThatMode) {
    auto form = open("4");
    ASSERT_TRUE(form);
    const auto lives = game::GameLifes::instance().lifes();
    ASSERT_GT(lives, 0u);

    press(*form, "play_mode_1");

    EXPECT_EQ(game::GameLifes::instance().lifes(), lives - 1);
    EXPECT_EQ(game::GameEngine::instance().getCurrentModeID(), "easy");
    EXPECT_EQ(requested(), std::optional<std::string>("level"));
    EXPECT_TRUE(form->closing());
}

// Without a life the press asks "buy_life" for one (action "play"); its "play" answer
// starts the mode last pressed with the life it added, while any other answer leaves the
// screen as it was.
TEST_F(SelectModeScreen, WithoutALifeAsksBuyLifeAndItsPlayAnswerStartsTheSameMode) {
    auto& store = game::GameStore::instance();
    store.setCoints(2000);
    auto form = open("2");
    ASSERT_TRUE(form);
    press(*form, "play_mode_3");  // bought
    ASSERT_FALSE(store.isModeLocked("2", "hard"));
    game::GameEngine::instance().setCurrentModeID("easy");
    spendAllLives();

    press(*form, "play_mode_3");
    auto popup = std::dynamic_pointer_cast<StandInPopup>(test::openForm("buy_life"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(popup->formParams() && popup->formParams()->size() == 1u);
    const auto* request = std::any_cast<nlohmann::json>(&popup->formParams()->front());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->value(GameSelectTypeForm::REQUEST_ACTION, ""), "play");

    popup->answer({});
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_FALSE(test::openForm("buy_life"));
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(game::GameEngine::instance().getCurrentModeID(), "easy");

    press(*form, "play_mode_3");
    popup = std::dynamic_pointer_cast<StandInPopup>(test::openForm("buy_life"));
    ASSERT_TRUE(popup);
    ASSERT_TRUE(game::GameLifes::instance().addOneLife());
    popup->answer(std::string(GameSelectTypeForm::PLAY_ANSWER));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);

    EXPECT_EQ(game::GameLifes::instance().lifes(), 0u);
    EXPECT_EQ(game::GameEngine::instance().getCurrentModeID(), "hard");
    EXPECT_EQ(requested(), std::optional<std::string>("level"));
    EXPECT_TRUE(form->closing());
}

// The wheel opens over this screen without its daily header; back closes it with no value.
TEST_F(SelectModeScreen, FortuneOpensTheWheelWithoutHeaderAndBackClosesWithoutValue) {
    auto form = open("1");
    ASSERT_TRUE(form);
    press(*form, "fartune_btn");
    auto wheel = test::openForm("fartune");
    ASSERT_TRUE(wheel);
    ASSERT_TRUE(wheel->formParams() && wheel->formParams()->size() == 1u);
    const bool* header = std::any_cast<bool>(&wheel->formParams()->front());
    ASSERT_TRUE(header);
    EXPECT_FALSE(*header);
    EXPECT_FALSE(form->closing());

    bool closed = false;
    std::optional<std::string> answer;
    auto closes = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [&](const platform::Event& event) {
            if (event.record().get<std::string>(ambrix::AmbrixGameFrameworkAbstractForm::NAME) != "select_mode") return;
            closed = true;
            answer = event.record().get<std::string>(ambrix::AmbrixGameFrameworkAbstractForm::VALUE);
        });
    press(*form, "back_btn");
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_TRUE(closed);
    EXPECT_EQ(answer, std::nullopt);
}

class SelectModePack : public SelectModeScreen, public testing::WithParamInterface<int> {};

// Each pack stops the header on its own frame, plays its own sound and shows its own best
// scores.
TEST_P(SelectModePack, ShowsThePacksHeaderFrameSoundAndBestScores) {
    const std::string pack = std::to_string(GetParam());
    game::GameStore::instance().setScore(pack, "medium", 100 + GetParam());
    auto form = open(pack);
    ASSERT_TRUE(form);

    auto header = form->getFormMovieByName("header");
    ASSERT_TRUE(header);
    EXPECT_EQ(header->currentFrame(), static_cast<std::size_t>(GetParam() - 1));
    test::pumpFrames(30);
    EXPECT_EQ(header->currentFrame(), static_cast<std::size_t>(GetParam() - 1));  // stays stopped
    for (int other = 1; other <= 6; ++other) {
        EXPECT_EQ(test::PlayWorld::count("AssetPack" + std::to_string(other)), other == GetParam() ? 1u : 0u) << other;
    }
    EXPECT_EQ(form->getFormTextFieldByName("score_mode_2")->text(), std::to_string(100 + GetParam()));
    EXPECT_EQ(form->getFormTextFieldByName("score_mode_1")->text(), "0");
}

INSTANTIATE_TEST_SUITE_P(Packs, SelectModePack, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info) { return "Pack" + std::to_string(info.param); });

}  // namespace

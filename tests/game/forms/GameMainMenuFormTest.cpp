#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/core/WebSettings.hpp"
#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"
#include "game/forms/GameMainMenuForm.hpp"
#include "game/forms/MainMenuNames.hpp"
#include "game/forms/MenuButtonRules.hpp"
#include "platform/core/Identity.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingUrlOpener.hpp"
#include "tests/support/ScreenFixtures.hpp"

namespace {

using game::GameMainMenuForm;
using game::GameStore;
namespace Names = game::MainMenuNames;
using Manager = ambrix::AmbrixGameFrameworkFormManager;

constexpr double HOUR_MS = 3'600'000;
constexpr int kMostPassesToBuild = 600;

// What a stand-in screen saw when it was built.
struct Opening {
    std::string form;
    std::optional<ambrix::FormParams> params;
    std::string currentPack;
};

// Stands in for a screen the menu opens and notes how it was opened.
class RecordingForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    RecordingForm(std::string form, std::shared_ptr<std::vector<Opening>> openings)
        : _form(std::move(form)), _openings(std::move(openings)) {}

protected:
    void formOpened() override {
        _openings->push_back({_form, formParams(), game::GameEngine::instance().getCurrentPackID()});
    }

private:
    std::string _form;
    std::shared_ptr<std::vector<Opening>> _openings;
};

// The whole game started headless on the real forms file and layouts, with stand-ins for
// the mode selection and the wheel; the menu is built only when the test asks, so the
// store can be set up first.
class MainMenu : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        _clock = dynamic_cast<test::ManualClock*>(&platform::Runtime::instance().clock());
        ASSERT_NE(_clock, nullptr);
        auto& manager = Manager::instance();
        ASSERT_EQ(menu(), nullptr) << "the menu must not be built before the test sets the store up";
        auto classes = game::GameData::forms_classes();
        classes.push_back(standIn("com.vortaline.game.forms.GameSelectTypeForm", Names::SELECT_MODE));
        classes.push_back(standIn("com.vortaline.game.forms.GameFartuneForm", Names::FARTUNE));
        manager.ini(manager.formLayer(), game::GameData::forms(), classes);
    }

    ambrix::FormClass standIn(const std::string& classPath, const std::string& form) {
        return {classPath, [form, openings = _openings] { return std::make_shared<RecordingForm>(form, openings); }};
    }

    static std::shared_ptr<GameMainMenuForm> menu() {
        for (const auto& form : Manager::instance().openForms()) {
            if (auto found = std::dynamic_pointer_cast<GameMainMenuForm>(form)) return found;
        }
        return nullptr;
    }

    // Runs the loop up to the pass that builds the menu.
    std::shared_ptr<GameMainMenuForm> buildMenu() {
        for (int pass = 0; pass < kMostPassesToBuild && !menu(); ++pass) test::pumpFrames(1);
        return menu();
    }

    std::size_t openingsOf(const std::string& form) const {
        std::size_t count = 0;
        for (const auto& opening : *_openings) count += opening.form == form ? 1 : 0;
        return count;
    }

    double now() const { return static_cast<double>(_clock->wallMs()); }

    test::ManualClock* _clock = nullptr;
    std::shared_ptr<std::vector<Opening>> _openings = std::make_shared<std::vector<Opening>>();
};

// ---- Daily bonus ------------------------------------------------------------------------

struct BonusCase {
    const char* name;
    std::optional<double> hoursSinceLast;  // none: a new store, no bonus yet
    std::uint32_t spins;
};

std::ostream& operator<<(std::ostream& out, const BonusCase& c) { return out << c.name; }

class MainMenuDailyBonus : public MainMenu, public testing::WithParamInterface<BonusCase> {};

// The bonus check at the menu's build: the spins granted, the last-bonus time it leaves,
// and the wheel it opens 10 frames later with the bonus header and self-closing return.
TEST_P(MainMenuDailyBonus, GrantsSpinsMovesTheLastBonusAndOpensTheWheelTenFramesLater) {
    const BonusCase& c = GetParam();
    auto& store = GameStore::instance();
    const double last = c.hoursSinceLast ? now() - *c.hoursSinceLast * HOUR_MS : 0;
    store.setBonusLastData(last);
    const std::uint32_t spinsBefore = store.getWheelOfFortune();

    ASSERT_NE(buildMenu(), nullptr);

    EXPECT_EQ(store.getWheelOfFortune(), spinsBefore + c.spins);
    const bool granted = c.spins > 0;
    const double expectedLast = granted || last == 0 ? now() : last;
    EXPECT_EQ(store.getBonusLastData(), expectedLast);

    test::pumpFrames(GameMainMenuForm::BONUS_WHEEL_DELAY - 1);
    EXPECT_EQ(openingsOf(Names::FARTUNE), 0u) << "the wheel waits 10 frames";
    test::pumpFrames(1);
    ASSERT_EQ(openingsOf(Names::FARTUNE), granted ? 1u : 0u);
    if (!granted) return;
    const auto& params = _openings->back().params;
    ASSERT_TRUE(params.has_value());
    ASSERT_EQ(params->size(), 2u);
    EXPECT_TRUE(std::any_cast<bool>((*params)[0]));
    EXPECT_TRUE(std::any_cast<bool>((*params)[1]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainMenuDailyBonus,
    testing::Values(BonusCase{"NewStoreGrantsNothingAndStartsCounting", std::nullopt, 0},
                    BonusCase{"ElevenHours59IsNotYetADay", 11 + 59.0 / 60, 0},
                    BonusCase{"TwelveHoursRoundsUpToOneSpin", 12, 1},
                    BonusCase{"ThirtySixHoursGivesTwo", 36, 2},
                    BonusCase{"FourDaysIsCappedAtThree", 4 * 24, 3},
                    BonusCase{"ClockBehindTheLastBonusGrantsNothing", -1, 0}),
    [](const testing::TestParamInfo<BonusCase>& info) { return test::caseName(info.param.name); });

// A menu disposed before its bonus wheel is due opens nothing.
TEST_F(MainMenu, BonusWheelOfADisposedMenuNeverOpens) {
    GameStore::instance().setBonusLastData(now() - 24 * HOUR_MS);
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    std::weak_ptr<GameMainMenuForm> weak = built;
    built->close();
    built.reset();
    test::pumpFrames(2 * GameMainMenuForm::BONUS_WHEEL_DELAY);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(openingsOf(Names::FARTUNE), 0u);
}

// ---- Buttons ----------------------------------------------------------------------------

class MainMenuPackButton : public MainMenu, public testing::WithParamInterface<int> {};

// A pack button sets its pack before the mode selection is built, so that screen shows it.
TEST_P(MainMenuPackButton, OpensTheModeSelectionWithItsPack) {
    const int pack = GetParam();
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    auto button = built->getFormButtonByName(Names::PLAY_BTN_PREFIX + std::to_string(pack));
    ASSERT_NE(button, nullptr);
    button->dispatchEventWith(pyrel::Button::TRIGGERED);
    test::pumpFrames(1);
    ASSERT_EQ(openingsOf(Names::SELECT_MODE), 1u);
    EXPECT_EQ(_openings->back().currentPack, std::to_string(pack));
    EXPECT_FALSE(_openings->back().params.has_value());
}

INSTANTIATE_TEST_SUITE_P(Packs, MainMenuPackButton, testing::Range(1, Names::PACKS + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Pack" + std::to_string(info.param); });

// The wheel button opens the wheel without the bonus header; the settings button opens
// the settings popup over the menu, which stays open and usable.
TEST_F(MainMenu, WheelAndSettingsButtons) {
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    built->getFormButtonByName(Names::SETTINGS_BTN)->dispatchEventWith(pyrel::Button::TRIGGERED);
    test::pumpFrames(1);
    EXPECT_NE(test::openForm(Names::SETTINGS), nullptr);
    EXPECT_EQ(menu(), built);
    built->getFormButtonByName(Names::FARTUNE_BTN)->dispatchEventWith(pyrel::Button::TRIGGERED);
    test::pumpFrames(1);
    ASSERT_EQ(openingsOf(Names::FARTUNE), 1u);
    const auto& params = _openings->back().params;
    ASSERT_TRUE(params.has_value());
    ASSERT_EQ(params->size(), 1u);
    EXPECT_FALSE(std::any_cast<bool>((*params)[0]));
}

// On the desktop the medals button has no achievements view to open, and the top-score
// button, with no game service, falls back to the portal's score page: its home page
// when no portal answers.
TEST_F(MainMenu, MedalsAndTopScoreButtonsReachTheGameServicesRoad) {
    auto& urls = test::installRecordingUrlOpener();
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    built->getFormButtonByName(Names::MEDALS_BTN)->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_TRUE(urls.opened.empty());
    built->getFormButtonByName(Names::TOPSCORE_BTN)->dispatchEventWith(pyrel::Button::TRIGGERED);
    EXPECT_EQ(urls.opened, std::vector<std::string>{ambrix::WebSettings::PORTAL_HOME_PAGE});
    EXPECT_EQ(menu(), built);
}

// The counters show the store and the lives at the build and follow later changes.
TEST_F(MainMenu, CountersFollowTheStoreAndTheLives) {
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    auto& store = GameStore::instance();
    store.setCoints(1234);
    store.setCrystals(56);
    EXPECT_EQ(built->getFormTextFieldByName(Names::TXT_TOTAL_COINTS)->text(), "1234");
    EXPECT_EQ(built->getFormTextFieldByName(Names::TXT_CRYSTAL)->text(), "56");
    auto& lifes = game::GameLifes::instance();
    const std::string full = std::to_string(lifes.lifes()) + "/" + std::to_string(lifes.maximum());
    EXPECT_EQ(built->getFormTextFieldByName(Names::TXT_LIFE)->text(), full);
    ASSERT_TRUE(lifes.getOneLife());
    EXPECT_EQ(built->getFormTextFieldByName(Names::TXT_LIFE)->text(),
              std::to_string(lifes.lifes()) + "/" + std::to_string(lifes.maximum()));
    EXPECT_FALSE(built->getFormTextFieldByName(Names::TXT_LIFE_TIME)->text().empty());
}

// The kids edition on Android hides the game-services buttons of the real menu; every
// other button stays shown, touchable and opaque.
TEST_F(MainMenu, KidsEditionOnAndroidHidesTheGameServicesButtons) {
    platform::Identity android = platform::Identity::desktop();
    android.versionText = "AND 1,0,0,0";
    platform::Runtime::instance().setIdentity(android);
    ambrix::AmbrixGameFrameworkAddons::instance().setGameType(ambrix::AmbrixGameFrameworkAddons::GAME_KIDS);
    auto built = buildMenu();
    ASSERT_NE(built, nullptr);
    const std::set<std::string> hidden{Names::TOPSCORE_BTN, Names::MEDALS_BTN};
    ASSERT_FALSE(built->formButtons().empty());
    for (const auto& button : built->formButtons()) {
        SCOPED_TRACE(button->name());
        const bool shown = !hidden.contains(button->name());
        EXPECT_EQ(button->visible(), shown);
        EXPECT_EQ(button->touchable(), shown);
        EXPECT_EQ(button->alpha(), 1.0);
    }
}

// ---- Button rules per edition -----------------------------------------------------------

struct RuleCase {
    const char* name;
    game::MenuEdition edition;
    std::set<std::string> hidden;
};

std::ostream& operator<<(std::ostream& out, const RuleCase& c) { return out << c.name; }

class MenuButtonRules : public testing::TestWithParam<RuleCase> {};

TEST_P(MenuButtonRules, HidesTheEditionsButtons) {
    EXPECT_EQ(game::hiddenMenuButtons(GetParam().edition), GetParam().hidden);
}

using Hub = ambrix::AmbrixGameFrameworkAddons;
INSTANTIATE_TEST_SUITE_P(
    Editions, MenuButtonRules,
    testing::Values(
        RuleCase{"FullEditionShowsAll", {Hub::GAME_FULL, "", false}, {}},
        RuleCase{"FullEditionOnAndroidShowsAll", {Hub::GAME_FULL, "", true}, {}},
        RuleCase{"KidsHidesSocialAndMoreGames", {Hub::GAME_KIDS, "", false},
                 {Names::TWITTER_BTN, Names::FACEBOOK_BTN, Names::MOREGAMES_BTN}},
        RuleCase{"KidsOnAndroidAlsoHidesGameServices", {Hub::GAME_KIDS, "", true},
                 {Names::TWITTER_BTN, Names::FACEBOOK_BTN, Names::MOREGAMES_BTN, Names::TOPSCORE_BTN,
                  Names::MEDALS_BTN}},
        RuleCase{"PartnerHidesMoreGamesAndGameServices", {Hub::GAME_FULL, "tulmo", false},
                 {Names::MOREGAMES_BTN, Names::TOPSCORE_BTN, Names::MEDALS_BTN}},
        RuleCase{"OtherPartnerShowsAll", {Hub::GAME_FULL, "elsewhere", false}, {}},
        RuleCase{"LiteEditionOnAndroidShowsAll", {Hub::GAME_LITE, "", true}, {}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return test::caseName(info.param.name); });

}  // namespace

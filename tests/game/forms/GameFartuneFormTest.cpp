#include "game/forms/GameFartuneForm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/forms/FartunePrizes.hpp"
#include "game/forms/FartuneSpin.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/game/forms/PopupWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/QueuedRandom.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

using game::GameFartuneForm;
using game::GameStore;
using nlohmann::json;
using test::Closed;
namespace Prizes = game::FartunePrizes;

// ---- The prize under the pointer --------------------------------------------------------

struct AngleCase {
    double degrees;
    double prize;
};

class PrizeByAngle : public testing::TestWithParam<AngleCase> {};

// The wheel's angle, normalised, picks the sector: the round angles the players see, the
// sector edges (the lower edge belongs to the sector above it), and angles of many turns.
TEST_P(PrizeByAngle, IsTheSectorUnderThePointer) {
    EXPECT_EQ(Prizes::prizeAt(GetParam().degrees), GetParam().prize);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, PrizeByAngle,
    testing::Values(AngleCase{0, 25}, AngleCase{-100, 250}, AngleCase{80, 0}, AngleCase{180, 15}, AngleCase{-180, 15},
                    // -180 + 22.5: the second sector starts; just below it the first.
                    AngleCase{-157.5, 10}, AngleCase{-157.5000001, 15},
                    // 0 + 22.5 / 2 either side of the sector that holds 0.
                    AngleCase{-0.0000001, 75}, AngleCase{22.4999999, 25}, AngleCase{22.5, 30},
                    AngleCase{157.4999999, 25}, AngleCase{157.5, 75}, AngleCase{179.9999999, 75},
                    // Many turns read as their angle from -180 to 180.
                    AngleCase{360, 25}, AngleCase{540, 15}, AngleCase{-460, 250}, AngleCase{3680, 0},
                    AngleCase{-3700, 250}, AngleCase{2 * 360 + 179.9999999, 75}),
    [](const testing::TestParamInfo<AngleCase>& info) {
        std::string angle = info.param.degrees < 0 ? "Minus" : "";
        angle += test::caseName(std::to_string(std::fabs(info.param.degrees)));
        return angle + "Gives" + std::to_string(static_cast<int>(info.param.prize));
    });

TEST(FartunePrizes, EverySectorOfTheTableIsReachedOnce) {
    std::array<int, Prizes::PRIZES.size()> hits{};
    for (double a = -180; a < 180; a += Prizes::SECTOR_DEGREES) ++hits[Prizes::sectorAt(a + 1)];
    for (int hit : hits) EXPECT_EQ(hit, 1);
}

// ---- The wheel on screen ----------------------------------------------------------------

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr int kMostSpinFrames = 400;

class Wheel : public test::PopupWorld {
protected:
    static GameStore& store() { return GameStore::instance(); }
    static std::shared_ptr<GameFartuneForm> open(ambrix::FormParams params) {
        return PopupWorld::open<GameFartuneForm>("fartune", std::move(params));
    }
    static std::string pinValue(const GameFartuneForm& form) { return form.getFormMultilanguageButtonByName("pin_btn")->value(); }
    static bool hintShown(const GameFartuneForm& form) { return form.getFormTextFieldByName("pin_hint_txt")->visible(); }
    // Lets the wheel run out, holding it at `degrees` on every frame when asked; the
    // prize it credited.
    static double runOut(GameFartuneForm& form, std::optional<double> degrees = std::nullopt) {
        const double before = store().getCrystals();
        for (int frame = 0; frame < kMostSpinFrames && form.spinning(); ++frame) {
            if (degrees) form.getFormImageByName("wheel")->setRotation(*degrees * kRadiansPerDegree);
            test::pumpFrames(1);
        }
        EXPECT_FALSE(form.spinning()) << "the wheel never stopped";
        return store().getCrystals() - before;
    }
    // The spin's length drawn as `extraFrames` past the shortest.
    static void drawSpinLength(double extraFrames) {
        auto random = std::make_unique<test::QueuedRandom>();
        random->push({extraFrames / game::FartuneSpin::SPIN_EXTRA_FRAMES});
        platform::Runtime::instance().setRandom(std::move(random));
    }
    static std::optional<json> keptPrize() { return store().getProperty(GameStore::SO_WHELL_PRIZE); }

    static std::filesystem::path playerFile() {
        const std::string storeName = ambrix::AmbrixGameFramework::instance().getAppProperty("id");
        return platform::LocalStore::dataFolder() / platform::LocalStore::fileNameFor(storeName);
    }
    // The player record as the disk holds it now.
    static json onDisk() {
        store().waitUntilWritten();
        std::ifstream in(playerFile(), std::ios::binary);
        return json::parse(in, nullptr, false).value(GameStore::STORE_KEY, json());
    }
    // Kills the game now and starts it again on its data folder, so the start sees the
    // player file as it is at this instant and none of the game's own last writes; the
    // lines its opening of the record wrote about an unlanded spin.
    static std::size_t killAndStartAgain() {
        const auto file = playerFile();
        store().waitUntilWritten();  // the kill comes after the writer's moment
        const std::string atKill = [&file] {
            std::ifstream in(file, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }();
        platform::Singletons::resetAll();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << atKill;
        test::TraceCapture trace;
        EXPECT_TRUE(test::startGameHeadless(192, 341));
        store();
        return static_cast<std::size_t>(std::count_if(trace.lines().begin(), trace.lines().end(), [](const std::string& line) {
            return line.find("wheel spin") != std::string::npos || line.find(GameStore::SO_WHELL_PRIZE) != std::string::npos;
        }));
    }
};

// The daily bonus's wheel with 3 free spins: the button counts them down, each spin
// credits the sector it stops on, and the third closes the wheel with "true".
TEST_F(Wheel, BonusSpinsCountDownAndTheLastClosesTheWheel) {
    store().setWheelOfFortune(3);
    store().setCrystals(0);
    auto form = open({true, true});
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->getFormTextFieldByName("header_txt")->visible());
    EXPECT_FALSE(hintShown(*form));
    for (const char* expected : {"3", "2", " "}) {
        EXPECT_EQ(pinValue(*form), expected);
        const double crystals = store().getCrystals();
        press(*form, "pin_btn");
        EXPECT_TRUE(form->spinning());
        const double prize = runOut(*form);
        EXPECT_EQ(prize, Prizes::prizeAt(form->wheelDegrees()));
        EXPECT_GT(std::fabs(form->wheelDegrees()), 360) << "a spin turns the wheel several times";
        EXPECT_EQ(store().getCrystals(), crystals + prize);
    }
    EXPECT_EQ(store().getWheelOfFortune(), 0u);
    EXPECT_TRUE(form->closing());
    EXPECT_EQ(closedWith("fartune"), Closed(std::optional<std::string>("true")));
}

// Free spins go before crystals; without them a spin costs 100 crystals, and the price
// shows; 99 crystals ask the shop, whose "spin" answer spins at once.
TEST_F(Wheel, SpinsAreUsedBeforeCrystalsThenASpinCostsThePrice) {
    store().setWheelOfFortune(2);
    store().setCrystals(500);
    auto form = open({false});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->getFormTextFieldByName("header_txt")->visible());
    press(*form, "pin_btn");
    EXPECT_EQ(store().getWheelOfFortune(), 1u);
    EXPECT_EQ(store().getCrystals(), 500);
    runOut(*form);

    store().setWheelOfFortune(0);
    store().setCrystals(100);
    press(*form, "pin_btn");
    EXPECT_EQ(store().getCrystals(), 0);
    runOut(*form);
    EXPECT_TRUE(hintShown(*form));
    EXPECT_EQ(form->getFormTextFieldByName("pin_hint_txt")->text(), "cost: 100 crystals");
    EXPECT_FALSE(form->closing()) << "a wheel without a close value stays";

    store().setCrystals(99);
    press(*form, "pin_btn");
    EXPECT_FALSE(form->spinning());
    ASSERT_TRUE(shop());
    EXPECT_EQ(shop()->request(), (nlohmann::json{{"crystal", 100}, {"action", "spin"}}));
    EXPECT_EQ(store().getCrystals(), 99);
    store().setCrystals(250);
    shop()->close(std::string(GameFartuneForm::SPIN));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_TRUE(form->spinning());
    EXPECT_EQ(store().getCrystals(), 150);
}

// While the wheel turns neither button acts; once it stops, back closes with the close value.
TEST_F(Wheel, BackIsDisabledWhileTheWheelSpins) {
    store().setWheelOfFortune(5);
    auto form = open({false, std::string("result")});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    EXPECT_FALSE(form->getFormButtonByName("back_btn")->enabled());
    EXPECT_FALSE(form->getFormButtonByName("pin_btn")->enabled());
    press(*form, "back_btn");
    press(*form, "pin_btn");
    EXPECT_FALSE(form->closing());
    EXPECT_EQ(store().getWheelOfFortune(), 4u);
    runOut(*form);
    EXPECT_TRUE(form->getFormButtonByName("back_btn")->enabled());
    press(*form, "back_btn");
    EXPECT_EQ(closedWith("fartune"), Closed(std::optional<std::string>("result")));
}

struct LandingCase {
    const char* name;
    double degrees;
    double prize;
    const char* sound;
    // A prize sounds twice: the store's own gain and the wheel's.
    std::size_t sounds;
    bool jackpot;
};

class WheelLanding : public Wheel, public testing::WithParamInterface<LandingCase> {};

// Wherever the wheel stops, that sector's prize lands in the store, with its sound.
TEST_P(WheelLanding, CreditsTheSectorItStopsOn) {
    const LandingCase& c = GetParam();
    store().setWheelOfFortune(2);
    store().setCrystals(10);
    auto form = open({false});
    ASSERT_TRUE(form);
    const auto soundsBefore = test::PlayWorld::count(c.sound);
    press(*form, "pin_btn");
    EXPECT_EQ(runOut(*form, c.degrees), c.prize);
    EXPECT_EQ(store().getCrystals(), 10 + c.prize);
    EXPECT_EQ(test::PlayWorld::count(c.sound) - soundsBefore, c.sounds);
    EXPECT_EQ(form->confetti() != nullptr, c.jackpot);
    form->close();
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(form->confetti(), nullptr) << "the confetti goes with the wheel";
}

INSTANTIATE_TEST_SUITE_P(Landings, WheelLanding,
                         testing::Values(LandingCase{"AtZero", 0, 25, GameFartuneForm::PRIZE_SOUND, 2, false},
                                         LandingCase{"AtMinus100TheJackpot", -100, 250, GameFartuneForm::PRIZE_SOUND, 2,
                                                     true},
                                         LandingCase{"At80Nothing", 80, 0, GameFartuneForm::NO_PRIZE_SOUND, 1, false}),
                         [](const testing::TestParamInfo<LandingCase>& info) { return std::string(info.param.name); });

// A wheel closed while it turns credits nothing and gives back neither the spin nor the
// crystals; its speed tween goes with it, and so does the prize the store kept for the
// spin: the next start credits nothing either.
TEST_F(Wheel, ClosedWhileSpinningCreditsNothingNowOrAtTheNextStart) {
    store().setWheelOfFortune(0);
    store().setCrystals(100);
    auto form = open({false});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    test::pumpFrames(20);
    ASSERT_TRUE(keptPrize());
    form->close();
    test::pumpFrames(kMostSpinFrames);
    EXPECT_TRUE(form->released());
    EXPECT_EQ(store().getCrystals(), 0);
    EXPECT_EQ(store().getWheelOfFortune(), 0u);
    EXPECT_FALSE(keptPrize());
    EXPECT_FALSE(onDisk().contains(GameStore::SO_WHELL_PRIZE));

    form.reset();
    EXPECT_EQ(killAndStartAgain(), 0u);
    EXPECT_EQ(store().getCrystals(), 0);
}

struct SpinCase {
    double startDegrees;
    double extraFrames;  // past the shortest spin
};

class WheelSpinPrize : public Wheel, public testing::WithParamInterface<SpinCase> {};

// The prize kept when a spin starts, from its drawn length and the wheel's angle then, is
// the one its landing pays: the wheel stops on exactly the angle foreseen. The price and
// the kept prize reach the disk in the pass of the request, the payment and the kept
// prize's removal in the pass of the stop.
TEST_P(WheelSpinPrize, KeptWithThePriceIsThePrizeTheLandingPays) {
    const SpinCase& c = GetParam();
    store().setWheelOfFortune(0);
    store().setCrystals(100);
    auto form = open({false});
    ASSERT_TRUE(form);
    test::pumpFrames(1);
    const double start = c.startDegrees * kRadiansPerDegree;
    form->getFormImageByName("wheel")->setRotation(start);
    drawSpinLength(c.extraFrames);
    press(*form, "pin_btn");
    const auto kept = keptPrize();
    ASSERT_TRUE(kept && kept->is_number());
    EXPECT_EQ(onDisk()[GameStore::SO_CRYSTAL], 100) << "written at the end of the pass";
    test::pumpFrames(1);
    EXPECT_EQ(onDisk()[GameStore::SO_CRYSTAL], 0);
    EXPECT_EQ(onDisk()[GameStore::SO_WHELL_PRIZE], *kept);

    const double prize = runOut(*form);
    EXPECT_EQ(prize, kept->get<double>());
    const auto frames = game::GameEngine::instance().getNewFrames(game::FartuneSpin::SPIN_FRAMES + c.extraFrames);
    EXPECT_EQ(form->wheelDegrees(),
              game::FartuneSpin::landingRadians(start, frames) * game::FartuneSpin::DEGREES_PER_RADIAN);
    EXPECT_FALSE(keptPrize());
    test::pumpFrames(1);
    EXPECT_EQ(onDisk()[GameStore::SO_CRYSTAL], prize);
    EXPECT_FALSE(onDisk().contains(GameStore::SO_WHELL_PRIZE));
}

INSTANTIATE_TEST_SUITE_P(
    LengthsAndAngles, WheelSpinPrize,
    // Between them every kind of prize, 0 and the jackpot included.
    testing::Values(SpinCase{0, 0}, SpinCase{0, 100}, SpinCase{10, 50}, SpinCase{57.3, 37}, SpinCase{-170, 73},
                    SpinCase{-30, 100}, SpinCase{-45.5, 88}, SpinCase{1090, 99}, SpinCase{180, 64}, SpinCase{-100, 5}),
    [](const testing::TestParamInfo<SpinCase>& info) {
        std::ostringstream degrees;
        degrees << std::fabs(info.param.startDegrees);
        return std::string(info.param.startDegrees < 0 ? "FromMinus" : "From") + test::caseName(degrees.str()) +
               "DegreesFor" + std::to_string(static_cast<int>(game::FartuneSpin::SPIN_FRAMES + info.param.extraFrames)) +
               "Frames";
    });

struct KillCase {
    const char* name;
    bool freeSpin;          // else paid in crystals
    int framesBeforeKill;   // after the request; the spin lasts 250
};

class WheelKilled : public Wheel, public testing::WithParamInterface<KillCase> {};

// The game killed while the wheel turns: the next start credits the kept prize once, with
// one line, and drops it; a start after that credits nothing more. Killed in the very pass
// of the request, nothing of the spin was written: neither price nor prize.
TEST_P(WheelKilled, TheNextStartCreditsTheSpinsPrizeOnce) {
    const KillCase& c = GetParam();
    store().setWheelOfFortune(c.freeSpin ? 1 : 0);
    store().setCrystals(100);
    auto form = open({false});
    ASSERT_TRUE(form);
    drawSpinLength(50);
    press(*form, "pin_btn");
    const auto kept = keptPrize();
    ASSERT_TRUE(kept && kept->is_number());
    test::pumpFrames(c.framesBeforeKill);
    ASSERT_TRUE(form->spinning());
    form.reset();

    const bool written = c.framesBeforeKill > 0;
    const double crystals = (c.freeSpin || !written ? 100 : 0) + (written ? kept->get<double>() : 0);
    const std::uint32_t spins = c.freeSpin && !written ? 1 : 0;
    EXPECT_EQ(killAndStartAgain(), written ? 1u : 0u);
    EXPECT_EQ(store().getCrystals(), crystals);
    EXPECT_EQ(store().getWheelOfFortune(), spins);
    EXPECT_FALSE(keptPrize());
    EXPECT_FALSE(onDisk().contains(GameStore::SO_WHELL_PRIZE));

    EXPECT_EQ(killAndStartAgain(), 0u);
    EXPECT_EQ(store().getCrystals(), crystals);
    EXPECT_EQ(store().getWheelOfFortune(), spins);
}

INSTANTIATE_TEST_SUITE_P(Instants, WheelKilled,
                         testing::Values(KillCase{"InThePassOfTheRequest", false, 0},
                                         KillCase{"RightAfterThePassOfTheRequest", false, 1},
                                         KillCase{"MidSpinOnAFreeSpin", true, 120},
                                         KillCase{"OnTheLastFrameBeforeTheStop", false, 249}),
                         [](const testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

// With one wheel up, asking for another (here from the crystal shop above it) opens
// nothing, so the shop's "spin" answer pays exactly one spin.
TEST_F(Wheel, ASecondWheelIsNeverOpenedAndOneAnswerSpinsOnce) {
    store().setWheelOfFortune(0);
    store().setCrystals(99);
    auto form = open({false});
    ASSERT_TRUE(form);
    press(*form, "pin_btn");
    ASSERT_TRUE(shop());
    ambrix::AmbrixGameFramework::instance().goToForm("fartune", ambrix::FormParams{false});
    std::size_t wheels = 0;
    for (const auto& open : ambrix::AmbrixGameFrameworkFormManager::instance().openForms()) {
        wheels += std::dynamic_pointer_cast<GameFartuneForm>(open) ? 1 : 0;
    }
    EXPECT_EQ(wheels, 1u);
    store().setCrystals(300);
    shop()->close(std::string(GameFartuneForm::SPIN));
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(store().getCrystals(), 200);
}

}  // namespace

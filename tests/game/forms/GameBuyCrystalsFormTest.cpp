#include "game/forms/GameBuyCrystalsForm.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameStore.hpp"
#include "game/forms/CrystalPurchases.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/extensions/Extensions.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/TextField.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/game/PlayWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"
#include "tests/support/DevicePlatform.hpp"
#include "tests/support/ScriptedBillingStore.hpp"
#include "tests/support/ScriptedPageBridge.hpp"

using game::GameBuyCrystalsForm;
using game::GameStore;
using json = nlohmann::json;

namespace {

constexpr const char* SHOP = "buy_crystals";
constexpr const char* ACTION = "spin";
// The store ids of the three packs on Android, from the game configuration.
const std::vector<std::string> ANDROID_PACKS = {"com.vortaline.hulvenor.billing.500crystals",
                                                "com.vortaline.hulvenor.billing.1500crystals",
                                                "com.vortaline.hulvenor.billing.5000crystals"};

// The game started headless past its first gate; the shop is opened as the wheel opens
// it, and every close of it is kept with its value ("" for none).
class CrystalShop : public testing::Test {
protected:
    void SetUp() override { start(); }

    void start() {
        ASSERT_TRUE(test::startGameHeadless(768, 1364));
        ASSERT_TRUE(test::waitForTheGate());
        _closes = ambrix::AmbrixGameFramework::instance().addEventListener(
            ambrix::FrameworkEvents::FORM_CLOSE, [this](const platform::Event& event) {
                if (event.record().get<std::string>(GameBuyCrystalsForm::NAME) == std::string(SHOP))
                    closes.push_back(event.record().get<std::string>(GameBuyCrystalsForm::VALUE).value_or(""));
            });
    }

    std::shared_ptr<GameBuyCrystalsForm> open(double crystalsNeeded) {
        ambrix::AmbrixGameFramework::instance().goToForm(
            SHOP, ambrix::FormParams{json{{GameBuyCrystalsForm::REQUEST_CRYSTAL, crystalsNeeded},
                                          {GameBuyCrystalsForm::REQUEST_ACTION, ACTION}}});
        test::pumpFrames(1);
        return std::dynamic_pointer_cast<GameBuyCrystalsForm>(test::openForm(SHOP));
    }
    static void press(const GameBuyCrystalsForm& form, const std::string& button) {
        auto found = form.getFormButtonByName(button);
        ASSERT_TRUE(found) << button;
        found->dispatchEventWith(pyrel::Button::TRIGGERED);
    }
    static void hold(double crystals, double coins) {
        GameStore::instance().setCrystals(crystals);
        GameStore::instance().setCoints(coins);
    }
    // The player record as the disk holds it now.
    static json onDisk() {
        GameStore::instance().waitUntilWritten();
        const std::string storeName = ambrix::AmbrixGameFramework::instance().getAppProperty("id");
        return platform::LocalStore(storeName).get(GameStore::STORE_KEY).value_or(json());
    }

    std::vector<std::string> closes;

private:
    platform::Subscription _closes;
};

// ---- Coin exchange -------------------------------------------------------------------

struct Exchange {
    double crystals, coins;
    bool closes;
};

struct ExchangeCase {
    const char* name;
    double needed, crystals, coins;
    std::vector<Exchange> presses;  // what each press leaves
    std::size_t soundsOfTooFewCoins;
};

class CrystalShopExchange : public CrystalShop, public testing::WithParamInterface<ExchangeCase> {};

// One exchange turns 1500 coins into 100 crystals; the shop closes with the opener's
// action once the crystals reach the amount asked, and never before.
TEST_P(CrystalShopExchange, GivesAHundredCrystalsForFifteenHundredCoinsAndClosesOnceEnough) {
    const ExchangeCase& c = GetParam();
    hold(c.crystals, c.coins);
    auto form = open(c.needed);
    ASSERT_TRUE(form);
    const auto sounds = test::PlayWorld::count(GameBuyCrystalsForm::SOUND_TOO_FEW_COINS);
    for (std::size_t i = 0; i < c.presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        press(*form, "change_btn");
        EXPECT_EQ(GameStore::instance().getCrystals(), c.presses[i].crystals);
        EXPECT_EQ(GameStore::instance().getCoints(), c.presses[i].coins);
        EXPECT_EQ(form->closing(), c.presses[i].closes);
    }
    EXPECT_EQ(test::PlayWorld::count(GameBuyCrystalsForm::SOUND_TOO_FEW_COINS) - sounds, c.soundsOfTooFewCoins);
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    const bool closed = c.presses.back().closes;
    EXPECT_EQ(closes, closed ? std::vector<std::string>{ACTION} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Coins, CrystalShopExchange,
    testing::Values(ExchangeCase{"OneExchangeIsEnough", 100, 40, 1500, {{140, 0, true}}, 0},
                    ExchangeCase{"LandingExactlyOnTheAmountCloses", 140, 40, 1500, {{140, 0, true}}, 0},
                    ExchangeCase{"TwoExchangesForTwoHundred", 200, 40, 3000, {{140, 1500, false}, {240, 0, true}}, 0},
                    ExchangeCase{"OneCoinShortOnlySounds", 100, 40, 1499, {{40, 1499, false}}, 1},
                    ExchangeCase{"APressWhileClosingCountsNot", 100, 40, 3000, {{140, 1500, true}, {140, 1500, true}}, 0}),
    [](const testing::TestParamInfo<ExchangeCase>& info) { return std::string(info.param.name); });

TEST_F(CrystalShop, BackClosesWithoutValue) {
    auto form = open(100);
    ASSERT_TRUE(form);
    press(*form, "back_btn");
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(closes, std::vector<std::string>{""});
}

// The configured price texts, which show until a store gives its own.
const char* const PACK_BUTTONS[] = {"buy1_btn", "buy2_btn", "buy3_btn"};
const char* const CONFIGURED_PRICES[] = {"$0.99", "$1.99", "$2.99"};

// The desktop has no store, and the shop still shows every pack with its configured
// price and its crystals, beside the exchange with its price and amount.
TEST_F(CrystalShop, OnTheDesktopEveryPackShowsWithItsConfiguredPrice) {
    auto form = open(100);
    ASSERT_TRUE(form);
    const char* crystals[] = {"500", "1500", "5000"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(PACK_BUTTONS[i]);
        const auto button = form->getFormButtonByName(PACK_BUTTONS[i]);
        EXPECT_TRUE(button->visible() && button->touchable());
        EXPECT_EQ(form->getFormMultilanguageButtonByName(PACK_BUTTONS[i])->value(), CONFIGURED_PRICES[i]);
        const auto amount = form->getFormTextFieldByName("buy" + std::to_string(i + 1) + "_txt");
        EXPECT_TRUE(amount->visible());
        EXPECT_EQ(amount->text(), crystals[i]);
        EXPECT_TRUE(form->getFormImageByName("buy_bg_" + std::to_string(i + 1))->visible());
    }
    EXPECT_TRUE(form->getFormButtonByName("change_btn")->visible());
    EXPECT_TRUE(form->getFormImageByName("buy_bg_4")->visible());
    EXPECT_EQ(form->getFormTextFieldByName("change_hint_txt")->text(), "cost: 1500 coins");
    EXPECT_EQ(form->getFormTextFieldByName("change_txt")->text(), "100");
}

// With no store a pack's press asks nothing of anyone: no crystals, no coins spent, and
// the shop stays open.
TEST_F(CrystalShop, OnTheDesktopAPressOnAPackChangesNothing) {
    hold(40, 3000);
    auto form = open(100);
    ASSERT_TRUE(form);
    for (const char* button : PACK_BUTTONS) {
        SCOPED_TRACE(button);
        press(*form, button);
        test::pumpFrames(2);
        EXPECT_EQ(GameStore::instance().getCrystals(), 40);
        EXPECT_EQ(GameStore::instance().getCoints(), 3000);
        EXPECT_FALSE(form->closing());
    }
    EXPECT_FALSE(game::CrystalPurchases::instance().buy(game::CrystalPurchases::PACKS[0])) << "nothing was asked";
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(onDisk().value(GameStore::SO_CRYSTAL, json()), json(40));
}

// The frame drawn once the popup has grown: three pack rows and the exchange row fill the
// panel, and nothing is drawn over its lower border. HULVENOR_TEST_SHOTS names a folder to
// keep the frame in.
TEST_F(CrystalShop, HeadlessPictureShowsEveryRowAndNothingOnTheLowerBorder) {
    ASSERT_TRUE(open(100));
    test::pumpFrames(ambrix::AmbrixGameFrameworkAbstractForm::POPUP_GROW_FRAMES + 5);
    const auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
    ASSERT_TRUE(pixels);
    ASSERT_EQ(pixels->width, 768);
    if (const char* folder = std::getenv("HULVENOR_TEST_SHOTS")) platform::savePng(*pixels, std::string(folder) + "/shop.png");
    auto rgb = [&pixels](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * pixels->width + x) * 4;
        return std::vector<int>{pixels->rgba[at], pixels->rgba[at + 1], pixels->rgba[at + 2]};
    };
    auto show = [](const std::vector<int>& c) {
        return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
    };
    auto green = [](const std::vector<int>& c) { return c[1] > c[0] + 40 && c[1] > c[2] + 30; };
    auto blue = [](const std::vector<int>& c) { return c[2] > c[0] + 50 && c[2] > c[1] + 10; };
    // Each row, the three packs' and the exchange's, 185 apart: its green button and its
    // blue crystal.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1));
        const int y = 445 + 185 * row;
        EXPECT_TRUE(green(rgb(620, y - 25))) << show(rgb(620, y - 25));
        EXPECT_TRUE(blue(rgb(140, y))) << show(rgb(140, y));
    }
    // The gold band of the panel's lower border runs on unbroken under the connect button
    // and its hint.
    const int border = 1222;
    const auto gold = rgb(620, border);
    EXPECT_TRUE(gold[0] > 150 && gold[1] > 110 && gold[2] < 80) << show(gold);
    for (int x = 200; x < 600; x += 8) EXPECT_EQ(rgb(x, border), gold) << "at " << x << ": " << show(rgb(x, border));
}

// ---- Packs for money (Android) -------------------------------------------------------

// The game on Android with the scripted store, which sells the three packs once ready.
class CrystalShopOnAndroid : public CrystalShop {
protected:
    void SetUp() override {
        store = std::make_shared<test::ScriptedBillingStore>();
        for (std::size_t i = 0; i < ANDROID_PACKS.size(); ++i) {
            store->catalogue.push_back(test::ScriptedBillingStore::product(ANDROID_PACKS[i], "0." + std::to_string(49 + i)));
        }
        startOnAndroid();
    }
    void startOnAndroid() {
        test::playAndroid();
        platform::Extensions::instance().add(test::ScriptedBillingStore::NAME, store);
        start();
    }
    void storeReady() {
        store->answerInit(1);
        store->answerPurchases();
    }
    static std::string orderOf(const json& record) { return record.value("orderId", std::string()); }

    std::shared_ptr<test::ScriptedBillingStore> store;
};

TEST_F(CrystalShopOnAndroid, ShowsTheConfiguredPricesUntilTheStoreGivesItsOwn) {
    auto form = open(100);
    ASSERT_TRUE(form);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(form->getFormMultilanguageButtonByName(PACK_BUTTONS[i])->value(), CONFIGURED_PRICES[i]);
    EXPECT_EQ(form->getFormTextFieldByName("buy2_txt")->text(), "1500");
    press(*form, "back_btn");
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);

    storeReady();
    form = open(100);
    ASSERT_TRUE(form);
    const char* fromStore[] = {"USD 0.49", "USD 0.50", "USD 0.51"};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(form->getFormMultilanguageButtonByName(PACK_BUTTONS[i])->value(), fromStore[i]);
}

struct PackCase {
    const char* name;
    std::size_t pack;
    double crystalsAfter;
    bool closes;
};

class CrystalShopPack : public CrystalShopOnAndroid, public testing::WithParamInterface<PackCase> {};

// Asked for 1000 crystals with 40: each paid pack is credited and written at once,
// consumed only then, and closes the shop only when it brings the crystals to 1000.
TEST_P(CrystalShopPack, APaidPackIsCreditedWrittenAndConsumedAndClosesTheShopWhenEnough) {
    const PackCase& c = GetParam();
    storeReady();
    hold(40, 0);
    auto form = open(1000);
    ASSERT_TRUE(form);
    json writtenAtConsume;
    store->beforeConsume = [&writtenAtConsume](const json&) {
        writtenAtConsume = onDisk();
        return false;
    };
    press(*form, "buy" + std::to_string(c.pack + 1) + "_btn");
    EXPECT_EQ(store->calls.back(),
              "purchase " + std::to_string(test::ScriptedBillingStore::CONSUMABLE) + " " + ANDROID_PACKS[c.pack] +
                  " Payload CONSUMABLE");
    store->answerPurchase(true);
    EXPECT_EQ(GameStore::instance().getCrystals(), c.crystalsAfter);
    EXPECT_EQ(writtenAtConsume[GameStore::SO_CRYSTAL], c.crystalsAfter);
    EXPECT_EQ(writtenAtConsume[game::CrystalPurchases::ORDERS_KEY].size(), 1u);
    EXPECT_TRUE(store->held.empty());
    EXPECT_EQ(form->closing(), c.closes);
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES);
    EXPECT_EQ(closes, c.closes ? std::vector<std::string>{ACTION} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Packs, CrystalShopPack,
                         testing::Values(PackCase{"FiveHundredIsNotEnough", 0, 540, false},
                                         PackCase{"FifteenHundredIsEnough", 1, 1540, true},
                                         PackCase{"FiveThousandIsEnough", 2, 5040, true}),
                         [](const testing::TestParamInfo<PackCase>& info) { return std::string(info.param.name); });

TEST_F(CrystalShopOnAndroid, ACancelledPaymentChangesNothingAndTheShopStaysOpen) {
    storeReady();
    hold(40, 0);
    auto form = open(100);
    ASSERT_TRUE(form);
    press(*form, "buy1_btn");
    store->answerPurchase(false);
    EXPECT_EQ(GameStore::instance().getCrystals(), 40);
    EXPECT_FALSE(form->closing());
}

// The payment outlives the shop: its late outcome still credits, once, and the closed
// shop is neither reopened nor closed again.
TEST_F(CrystalShopOnAndroid, AnOutcomeAfterTheShopClosedStillCreditsOnce) {
    storeReady();
    hold(40, 0);
    std::weak_ptr<GameBuyCrystalsForm> weak = open(100);
    ASSERT_FALSE(weak.expired());
    press(*weak.lock(), "buy2_btn");
    press(*weak.lock(), "back_btn");
    test::pumpFrames(test::POPUP_CLOSE_RUN_FRAMES + 2);
    ASSERT_TRUE(weak.expired());

    store->answerPurchase(true);
    test::pumpFrames(2);
    EXPECT_EQ(GameStore::instance().getCrystals(), 1540);
    EXPECT_EQ(onDisk()[GameStore::SO_CRYSTAL], 1540);
    EXPECT_EQ(closes, std::vector<std::string>{""});
}

// A purchase paid in an earlier run and never consumed is credited once the store is
// ready, then consumed.
TEST_F(CrystalShopOnAndroid, AnUnconsumedPurchaseFoundAtStartIsCreditedOnce) {
    hold(40, 0);
    store->held = {test::ScriptedBillingStore::paid(ANDROID_PACKS[0], "GPA.earlier")};
    storeReady();
    EXPECT_EQ(GameStore::instance().getCrystals(), 540);
    EXPECT_TRUE(store->held.empty());
    EXPECT_EQ(onDisk()[game::CrystalPurchases::ORDERS_KEY], json::array({"GPA.earlier"}));
}

// The game dies after the credit was written and before the store consumed the purchase:
// at the restart the store still holds it, and the kept order keeps it from counting twice.
TEST_F(CrystalShopOnAndroid, AKillBetweenCreditAndConsumeCreditsExactlyOnceAfterTheRestart) {
    storeReady();
    hold(40, 0);
    auto form = open(10000);
    ASSERT_TRUE(form);
    const std::string storeName = ambrix::AmbrixGameFramework::instance().getAppProperty("id");
    const auto file = platform::LocalStore::dataFolder() / platform::LocalStore::fileNameFor(storeName);
    const auto atKill = std::filesystem::path(file.string() + ".at-kill");
    store->beforeConsume = [&](const json&) {
        std::filesystem::copy_file(file, atKill);
        return true;  // the process is gone: the purchase stays with the store
    };
    press(*form, "buy1_btn");
    store->answerPurchase(true);
    ASSERT_EQ(store->held.size(), 1u);
    form.reset();

    closes.clear();
    platform::Singletons::resetAll();
    std::filesystem::rename(atKill, file);
    store->beforeConsume = nullptr;
    startOnAndroid();
    EXPECT_EQ(GameStore::instance().getCrystals(), 540);
    storeReady();
    EXPECT_EQ(GameStore::instance().getCrystals(), 540);
    EXPECT_TRUE(store->held.empty());
}

// ---- Packs for money (web edition) --------------------------------------------------

// The game in a browser page whose social network script supports the connection: packs
// are paid through the page, which answers later through "_purchase". The browser edition
// acts on clicks on the native stage, which lies over the design picture at this size.
class CrystalShopOnTheWeb : public CrystalShop {
protected:
    void SetUp() override {
        test::playOn(test::Device::Web);
        page->answer("isSupport", true);
        page->answer("getMyInfo", json{{"id", "5"}, {"name", "Me"}});
        page->answer("getFriendsInfo", json::array());
        platform::Extensions::instance().add(platform::PageBridge::NAME, page);
        start();
    }

    static void click(const GameBuyCrystalsForm& form, const std::string& button) {
        auto found = form.getFormButtonByName(button);
        ASSERT_TRUE(found && found->stage()) << button;
        const auto bounds = found->getBounds(found->stage());
        auto& stage = platform::Runtime::instance().nativeStage();
        for (auto phase : {pyrel::TouchPhase::BEGAN, pyrel::TouchPhase::ENDED}) {
            stage.touch(1, phase, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
        }
    }
    void answer(const char* productId, const json& outcome) {
        ASSERT_TRUE(page->callFromPage("_purchase", json::array({productId, outcome.dump()})));
        test::pumpFrames(1);
    }

    std::shared_ptr<test::ScriptedPageBridge> page = std::make_shared<test::ScriptedPageBridge>();
};

// The page's completed outcome credits the pack asked for, once; an outcome for another
// pack, one that is not completed, or a second one adds nothing.
TEST_F(CrystalShopOnTheWeb, ThePagesCompletedOutcomeCreditsThePackAskedForOnce) {
    hold(40, 0);
    auto form = open(1000);
    ASSERT_TRUE(form);
    click(*form, "buy2_btn");
    ASSERT_EQ(page->askedCount("purchase"), 1u);
    EXPECT_EQ(page->asked.back().arguments.at(0), "1500crystals");
    const json completed{{"status", "completed"}};
    answer("5000crystals", completed);
    answer("1500crystals", json{{"status", "cancelled"}});
    EXPECT_EQ(GameStore::instance().getCrystals(), 40);

    click(*form, "buy2_btn");
    answer("1500crystals", completed);
    EXPECT_EQ(GameStore::instance().getCrystals(), 1540);
    answer("1500crystals", completed);
    EXPECT_EQ(GameStore::instance().getCrystals(), 1540);
}

}  // namespace

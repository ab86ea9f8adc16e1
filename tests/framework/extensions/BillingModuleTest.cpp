/*
 * Takes the billing module through initialising, paying, crediting and consuming, against a
 * scripted store that answers only when the test tells it to. The gap between a call and its
 * answer lets the tests look at the overlay and the handlers while the store is still working. The
 * creditor handed to init decides what follows a payment: its true lets the purchase be consumed,
 * its false leaves it with the store. The module lives in a singleton, and a purchase reaches the
 * store only after init has been answered with success.
 */
#include "framework/extensions/AmbrixBillingModule.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/BusySpinner.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/ScriptedBillingStore.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixBillingModule;
using ambrix::AmbrixBusySprite;
using test::ScriptedBillingStore;
using json = nlohmann::json;

namespace {

constexpr const char* GEMS = "com.example.gems";
constexpr const char* COINS = "com.example.coins";

// A started hub with a drawable busy overlay and the scripted store registered, which
// sells two products. The creditor is the test's own: it credits each order once and
// keeps what it credited.
class BillingTest : public testing::Test {
protected:
    void SetUp() override {
        test::startPortraitHub();
        test::registerBusySpinner();
        store = test::registerStandIn<ScriptedBillingStore>();
        // Filled before init is called, because the module has its products as soon as the store
        // reports ready.
        store->catalogue = {ScriptedBillingStore::product(GEMS, "0.99"), ScriptedBillingStore::product(COINS, "1.99")};
    }

    static AmbrixBillingModule& module() { return AmbrixBillingModule::instance(); }

    void init() {
        module().init("KEY", {"a1", "a2"}, {"i1", "i2"}, [this](bool ready) { inits.push_back(ready); },
                      [this](const json& purchase) {
                          // Read at the moment of crediting, so a test can still set it after
                          // init.
                          if (refuseCredits) return false;
                          // insert reports true only for a new order id. A repeated order
                          // therefore adds no second entry but still returns true, which counts as
                          // credited and lets it be consumed.
                          if (orders.insert(purchase["orderId"].get<std::string>()).second) credited.push_back(purchase);
                          return true;
                      });
    }
    // Two answers are needed, in this order: once ready, the module asks what the store still
    // holds, and that question stays open until answerPurchases.
    void initReady() {
        init();
        store->answerInit(1);
        store->answerPurchases();
    }
    void buy(const std::string& id) {
        module().purchase(ScriptedBillingStore::CONSUMABLE, id, [this](bool bought) { answers.push_back(bought); });
    }
    // Counts only direct children of the stage; each comparison adds 1 for a busy sprite and 0 for
    // anything else.
    static std::size_t overlays() {
        std::size_t count = 0;
        for (const auto& child : ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage().children()) {
            count += std::dynamic_pointer_cast<AmbrixBusySprite>(child) != nullptr;
        }
        return count;
    }

    std::shared_ptr<ScriptedBillingStore> store;
    std::vector<bool> inits;
    std::vector<bool> answers;
    std::vector<json> credited;
    std::set<std::string> orders;
    bool refuseCredits = false;
};

// ---- Initialisation ------------------------------------------------------------------

struct InitCase {
    const char* name;
    // Passed to answerInit, which only the cases that do not throw reach.
    int status;
    bool throws;
    bool ready;
};

class BillingInit : public BillingTest, public testing::WithParamInterface<InitCase> {};

// The store's answer comes through once, true only on success; a throw is logged and
// answered false; only a ready store lists products.
TEST_P(BillingInit, CallsBackOnceTrueOnlyWhenTheStoreIsReady) {
    const InitCase& c = GetParam();
    store->throwOnInit = c.throws;
    test::TraceCapture trace;
    init();
    if (!c.throws) {
        store->answerInit(c.status);
        store->answerInit(c.status);  // a store that answers twice is heard once
    }
    EXPECT_EQ(store->calls.front(), "init KEY a1,a2 i1,i2");
    // Compares the whole list, so a second call of the handler would fail the case even with the
    // same flag.
    EXPECT_EQ(inits, std::vector<bool>{c.ready});
    EXPECT_EQ(module().isInitialized(), c.ready);
    EXPECT_EQ(module().products().size(), c.ready ? 2u : 0u);
    EXPECT_EQ(trace.contains("Billing store unreachable"), c.throws);
}

INSTANTIATE_TEST_SUITE_P(Answers, BillingInit,
                         testing::Values(InitCase{"Ready", 1, false, true}, InitCase{"Refused", 0, false, false},
                                         InitCase{"Throws", 0, true, false}),
                         [](const testing::TestParamInfo<InitCase>& info) { return std::string(info.param.name); });

TEST_F(BillingTest, BeforeTheStoreIsReadyPurchasesFailAtOnceWithoutOverlayOrStore) {
    init();
    buy(GEMS);
    // Before the store is ready the handler gets a plain JSON false instead of a list, so the true
    // in answers means that this false arrived.
    module().getPurchases([this](const json& list) { answers.push_back(list == json(false)); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(overlays(), 0u);
    // Only the init call is on record: neither the purchase nor the listing was passed on.
    EXPECT_EQ(store->calls, std::vector<std::string>{"init KEY a1,a2 i1,i2"});
}

// The extension is removed before init. The init handler then stays silent, while a purchase still
// answers false, so its caller is not left waiting.
TEST_F(BillingTest, WithoutTheExtensionInitNeverAnswersAndPurchasesFail) {
    platform::Extensions::instance().remove(ScriptedBillingStore::NAME);
    init();
    buy(GEMS);
    EXPECT_FALSE(module().isSupport());
    EXPECT_TRUE(inits.empty());
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// ---- Purchases -----------------------------------------------------------------------

struct PurchaseCase {
    const char* name;
    bool throws;
    bool paid;
    bool refuseCredit;
    bool bought;    // the handler's flag
    bool consumed;  // the store no longer holds it
};

class BillingPurchase : public BillingTest, public testing::WithParamInterface<PurchaseCase> {};

// The overlay stands while the store works and goes with its answer or its throw; the
// handler hears exactly once; a paid purchase is consumed only once it is credited.
TEST_P(BillingPurchase, EndsOnceWithTheOverlayGoneAndConsumesOnlyWhatWasCredited) {
    const PurchaseCase& c = GetParam();
    initReady();
    store->throwOnPurchase = c.throws;
    refuseCredits = c.refuseCredit;
    buy(GEMS);
    // A throwing store ends the purchase inside buy, so there is no waiting state to look at and
    // no answer to give.
    if (!c.throws) {
        EXPECT_EQ(overlays(), 1u);
        EXPECT_TRUE(answers.empty());
        store->answerPurchase(c.paid);
    }
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(answers, std::vector<bool>{c.bought});
    EXPECT_EQ(credited.size(), c.bought ? 1u : 0u);
    // Also true for a cancelled or throwing purchase, where the store never came to hold anything.
    EXPECT_EQ(store->held.empty(), c.consumed);
    // The record follows the payment, not the credit: PaidButNotCredited answers false and stays
    // with the store, yet getPurchaseByID finds it.
    EXPECT_EQ(module().getPurchaseByID(GEMS).has_value(), c.paid && !c.throws);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, BillingPurchase,
    testing::Values(PurchaseCase{"Paid", false, true, false, true, true},
                    PurchaseCase{"Cancelled", false, false, false, false, true},
                    PurchaseCase{"Throws", true, false, false, false, true},
                    PurchaseCase{"PaidButNotCredited", false, true, true, false, false}),
    [](const testing::TestParamInfo<PurchaseCase>& info) { return std::string(info.param.name); });

TEST_F(BillingTest, PurchaseOfAProductTheStoreDoesNotSellFailsAtOnce) {
    initReady();
    for (const char* id : {"com.example.unknown", ""}) buy(id);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_EQ(overlays(), 0u);
    // The last call is still the listing made by initReady, so neither the unknown id nor the
    // empty one reached the store.
    EXPECT_EQ(store->calls.back(), "purchases");
}

TEST_F(BillingTest, PaymentAsksTheStoreWithTheKindAndThePayload) {
    initReady();
    // The handler is null because this payment is not answered; only the call to the store is
    // looked at.
    module().purchase(ScriptedBillingStore::PERMANENT, COINS, nullptr);
    EXPECT_EQ(store->calls.back(), "purchase 13 com.example.coins Payload CONSUMABLE");
    EXPECT_EQ(module().PERMANENT, ScriptedBillingStore::PERMANENT);
}

// The overlay is not counted per payment: the first answer removes it while the second payment is
// still open. The second answer is handled and credited all the same.
TEST_F(BillingTest, TwoPaymentsShareOneOverlayAndTheFirstAnswerTakesIt) {
    initReady();
    buy(GEMS);
    buy(COINS);
    EXPECT_EQ(overlays(), 1u);
    store->answerPurchase(true);
    EXPECT_EQ(overlays(), 0u);
    store->answerPurchase(true);
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    EXPECT_EQ(credited.size(), 2u);
}

TEST_F(BillingTest, ALaterPaymentOfTheSameProductReplacesItsRecord) {
    initReady();
    buy(GEMS);
    store->answerPurchase(true);
    buy(GEMS);
    store->answerPurchase(true);
    EXPECT_EQ(module().getPurchaseByID(GEMS).value()["orderId"], credited.back()["orderId"]);
    // Shows that the two orders differ; with equal ids the check above could not tell the newer
    // record from the older.
    EXPECT_NE(credited.front()["orderId"], credited.back()["orderId"]);
}

TEST_F(BillingTest, TheFirstOfTwoProductsWithOneIdIsFound) {
    // Added before the store reports ready, so the module sees GEMS at 0.99 and again at 9.99 and
    // returns the earlier entry.
    store->catalogue.push_back(ScriptedBillingStore::product(GEMS, "9.99"));
    initReady();
    EXPECT_EQ(module().getProductByID(GEMS).value()["price"], "0.99");
}

// ---- Purchases the store still holds --------------------------------------------------

// A purchase paid in an earlier run and never consumed is credited when the store is
// ready, then consumed; asking again finds nothing more to credit.
TEST_F(BillingTest, AnUnconsumedPurchaseFoundAtInitIsCreditedOnceAndConsumed) {
    // Placed in the store before init, as if left over from an earlier run, so no purchase call
    // takes place in this test.
    store->held = {ScriptedBillingStore::paid(GEMS, "GPA.earlier")};
    init();
    store->answerInit(1);
    EXPECT_TRUE(credited.empty());  // only once the store has listed what it holds
    store->answerPurchases();
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0]["orderId"], "GPA.earlier");
    EXPECT_TRUE(store->held.empty());
    // The module asks the store again and the handler gets an empty list, since the leftover
    // purchase has been consumed.
    module().getPurchases([this](const json& list) { answers.push_back(list.empty()); });
    store->answerPurchases();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(credited.size(), 1u);
}

TEST_F(BillingTest, AStoreThatAnswersAfterTheModuleIsGoneReachesNothing) {
    initReady();
    buy(GEMS);
    auto survivor = store;  // the store outlives the game's modules
    platform::Singletons::resetAll();
    // The payment is still open when the module goes. Its late answer must reach neither the
    // purchase handler nor the creditor, and both lists were empty up to here.
    survivor->answerPurchase(true);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(credited.empty());
}

}  // namespace

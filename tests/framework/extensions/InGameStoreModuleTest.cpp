/*
 * Runs purchases and restores against a scripted product store whose answers the tests send by
 * hand. A request first asks for product details; a good answer leads to the purchase or restore
 * call, and the transactions that come back are kept in the hub's local store, finished with the
 * product store and closed with one event. A busy overlay is on the stage while a request is open,
 * so the tests count overlays as well as events. Flags, removals and previously kept ids are set
 * before the first module() call, since that call makes the module.
 */
#include "framework/extensions/AmbrixVextoInGameStoreModule.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/framework/extensions/ScriptedExtensions.hpp"
#include "tests/support/BusySpinner.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/ScriptedProductStore.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixBusySprite;
using ambrix::AmbrixVextoInGameStoreModule;
using Store = test::ScriptedProductStore;
using json = nlohmann::json;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;
using Lines = std::vector<std::string>;

namespace {

// A started hub with a drawable busy overlay, analytics recorded, the console log on and
// the scripted product store registered; the module is made by the test.
class InGameStoreTest : public testing::Test {
protected:
    void SetUp() override {
        test::startPortraitHub();
        test::registerBusySpinner();
        test::enableSystemLog();
        // The refusal and details tests look for lines that begin with "console ".
        ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::CONSOLE);
        test::recordAnalytics(&analytics);
        extension = test::registerStandIn<test::ScriptedInGameStore>();
        store = extension->store;
    }

    // Made on first use, recording its events.
    AmbrixVextoInGameStoreModule& module() {
        auto& made = AmbrixVextoInGameStoreModule::instance();
        // An empty token list means that nothing is subscribed yet. Later calls return the same
        // instance without subscribing again, so each event is recorded once however often a test
        // calls module().
        if (_tokens.empty()) {
            for (const char* name : {Events::INGAMESTORE_PURCHASE_SUCCEEDED, Events::INGAMESTORE_PURCHASE_CANCELLED,
                                     Events::INGAMESTORE_PURCHASE_FAILED, Events::INGAMESTORE_TRANSACTION_RESTORE_FAILED}) {
                _tokens.push_back(made.addEventListener(name, [this](const platform::Event& e) {
                    events.push_back(e.type);
                    // Sampled inside the handler because the order matters: a count taken after
                    // the request returns could not tell whether the overlay went before or after
                    // the event was dispatched.
                    overlaysAtEvent.push_back(overlays());
                }));
            }
        }
        return made;
    }
    // Looks at the direct children of the stage; each cast that succeeds adds 1 and each that
    // fails adds 0.
    static std::size_t overlays() {
        std::size_t count = 0;
        for (const auto& child : ambrix::AmbrixGameFrameworkAddons::instance().pyrel()->stage().children()) {
            count += std::dynamic_pointer_cast<AmbrixBusySprite>(child) != nullptr;
        }
        return count;
    }
    // A missing entry becomes JSON null, so is_null() in the tests means that nothing was ever
    // written. An entry that exists is an object with one key per product id, each holding true.
    static json kept() {
        return ambrix::AmbrixGameFrameworkAddons::instance().getLocalStore(AmbrixVextoInGameStoreModule::NAME).value_or(json());
    }
    // Sends a successful details answer with a single product. The nested braces build an array
    // holding one object, [{"identifier": id}].
    void detailsOf(const std::string& id) {
        store->answer(Store::PRODUCT_DETAILS_SUCCEEDED, Store::PRODUCTS, json::array({{{"identifier", id}}}));
    }

    std::shared_ptr<test::ScriptedInGameStore> extension;
    std::shared_ptr<Store> store;
    Lines events;
    std::vector<std::size_t> overlaysAtEvent;
    Lines analytics;

private:
    std::vector<platform::Subscription> _tokens;
};

// ---- Stores that cannot sell -----------------------------------------------------------

struct RefusalCase {
    const char* name;
    // Each case below switches off exactly one of the three flags, so the expected line can be put
    // down to that one condition.
    bool registered;
    bool supported;
    bool allowed;
    const char* line;
};

class InGameStoreRefusal : public InGameStoreTest, public testing::WithParamInterface<RefusalCase> {};

// The overlay comes and goes within the call, the one event is a failed purchase, and
// neither the store nor the product's analytics event is reached.
TEST_P(InGameStoreRefusal, EveryRequestEndsAtOnceAsOneFailedPurchase) {
    const RefusalCase& c = GetParam();
    if (!c.registered) platform::Extensions::instance().remove(test::ScriptedInGameStore::NAME);
    extension->supported = c.supported;
    store->purchasesAllowed = c.allowed;
    test::TraceCapture trace;
    module().purchaseProduct("com.example.gems", 2);
    module().restoreTransactions({"com.example.gems"});
    EXPECT_EQ(events, (Lines{Events::INGAMESTORE_PURCHASE_FAILED, Events::INGAMESTORE_PURCHASE_FAILED}));
    // Both entries are 0: the overlay was already gone when each failure was heard, so a listener
    // can open its own screen at once.
    EXPECT_EQ(overlaysAtEvent, (std::vector<std::size_t>{0, 0}));
    EXPECT_EQ(analytics, (Lines{"gamestore_purchase_failed", "gamestore_purchase_failed"}));
    EXPECT_TRUE(store->calls.empty());
    // One line for each of the two requests, purchase and restore alike.
    EXPECT_EQ(trace.count(std::string("console ") + c.line), 2u);
    // The missing and the unsupported store share the same console line. This error, which names
    // the extension, tells them apart: it is expected exactly when nothing is registered.
    EXPECT_EQ(trace.contains("system " + std::string(AmbrixVextoInGameStoreModule::INI_ERROR) + " " +
                             ambrix::missingExtensionError(test::ScriptedInGameStore::NAME)),
              !c.registered);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, InGameStoreRefusal,
    testing::Values(RefusalCase{"Missing", false, true, true, AmbrixVextoInGameStoreModule::NOT_SUPPORTED},
                    RefusalCase{"Unsupported", true, false, true, AmbrixVextoInGameStoreModule::NOT_SUPPORTED},
                    RefusalCase{"PurchasesDisallowed", true, true, false, AmbrixVextoInGameStoreModule::NOT_AVAILABLE}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// ---- Purchases -----------------------------------------------------------------------

// Details, then the transaction; the id is kept and written before the transaction is
// finished, so a kill in between leaves it with the store.
TEST_F(InGameStoreTest, APurchaseIsWrittenBeforeItsTransactionIsFinished) {
    json keptAtFinish;
    // Takes a copy of the local store at the very moment the transaction is finished. Comparing
    // afterwards would pass in either order and so prove nothing about which step came first.
    store->onFinish = [&keptAtFinish](const std::string&) { keptAtFinish = kept(); };
    module().purchaseProduct("com.example.gems", 3);
    EXPECT_EQ(store->calls, Lines{"details com.example.gems"});
    // The overlay stays up between the request and the transactions answer, across the details
    // answer too.
    EXPECT_EQ(overlays(), 1u);
    detailsOf("com.example.gems");
    EXPECT_EQ(store->calls.back(), "purchase com.example.gems 3");
    store->answerTransactions(Store::PURCHASE_SUCCEEDED, json::array({Store::transaction("t1", "com.example.gems")}));
    EXPECT_EQ(store->calls.back(), "finish t1");
    EXPECT_EQ(keptAtFinish, (json{{"com.example.gems", true}}));
    EXPECT_EQ(events, Lines{Events::INGAMESTORE_PURCHASE_SUCCEEDED});
    EXPECT_EQ(overlays(), 0u);
    EXPECT_EQ(analytics, (Lines{"gamestore_purchase_product_com.example.gems", "gamestore_purchase_success"}));
}

TEST_F(InGameStoreTest, ACancelledPurchaseIsFinishedAndNothingKept) {
    module().purchaseProduct("com.example.gems");
    detailsOf("com.example.gems");
    store->answerTransactions(Store::PURCHASE_CANCELLED, json::array({Store::transaction("t9", "com.example.gems")}));
    // A cancelled transaction is finished like a bought one; the difference is that its product id
    // is not written.
    EXPECT_EQ(store->calls.back(), "finish t9");
    EXPECT_TRUE(kept().is_null());
    EXPECT_EQ(events, Lines{Events::INGAMESTORE_PURCHASE_CANCELLED});
    EXPECT_EQ(overlays(), 0u);
}

// A transaction that cannot be read is neither kept nor finished: the store reports it
// again, and the request ends as failed.
TEST_F(InGameStoreTest, ASuccessThatCannotBeReadKeepsAndFinishesNothing) {
    module().purchaseProduct("com.example.gems");
    detailsOf("com.example.gems");
    test::TraceCapture trace;
    // The first entry is well formed and the second has no transaction identifier. One unreadable
    // entry holds back the whole batch: t1 is not finished either, as the last store call is still
    // the purchase. That call also shows that the quantity is 1 when none is given.
    store->answerTransactions(Store::PURCHASE_SUCCEEDED, json::array({Store::transaction("t1", "com.example.gems"),
                                                                       {{"productIdentifier", "com.example.coins"}}}));
    EXPECT_EQ(store->calls.back(), "purchase com.example.gems 1");
    EXPECT_TRUE(kept().is_null());
    EXPECT_EQ(events, Lines{Events::INGAMESTORE_PURCHASE_FAILED});
    EXPECT_EQ(trace.lines().size(), 3u);  // the handler, the first transaction, the error
}

TEST_F(InGameStoreTest, RejectedDetailsEndAPurchaseAsFailedAndARestoreAsRestoreFailed) {
    test::TraceCapture trace;
    module().purchaseProduct("com.example.nope");
    store->answer(Store::PRODUCT_DETAILS_FAILED, Store::INVALID_IDENTIFIERS, json::array({"com.example.nope"}));
    module().restoreTransactions({"com.example.nope"});
    // The same failure answer as for the purchase; the request that is waiting for it decides
    // which of the two events is dispatched.
    store->answer(Store::PRODUCT_DETAILS_FAILED, Store::INVALID_IDENTIFIERS, json::array({"com.example.nope"}));
    EXPECT_EQ(events, (Lines{Events::INGAMESTORE_PURCHASE_FAILED, Events::INGAMESTORE_TRANSACTION_RESTORE_FAILED}));
    EXPECT_TRUE(trace.contains("console \t::productDetailsFailed com.example.nope"));
    EXPECT_EQ(overlays(), 0u);
}

// The store's details answers name no request: a second request waits until the first
// has its answer, and each gets its own.
TEST_F(InGameStoreTest, TwoRequestsAtOnceAreServedOneAfterTheOther) {
    module().purchaseProduct("com.example.gems");
    module().purchaseProduct("com.example.coins");
    EXPECT_EQ(store->calls, Lines{"details com.example.gems"});
    // The details answer is enough to let the next request through. The first purchase still has
    // its transaction open when the details of the second are asked for.
    detailsOf("com.example.gems");
    EXPECT_EQ(store->calls, (Lines{"details com.example.gems", "purchase com.example.gems 1", "details com.example.coins"}));
    detailsOf("com.example.coins");
    EXPECT_EQ(store->calls.back(), "purchase com.example.coins 1");
    // The four calls are details and purchase for gems, then details and purchase for coins; a
    // fifth would mean that the stray answer had been taken for a request's own.
    detailsOf("com.example.other");  // an answer nobody asked for changes nothing
    EXPECT_EQ(store->calls.size(), 4u);
}

// ---- Restore -------------------------------------------------------------------------

TEST_F(InGameStoreTest, ARestoreOfTwoTransactionsKeepsAndFinishesBothWithOneSuccess) {
    module().restoreTransactions({"com.example.gems", "com.example.coins"});
    EXPECT_EQ(analytics, Lines{"gamestore_restoreTransactions_com.example.gems,com.example.coins"});
    EXPECT_EQ(store->calls, Lines{"details com.example.gems,com.example.coins"});
    // The product list is empty and the restore goes ahead all the same: a successful details
    // answer is what counts here, not its content.
    store->answer(Store::PRODUCT_DETAILS_SUCCEEDED, Store::PRODUCTS, json::array());
    EXPECT_EQ(store->calls.back(), "restore");
    store->answerTransactions(Store::RESTORE_SUCCEEDED, json::array({Store::transaction("t1", "com.example.gems"),
                                                                     Store::transaction("t2", "com.example.coins")}));
    EXPECT_EQ(kept(), (json{{"com.example.coins", true}, {"com.example.gems", true}}));
    // Takes the last two calls, which is in range because the details and restore calls are
    // already in the list. The finishes follow the order of the transactions.
    EXPECT_EQ(Lines(store->calls.end() - 2, store->calls.end()), (Lines{"finish t1", "finish t2"}));
    EXPECT_EQ(events, Lines{Events::INGAMESTORE_PURCHASE_SUCCEEDED});
    // The closing answer of a restore adds no second success: the event count stays at 1.
    store->answerTransactions(Store::RESTORE_COMPLETE, json::array());
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(InGameStoreTest, TheKeptIdsAreReadBackAtTheNextStart) {
    // Written before module() is first called, so the new module finds it. The purchase then has
    // to add its id to the old one; a module that started empty would overwrite the entry and lose
    // com.example.old.
    ambrix::AmbrixGameFrameworkAddons::instance().setLocalStore(AmbrixVextoInGameStoreModule::NAME,
                                                                json{{"com.example.old", true}});
    module().purchaseProduct("com.example.gems");
    detailsOf("com.example.gems");
    store->answerTransactions(Store::PURCHASE_SUCCEEDED, json::array({Store::transaction("t1", "com.example.gems")}));
    EXPECT_EQ(kept(), (json{{"com.example.gems", true}, {"com.example.old", true}}));
}

}  // namespace

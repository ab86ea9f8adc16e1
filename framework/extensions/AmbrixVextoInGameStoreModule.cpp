/*
 * Sells and restores products by sending each request through a check, a queue for product details
 * and then a transaction call on the native store. The store's answers come back as events:
 * details go to the request at the front of the queue, transactions to one handler driven by a
 * table of rows. Failures found on this side take the same handler with an empty transaction list,
 * so they are tracked, remove the busy overlay and reach listeners just as the store's own do.
 * init() has to have made the store and its listeners before a request can be answered.
 */
#include "framework/extensions/AmbrixVextoInGameStoreModule.hpp"

#include <exception>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/InGameStoreExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/core/JsonText.hpp"

namespace ambrix {

namespace Events = AmbrixGameFrameworkAddonsEvents;
using Store = InGameProductStore;

// What a transaction event does to each of its transactions.
enum class TransactionWalk {
    RecordAndFinish,  // a purchase or a restore: keep the product id, write, then finish
    Finish,           // a cancel or a failure: only finish
    LogFinished,      // the store's confirmation of a finish
    None,
};

// One transaction event of the store and how the module answers it.
struct StoreTransactionRow {
    const char* storeEvent;
    const char* handlerLine;
    const char* analytics;  // none for a finish confirmation
    // False only for the finish confirmation, which answers no request the user is waiting on.
    bool disposesBusy;
    TransactionWalk walk;
    // Null where the walk logs no line for each transaction.
    const char* transactionLine;
    // Read only when the walk throws, so rows that walk nothing leave it null.
    const char* errorLine;
    const char* moduleEvent;  // none when the request goes on
};

namespace {

using Walk = TransactionWalk;
// The listeners keep references to these rows, so the table must last as long as the program. A
// successful restore sends the same module event as a purchase, while the end of a restore sends
// none.
constexpr StoreTransactionRow ROWS[] = {
    {Store::PURCHASE_SUCCEEDED, "InGamesStore::onPurchaseSuccess", "gamestore_purchase_success", true,
     Walk::RecordAndFinish, "\t\t::onPurchaseSuccess", "\t\t::onPurchaseSuccess - Error",
     Events::INGAMESTORE_PURCHASE_SUCCEEDED},
    {Store::PURCHASE_CANCELLED, "InGamesStore::onPurchaseUserCancelled", "gamestore_purchase_canceled", true,
     Walk::Finish, nullptr, "\t\tonPurchaseUserCancelled - Error", Events::INGAMESTORE_PURCHASE_CANCELLED},
    {Store::PURCHASE_FAILED, "InGamesStore::onPurchaseFailed", "gamestore_purchase_failed", true, Walk::Finish,
     nullptr, "onPurchaseFailed - Error", Events::INGAMESTORE_PURCHASE_FAILED},
    {Store::RESTORE_SUCCEEDED, "InGamesStore::onTransactionsRestored", "gamestore_purchases_restored", true,
     Walk::RecordAndFinish, "\t\t::onTransactionsRestored", "\t\t::onTransactionsRestored - Error",
     Events::INGAMESTORE_PURCHASE_SUCCEEDED},
    {Store::RESTORE_FAILED, "InGamesStore::onTransactionRestoreFailed", "gamestore_purchases_restore_failed", true,
     Walk::None, nullptr, nullptr, Events::INGAMESTORE_TRANSACTION_RESTORE_FAILED},
    {Store::RESTORE_COMPLETE, "InGamesStore::onTransactionRestoreComplete", "gamestore_purchases_restore_complete",
     true, Walk::None, nullptr, nullptr, nullptr},
    {Store::FINISH_SUCCEEDED, "InGamesStore::finishTransactionSucceeded", nullptr, false, Walk::LogFinished,
     "\t::finishTransactionSucceeded", "\t\t::finishTransactionSucceeded - Error", nullptr},
};
// Both names pick their row by position, so a row added or moved above them must change the index
// too.
constexpr const StoreTransactionRow& PURCHASE_FAILED_ROW = ROWS[2];
constexpr const StoreTransactionRow& RESTORE_FAILED_ROW = ROWS[4];

template <class... Args>
void logConsole(const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::CONSOLE, args...);
}

// The event's JSON list under `key`; an empty list when it carries none.
nlohmann::json listOf(const platform::Event& event, const char* key) {
    // A missing key and a value that is no array both become an empty array, which lets the
    // handlers loop without a check.
    const auto* list = event.record().find<nlohmann::json>(key);
    return list != nullptr && list->is_array() ? *list : nlohmann::json::array();
}

// Throws when the transaction carries no id.
std::string identifierOf(const nlohmann::json& transaction) { return transaction.at("identifier").get<std::string>(); }

std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    // The comma goes in only once there is text before it: "a" and "b" give "a,b", and an empty
    // list gives an empty string.
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

AmbrixVextoInGameStoreModule::AmbrixVextoInGameStoreModule(Token) {
    // Anything but a map of flags reads as nothing bought.
    auto stored = AmbrixGameFrameworkAddons::instance().getLocalStore(NAME, platform::LocalStore::Kind::Object);
    if (stored) {
        for (const auto& [id, bought] : stored->items()) {
            // Checked entry by entry, since get<bool>() throws on another type; one odd entry is
            // skipped and the others are kept.
            if (bought.is_boolean()) _arrNotCounterPurchases[id] = bought.get<bool>();
        }
    }
}

AmbrixVextoInGameStoreModule::~AmbrixVextoInGameStoreModule() { disposeBusy(); }

// May be run again: steps already done are skipped, so a store that could not sell at the first
// call can still be listened to after a later one.
void AmbrixVextoInGameStoreModule::init() {
    if (!_extension) _extension = platform::Extensions::instance().find<InGameStoreExtension>(InGameStoreExtension::NAME);
    if (!_extension) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, INI_ERROR,
                                          missingExtensionError(InGameStoreExtension::NAME));
        return;
    }
    if (supported() && !store) {
        try {
            // If this throws, store stays null, available() is false and requests end in begin().
            store = _extension->createStore();
        } catch (const std::exception& error) {
            AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, INI_ERROR, error.what());
        }
    }
    if (store && supported() && available()) listen();
}

bool AmbrixVextoInGameStoreModule::supported() const {
    try {
        // A platform check that throws counts as not supported, so callers need no handler of
        // their own.
        return _extension && _extension->isSupported();
    } catch (const std::exception&) {
        return false;
    }
}

bool AmbrixVextoInGameStoreModule::available() const { return store && store->available(); }

// Every listener dies with its token in _subscriptions, so `this` never outlives them.
void AmbrixVextoInGameStoreModule::listen() {
    // A second set of listeners would handle and finish each transaction twice.
    if (!_subscriptions.empty()) return;
    _subscriptions.push_back(store->addEventListener(Store::PRODUCT_DETAILS_SUCCEEDED, [this](const platform::Event& e) {
        handleDetails(true, listOf(e, Store::PRODUCTS));
    }));
    _subscriptions.push_back(store->addEventListener(Store::PRODUCT_DETAILS_FAILED, [this](const platform::Event& e) {
        handleDetails(false, listOf(e, Store::INVALID_IDENTIFIERS));
    }));
    for (const StoreTransactionRow& row : ROWS) {
        // row is captured by reference, which holds because it names an element of the static
        // table and not a loop copy.
        _subscriptions.push_back(store->addEventListener(row.storeEvent, [this, &row](const platform::Event& e) {
            handleTransactions(row, listOf(e, Store::TRANSACTIONS));
        }));
    }
}

void AmbrixVextoInGameStoreModule::purchaseProduct(const std::string& _id, std::uint32_t _amount) {
    logConsole("InGamesStore::purchaseProduct", _id, _amount);
    // On false the failure has already been reported, so there is nothing left to do here.
    if (!begin()) return;
    AmbrixGameFrameworkAddons::instance().trackEvent("gamestore_purchase_product_" + _id);
    // The answer may come long after this call has returned, so the amount is captured by value.
    askDetails({{_id},
                [this, _amount](const nlohmann::json& products) {
                    logConsole("InGamesStore::productDetailsSucceeded", platform::jsonText(products));
                    // front() must not be called on an empty array; the null value used instead
                    // fails the object test below.
                    const auto first = products.empty() ? nlohmann::json() : products.front();
                    if (!first.is_object() || !first.contains("identifier") || !first["identifier"].is_string()) {
                        failPurchase();  // a success that names no product sells nothing
                        return;
                    }
                    const std::string identifier = first["identifier"].get<std::string>();
                    logConsole("\t\t::productDetailsSucceeded", identifier);
                    try {
                        // Success is not reported here: the outcome arrives later as a transaction
                        // event, and the overlay stays up until then.
                        store->makePurchaseTransaction(identifier, _amount);
                    } catch (const std::exception& error) {
                        logConsole("InGamesStore::purchaseProduct", error.what());
                        failPurchase();
                    }
                },
                [this](const nlohmann::json& invalidIds) {
                    logConsole("InGamesStore::productDetailsFailed", platform::jsonText(invalidIds));
                    for (const auto& id : invalidIds) {
                        logConsole("\t::productDetailsFailed", platform::plainText(id));
                    }
                    // Sent once for the whole answer, however many ids were refused.
                    failPurchase();
                }});
}

void AmbrixVextoInGameStoreModule::restoreTransactions(const std::vector<std::string>& _arr) {
    logConsole("InGamesStore::restoreTransactions");
    if (!begin()) return;
    AmbrixGameFrameworkAddons::instance().trackEvent("gamestore_restoreTransactions_" + joined(_arr));
    askDetails({_arr,
                [this](const nlohmann::json& products) {
                    logConsole("InGamesStore::productDetailsSucceeded", platform::jsonText(products));
                    try {
                        // The products are only logged: unlike a purchase, a restore goes on even
                        // when the list is empty.
                        store->restoreTransactions();
                    } catch (const std::exception& error) {
                        logConsole("InGamesStore::restoreTransactions", error.what());
                        // A call that throws would bring no event from the store, so the restore
                        // is ended here as the store would end it.
                        handleTransactions(RESTORE_FAILED_ROW, nlohmann::json::array());
                    }
                },
                [this](const nlohmann::json& invalidIds) {
                    logConsole("InGamesStore::productDetailsFailed", platform::jsonText(invalidIds));
                    handleTransactions(RESTORE_FAILED_ROW, nlohmann::json::array());
                }});
}

bool AmbrixVextoInGameStoreModule::begin() {
    // Shown before the checks; a refusal takes it down again through failPurchase().
    showBusy();
    if (!supported()) {
        logConsole(NOT_SUPPORTED);
    } else if (!available()) {
        logConsole(NOT_AVAILABLE);
    } else {
        return true;
    }
    // Used for a refused restore as well, so its listeners hear a failed purchase and not a failed
    // restore.
    failPurchase();
    return false;
}

void AmbrixVextoInGameStoreModule::askDetails(DetailsRequest request) {
    _details.push_back(std::move(request));
    sendNextDetails();
}

// The store's answer names no request: only the front one is out with it.
void AmbrixVextoInGameStoreModule::sendNextDetails() {
    // Called after each new request and after each answer; it returns while a request is out, so
    // the queue moves one step at a time.
    if (_detailsOut || _details.empty()) return;
    // Set before the call, because handleDetails() ignores an answer that arrives while the flag
    // is false, even one given during the call itself.
    _detailsOut = true;
    try {
        store->requestProductDetails(_details.front().ids);
    } catch (const std::exception& error) {
        logConsole("InGamesStore::productDetailsFailed", error.what());
        // Treated as a failed answer, which removes the request and lets the next one go;
        // otherwise the queue would stand still.
        handleDetails(false, nlohmann::json::array());
    }
}

void AmbrixVextoInGameStoreModule::handleDetails(bool succeeded, const nlohmann::json& answer) {
    if (!_detailsOut) return;  // no request of ours is out
    _detailsOut = false;
    // Taken off the queue before its handler runs, since the handler may lead to a new request.
    // With A and B queued, a listener that asks for C when A fails puts C behind B and B is sent
    // at once; the call at the end then finds a request out and returns.
    DetailsRequest answered = std::move(_details.front());
    _details.pop_front();
    if (succeeded) answered.succeeded(answer);
    else answered.failed(answer);
    sendNextDetails();
}

void AmbrixVextoInGameStoreModule::handleTransactions(const StoreTransactionRow& row,
                                                      const nlohmann::json& transactions) {
    logConsole(row.handlerLine);
    if (row.analytics != nullptr) AmbrixGameFrameworkAddons::instance().trackEvent(row.analytics);
    // Taken down before the module event goes out, so a listener that starts a new request gets a
    // fresh overlay.
    if (row.disposesBusy) disposeBusy();
    bool failed = false;
    try {
        std::size_t number = 0;
        switch (row.walk) {
            case Walk::RecordAndFinish:
            {
                std::vector<std::string> productIds;
                // The first pass reads both ids of each transaction before anything is changed. If
                // the second of two lacks its product id, this throws with nothing recorded and
                // neither finished, and the event becomes a failed purchase.
                for (const auto& transaction : transactions) {
                    productIds.push_back(transaction.at("productIdentifier").get<std::string>());
                    logConsole(row.transactionLine, ++number, identifierOf(transaction), productIds.back());
                }
                // A product that appears twice in the list, or was bought before, still has one
                // entry.
                for (const auto& productId : productIds) _arrNotCounterPurchases[productId] = true;
                // Kept before finished: a finished transaction is never reported again.
                writeMap();
                // A throw here leaves the remaining transactions unfinished, while their product
                // ids are already written.
                for (const auto& transaction : transactions) store->finishTransaction(identifierOf(transaction));
                break;
            }
            case Walk::Finish:
                // Nothing is recorded, as nothing was bought, but the transactions still have to
                // be finished with the store.
                for (const auto& transaction : transactions) store->finishTransaction(identifierOf(transaction));
                break;
            case Walk::LogFinished:
                for (const auto& transaction : transactions) {
                    logConsole(row.transactionLine, ++number, identifierOf(transaction));
                }
                break;
            case Walk::None: break;
        }
    } catch (const std::exception& error) {
        // Caught here so that the module event below is still sent.
        logConsole(row.errorLine, error.what());
        failed = true;
    }
    // Only a purchase or restore turns into a failure when its walk throws; a cancel whose finish
    // throws is still reported as a cancel.
    const char* event = failed && row.walk == Walk::RecordAndFinish ? Events::INGAMESTORE_PURCHASE_FAILED : row.moduleEvent;
    if (event != nullptr) dispatchEventWith(event);
}

// Passes no transactions, so the walk finishes nothing and only the log, the analytics, the
// overlay and the event remain.
void AmbrixVextoInGameStoreModule::failPurchase() { handleTransactions(PURCHASE_FAILED_ROW, nlohmann::json::array()); }

void AmbrixVextoInGameStoreModule::writeMap() {
    // Writes the whole map each time, under the name the constructor reads it back from.
    AmbrixGameFrameworkAddons::instance().setLocalStore(NAME, nlohmann::json(_arrNotCounterPurchases));
}

void AmbrixVextoInGameStoreModule::showBusy() {
    // A request made while the overlay is up reuses it, so there is one at most.
    if (!_sprBusySprite) _sprBusySprite = AmbrixBusySprite::create();
}

void AmbrixVextoInGameStoreModule::disposeBusy() {
    // The member is emptied before dispose() runs, so a repeated call finds nothing and the
    // overlay is disposed once.
    if (auto overlay = std::exchange(_sprBusySprite, nullptr)) overlay->dispose();
}

}  // namespace ambrix

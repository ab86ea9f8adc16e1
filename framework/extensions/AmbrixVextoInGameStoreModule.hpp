#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class AmbrixBusySprite;
class InGameProductStore;
class InGameStoreExtension;
struct StoreTransactionRow;

// App Store purchases through the product-store extension: a purchase asks for the
// product's details, then for a purchase transaction; a restore asks for the details of
// its ids, then for the earlier transactions. Every outcome is an event on the module
// ("ingamestore_product_..."). The ids bought or restored on this device are kept in the
// hub store under "store".
//
// Invariants: a transaction is recorded and the map written before it is finished, so a
// kill in between leaves it with the store to report again; one product-details request
// is out at a time (the store's answers name no request), the others wait their turn in
// order. Without the extension, or where purchases are not allowed, every request ends at
// once as a failed purchase.
class AmbrixVextoInGameStoreModule : public platform::EventDispatcher,
                                     public platform::Singleton<AmbrixVextoInGameStoreModule> {
public:
    static constexpr const char* NAME = "store";
    static constexpr const char* INI_ERROR = "InGamesStore::Error INI InGamesStore System. Exctension should be in PACKAGE";
    static constexpr const char* NOT_SUPPORTED = "InGamesStore::Current platform dosn't support iOS Purchases.";
    static constexpr const char* NOT_AVAILABLE =
        "InGamesStore::Current platform supports iOS Purchases, but parental controls or other settings dosn't prevent "
        "purchases.";

    explicit AmbrixVextoInGameStoreModule(Token);
    ~AmbrixVextoInGameStoreModule() override;
    void onCreated() { init(); }

    // Finds the extension, makes the store once, and listens to its transactions when
    // purchases can be made.
    void init();
    void purchaseProduct(const std::string& _id, std::uint32_t _amount = 1);
    void restoreTransactions(const std::vector<std::string>& _arr);

private:
    struct DetailsRequest {
        std::vector<std::string> ids;
        std::function<void(const nlohmann::json& products)> succeeded;
        std::function<void(const nlohmann::json& invalidIds)> failed;
    };

    bool supported() const;
    bool available() const;
    // Shows the overlay, logs why a store that cannot sell refuses, and ends the request
    // as a failed purchase then; true when the request may go on.
    bool begin();
    void askDetails(DetailsRequest request);
    void sendNextDetails();
    void handleDetails(bool succeeded, const nlohmann::json& answer);
    // The details answers and the transaction events, once.
    void listen();
    void handleTransactions(const StoreTransactionRow& row, const nlohmann::json& transactions);
    void failPurchase();
    void writeMap();
    void showBusy();
    void disposeBusy();

    std::shared_ptr<InGameStoreExtension> _extension;
    std::shared_ptr<InGameProductStore> store;
    std::map<std::string, bool> _arrNotCounterPurchases;
    std::deque<DetailsRequest> _details;
    bool _detailsOut = false;  // the front request is out with the store
    std::shared_ptr<AmbrixBusySprite> _sprBusySprite;
    std::vector<platform::Subscription> _subscriptions;
};

}  // namespace ambrix

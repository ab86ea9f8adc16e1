#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class AmbrixBusySprite;
class BillingExtension;

// In-app purchases on Google Play and the App Store through the billing extension. Made
// with the purchase records the hub store keeps under "billing_store" and the extension's
// purchase-kind codes; without the extension it is unsupported: `init` never calls back,
// products are empty and purchases report false at once.
//
// A paid purchase is never lost: the module hands every one to the creditor given to
// `init` and consumes it only once the creditor has kept it (true), so a purchase the
// game was killed over is still with the store at the next start, where `init` finds it
// and hands it over again; the creditor credits each order once. Every handler is
// called exactly once per request, a purchase's overlay goes with its answer or with a
// call that throws, and no extension answer reaches a destroyed module.
class AmbrixBillingModule : public platform::EventDispatcher, public platform::Singleton<AmbrixBillingModule> {
public:
    static constexpr const char* NAME = "billing_store";
    static constexpr const char* PAYLOAD = "Payload CONSUMABLE";

    using Handler = std::function<void(bool)>;
    // The list of purchase records, or false when the module is not initialised.
    using PurchasesHandler = std::function<void(const nlohmann::json&)>;
    // Credits a paid purchase to the player and keeps it; true once it is kept (now or by
    // an earlier call for the same order), so the store may forget it.
    using Creditor = std::function<bool(const nlohmann::json& purchase)>;

    explicit AmbrixBillingModule(Token);
    ~AmbrixBillingModule() override;

    bool isSupport() const { return _extension != nullptr; }
    bool isInitialized() const { return _initilized; }
    // The handler gets true when the store is ready for purchases. Once ready, every paid
    // purchase the store still holds goes to `credit`.
    void init(const std::string& _android_key, const std::vector<std::string>& _android_products,
              const std::vector<std::string>& _ios_products, Handler _handler, Creditor credit = nullptr);
    // Empty until the store is ready.
    std::vector<nlohmann::json> products() const;
    std::optional<nlohmann::json> getProductByID(const std::string& _id) const;
    // The handler gets true when the product was bought and kept by the creditor.
    void purchase(std::uint32_t _billing_type, const std::string& _product_id, Handler _handler);
    void getPurchases(PurchasesHandler _handler);
    // The purchase record kept under a store product id.
    std::optional<nlohmann::json> getPurchaseByID(const std::string& id) const;

    // The extension's purchase-kind codes, given unchanged to a purchase.
    std::uint32_t CONSUMABLE = 0;
    std::uint32_t AUTO_RENEWAL = 0;
    std::uint32_t PERMANENT = 0;

private:
    void handleInit(int status, const Handler& handler);
    void handlePurchase(int status, const nlohmann::json& purchase, const std::string& message, const Handler& handler);
    // Asks the store for the paid purchases it still holds and settles each.
    void recoverPurchases();
    void keep(const nlohmann::json& purchase);
    // Credits, then consumes; true when credited.
    bool settle(const nlohmann::json& purchase);
    void showBusy();
    void disposeBusy();

    std::shared_ptr<BillingExtension> _extension;
    bool _initilized = false;
    std::map<std::string, nlohmann::json> _arrPurchases;
    Creditor _credit;
    std::shared_ptr<AmbrixBusySprite> _sprBusySprite;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix

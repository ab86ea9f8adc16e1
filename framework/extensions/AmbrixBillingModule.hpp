#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

class BillingExtension;

// In-app purchases on Google Play and the App Store. Made with the purchase records the
// hub store keeps under "billing_store" and the extension's purchase-kind codes; without
// the extension it is unsupported and the codes stay 0. Store initialisation and payments
// join with the billing work.
class AmbrixBillingModule : public platform::EventDispatcher, public platform::Singleton<AmbrixBillingModule> {
public:
    static constexpr const char* NAME = "billing_store";

    explicit AmbrixBillingModule(Token);
    ~AmbrixBillingModule() override;

    bool isSupport() const { return _extension != nullptr; }
    bool isInitialized() const { return _initilized; }
    // The purchase record kept under a store product id.
    std::optional<nlohmann::json> getPurchaseByID(const std::string& id) const;

    // The extension's purchase-kind codes, given unchanged to a purchase.
    std::uint32_t CONSUMABLE = 0;
    std::uint32_t AUTO_RENEWAL = 0;
    std::uint32_t PERMANENT = 0;

private:
    std::shared_ptr<BillingExtension> _extension;
    bool _initilized = false;
    std::map<std::string, nlohmann::json> _arrPurchases;
};

}  // namespace ambrix

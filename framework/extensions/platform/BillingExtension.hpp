#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/extensions/Extensions.hpp"

namespace ambrix {

// The in-app billing extension behind AmbrixBillingModule, one for Google Play and the
// App Store together. Every call may throw at once; every handler is answered at most once.
//
// A product record holds at least `productId`, `price` and `currency`. A purchase record
// holds at least `productId` and `orderId` (the store's id of that one payment); other
// fields pass through. A purchase stays with the store, and is reported again by
// `getPurchases`, until it is consumed.
class BillingExtension : public platform::Extension {
public:
    static constexpr const char* NAME = "extension.billing";

    // Status is non-zero on success.
    using InitHandler = std::function<void(int status, const std::string& message)>;
    using PurchaseHandler = std::function<void(int status, const nlohmann::json& purchase, const std::string& message)>;
    // None when the store could not tell.
    using PurchasesHandler = std::function<void(const std::optional<std::vector<nlohmann::json>>& purchases)>;

    virtual std::uint32_t consumableKind() const = 0;
    virtual std::uint32_t autoRenewalKind() const = 0;
    virtual std::uint32_t permanentKind() const = 0;

    virtual void setDebugMode(bool debug) = 0;
    // Connects to the store with its public key and the product ids of both platforms.
    virtual void init(const std::string& key, const std::vector<std::string>& androidProducts,
                      const std::vector<std::string>& iosProducts, InitHandler handler) = 0;
    // Filled once the initialisation has succeeded.
    virtual std::vector<nlohmann::json> products() const = 0;
    virtual void purchase(std::uint32_t kind, const std::string& productId, const std::string& payload,
                          PurchaseHandler handler) = 0;
    // The purchases the store holds that are not consumed yet.
    virtual void getPurchases(PurchasesHandler handler) = 0;
    // Consumes a consumable purchase (so it can be bought again) or finishes any other, so
    // the store stops reporting it.
    virtual void consume(const nlohmann::json& purchase) = 0;
};

}  // namespace ambrix

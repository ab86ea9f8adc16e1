#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/forms/WebPurchaseRequests.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace game {

class InAppProductStructure;

// Pays for the crystal packs and credits them: through the store billing in the app,
// through the social network's page purchase in the web edition. It lives as long as the
// game, so an outcome that comes after the shop has closed still credits; the shop only
// hears CREDITED while it is open.
//
// Invariants: a store purchase is credited once per order id (the ids are kept in the
// player record, which is written before the purchase may be consumed); a web outcome
// counts only for the request it answers, with that request's product, and only once; a
// pack whose `value` is not a positive whole number is never bought nor credited.
class CrystalPurchases : public platform::EventDispatcher, public platform::Singleton<CrystalPurchases> {
public:
    // Sent without data after crystals of a paid pack were added and written.
    static constexpr const char* CREDITED = "crystals_credited";
    // The player record's list of store order ids already credited.
    static constexpr const char* ORDERS_KEY = "so_billing_orders";
    static constexpr const char* WEB_COMPLETED = "completed";
    // The game's own ids of the crystal packs, in the shop's order.
    static constexpr std::array<const char*, 3> PACKS{"500crystals", "1500crystals", "5000crystals"};

    explicit CrystalPurchases(Token) {}

    // Starts the store billing with the configuration's key and product ids; every paid
    // purchase the store still holds is credited then.
    void startBilling();
    // Buys the pack of the game's own product id; false when nothing was asked, as where
    // this edition has no store.
    bool buy(const std::string& productId);
    // The crystals a pack adds: its `value` when that is a positive whole number.
    static std::optional<std::uint32_t> crystalsOf(const InAppProductStructure& product);

private:
    // This edition has a road to pay for packs.
    static bool canBuy();
    // The billing module's creditor: true once the purchase is credited, now or before.
    bool credit(const nlohmann::json& purchase);
    void addPaidCrystals(std::uint32_t crystals, const std::optional<std::string>& orderId);
    void handleWebOutcome(WebPurchaseRequests::Request request, const std::string& productId,
                          const nlohmann::json& result);

    WebPurchaseRequests _webRequests;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game

#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/extensions/platform/BillingExtension.hpp"

namespace test {

// A billing store of the tests' own: it sells `catalogue` once initialised, keeps every
// purchase it has been paid for in `held` until it is consumed, and answers each request
// when the test says so (or at once, with `answerAtOnce`). It outlives the modules, as a
// real store outlives a killed game.
class ScriptedBillingStore final : public ambrix::BillingExtension {
public:
    static constexpr std::uint32_t CONSUMABLE = 11;
    static constexpr std::uint32_t AUTO_RENEWAL = 12;
    static constexpr std::uint32_t PERMANENT = 13;

    std::uint32_t consumableKind() const override { return CONSUMABLE; }
    std::uint32_t autoRenewalKind() const override { return AUTO_RENEWAL; }
    std::uint32_t permanentKind() const override { return PERMANENT; }

    void setDebugMode(bool debug) override { debugMode = debug; }
    void init(const std::string& key, const std::vector<std::string>& androidProducts,
              const std::vector<std::string>& iosProducts, InitHandler handler) override;
    std::vector<nlohmann::json> products() const override { return ready ? catalogue : std::vector<nlohmann::json>{}; }
    void purchase(std::uint32_t kind, const std::string& productId, const std::string& payload,
                  PurchaseHandler handler) override;
    void getPurchases(PurchasesHandler handler) override;
    void consume(const nlohmann::json& purchase) override;

    // Answers the pending initialisation (status non-zero: success) and every one after.
    void answerInit(int status);
    // Answers the oldest pending payment: paid (a new order, kept in `held`) or not.
    void answerPurchase(bool paid);
    void answerPurchases();

    // A product record as the store lists it.
    static nlohmann::json product(const std::string& id, const std::string& price, const std::string& currency = "USD");
    // A paid purchase of `productId` under the order `orderId`, as the store reports it.
    static nlohmann::json paid(const std::string& productId, const std::string& orderId);

    std::vector<nlohmann::json> catalogue;
    std::vector<nlohmann::json> held;
    bool answerAtOnce = false;
    bool throwOnInit = false;
    bool throwOnPurchase = false;
    // Runs when a purchase is to be consumed; true keeps it (the process died first).
    std::function<bool(const nlohmann::json&)> beforeConsume;

    bool debugMode = false;
    bool ready = false;
    std::vector<std::string> calls;  // "init <key> <android ids> <ios ids>", "purchase <kind> <id> <payload>", ...

private:
    std::vector<InitHandler> _init;
    std::vector<std::pair<std::string, PurchaseHandler>> _purchases;
    std::vector<PurchasesHandler> _queries;
    int _orders = 0;
};

}  // namespace test

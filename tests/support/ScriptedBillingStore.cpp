/*
 * Plays a billing store whose requests wait in queues until the test answers them. A request is
 * logged, may throw, and otherwise parks its handler; the matching answer method takes the handler
 * out and calls it, at once when answerAtOnce is set. Paid purchases collect in the held list,
 * which purchase queries report and consuming shrinks.
 */
#include "tests/support/ScriptedBillingStore.hpp"

#include <algorithm>
#include <utility>

namespace test {

namespace {

std::string joined(const std::vector<std::string>& ids) {
    std::string text;
    // The comma depends on the text so far, so {"a", "b"} gives "a,b" and an empty list gives an
    // empty string, which leaves the log entry with a bare space in that place.
    for (const auto& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

void ScriptedBillingStore::init(const std::string& key, const std::vector<std::string>& androidProducts,
                                const std::vector<std::string>& iosProducts, InitHandler handler) {
    calls.push_back("init " + key + " " + joined(androidProducts) + " " + joined(iosProducts));
    // Thrown after logging but before the handler is kept, so a failed attempt shows in the log
    // and leaves nothing to answer later.
    if (throwOnInit) throw std::runtime_error("store unreachable");
    _init.push_back(std::move(handler));
    if (answerAtOnce) answerInit(1);
}

void ScriptedBillingStore::purchase(std::uint32_t kind, const std::string& productId, const std::string& payload,
                                    PurchaseHandler handler) {
    calls.push_back("purchase " + std::to_string(kind) + " " + productId + " " + payload);
    if (throwOnPurchase) throw std::runtime_error("payment sheet failed");
    _purchases.emplace_back(productId, std::move(handler));
    if (answerAtOnce) answerPurchase(true);
}

void ScriptedBillingStore::getPurchases(PurchasesHandler handler) {
    calls.push_back("purchases");
    _queries.push_back(std::move(handler));
    if (answerAtOnce) answerPurchases();
}

void ScriptedBillingStore::consume(const nlohmann::json& purchase) {
    calls.push_back("consume " + purchase.value("orderId", std::string()));
    // The hook runs before the removal; when it returns true the purchase stays held and the next
    // purchase query reports it again.
    if (beforeConsume && beforeConsume(purchase)) return;
    held.erase(std::remove(held.begin(), held.end(), purchase), held.end());
}

void ScriptedBillingStore::answerInit(int status) {
    // Set before the handlers run, so a handler that asks for the products already gets the
    // catalogue, or an empty list after status 0.
    ready = status != 0;
    // Emptying the queue first means a handler that calls init() again joins a fresh queue instead
    // of growing the one being walked.
    auto pending = std::exchange(_init, {});
    for (auto& handler : pending) handler(status, ready ? "OK" : "Billing unavailable");
}

void ScriptedBillingStore::answerPurchase(bool paid_) {
    if (_purchases.empty()) return;
    auto [productId, handler] = std::move(_purchases.front());
    _purchases.erase(_purchases.begin());
    if (!paid_) {
        handler(0, nlohmann::json(), "User canceled");
        return;
    }
    // The order number rises only for paid purchases: paid, cancelled, paid gives GPA.1 and GPA.2.
    held.push_back(paid(productId, "GPA." + std::to_string(++_orders)));
    handler(1, held.back(), "OK");
}

void ScriptedBillingStore::answerPurchases() {
    auto pending = std::exchange(_queries, {});
    for (auto& handler : pending) handler(held);
}

nlohmann::json ScriptedBillingStore::product(const std::string& id, const std::string& price,
                                             const std::string& currency) {
    return {{"productId", id}, {"price", price}, {"currency", currency}};
}

nlohmann::json ScriptedBillingStore::paid(const std::string& productId, const std::string& orderId) {
    return {{"productId", productId}, {"orderId", orderId}, {"purchaseState", 0}};
}

}  // namespace test

/*
 * Turns the billing configuration into product records once, at construction, and answers lookups
 * and id lists from them.
 */
#include "game/games/structure/BillingStructure.hpp"

namespace game {

BillingStructure::BillingStructure(ConfigElement billing) : _billing(std::move(billing)) {
    for (auto& item : _billing.child("inapps").children("item"))
        _products.push_back(std::make_shared<const InAppProductStructure>(std::move(item)));
}

// Scans in document order, so the first of two products sharing an id wins.
std::shared_ptr<const InAppProductStructure> BillingStructure::getProductByID(const std::string& id) const {
    for (const auto& product : _products)
        if (product->id() == id) return product;
    return nullptr;
}

// Runs parallel to inAppsIosArray: the same position in both lists is the same product, which is
// why empty ids must stay.
std::vector<std::string> BillingStructure::inAppsAndroudArray() const {
    std::vector<std::string> ids;
    for (const auto& product : _products) ids.push_back(product->androidID());
    return ids;
}

std::vector<std::string> BillingStructure::inAppsIosArray() const {
    std::vector<std::string> ids;
    for (const auto& product : _products) ids.push_back(product->iosID());
    return ids;
}

std::string BillingStructure::androidKey() const { return _billing.text("android_key"); }

}  // namespace game

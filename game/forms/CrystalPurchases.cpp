#include "game/forms/CrystalPurchases.hpp"

#include <algorithm>
#include <cstdlib>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixBillingModule.hpp"
#include "framework/extensions/IAmbrixFaceBookInterface.hpp"
#include "game/GameEngine.hpp"
#include "game/GameStore.hpp"
#include "game/games/structure/InAppProductStructure.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {

// More crystals than this in one pack can only be a mistake in the configuration.
constexpr std::uint32_t MOST_CRYSTALS_PER_PACK = 1000000;

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

const BillingStructure& billing() { return GameEngine::instance().getGameStructure().billing(); }

std::string textOf(const nlohmann::json& record, const char* key) {
    auto found = record.is_object() ? record.find(key) : record.end();
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The pack the store sells under this id on the running platform.
std::shared_ptr<const InAppProductStructure> packOfStoreId(const std::string& storeId) {
    for (const char* id : CrystalPurchases::PACKS) {
        auto product = billing().getProductByID(id);
        if (product && product->billingID() == storeId) return product;
    }
    return nullptr;
}

nlohmann::json creditedOrders() {
    auto orders = GameStore::instance().getProperty(CrystalPurchases::ORDERS_KEY);
    return orders && orders->is_array() ? *orders : nlohmann::json::array();
}

}  // namespace

void CrystalPurchases::startBilling() {
    const BillingStructure& section = billing();
    ambrix::AmbrixGameFrameworkAddons::instance().billing().init(
        section.androidKey(), section.inAppsAndroudArray(), section.inAppsIosArray(),
        [](bool ready) { debugLine(std::string("Billing ready ") + (ready ? "true" : "false")); },
        [alive = std::weak_ptr<bool>(_alive)](const nlohmann::json& purchase) {
            return !alive.expired() && instance().credit(purchase);
        });
}

bool CrystalPurchases::canBuy() {
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    return ambrix::AmbrixGameFramework::instance().isNuvo() ? hub.billing().isSupport() : hub.facebook().isSupport();
}

bool CrystalPurchases::buy(const std::string& productId) {
    auto product = billing().getProductByID(productId);
    if (!product || !crystalsOf(*product)) {
        debugLine("CrystalPurchases: no pack to buy under '" + productId + "'");
        return false;
    }
    // Where no store sells (a desktop, a page outside the social network) nothing is asked.
    if (!canBuy()) return false;
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    if (ambrix::AmbrixGameFramework::instance().isNuvo()) {
        auto& store = hub.billing();
        // The crediting is the creditor's; the answer only tells what became of the payment.
        store.purchase(product->countable() ? store.CONSUMABLE : store.PERMANENT, product->billingID().value_or(""),
                       [productId](bool bought) {
                           debugLine("CrystalPurchases: " + productId + (bought ? " bought" : " not bought"));
                       });
        return true;
    }
    auto& social = hub.facebook();
    // The web purchase's own result is always false: the page answers later through the
    // handler, with an empty outcome when it could not be asked, so the request stays open
    // for that answer.
    const auto request = _webRequests.open(productId);
    social.purchase(productId, product->facebookID(),
                    [alive = std::weak_ptr<bool>(_alive), request](const std::string& answeredId, const nlohmann::json& result) {
                        if (!alive.expired()) instance().handleWebOutcome(request, answeredId, result);
                    });
    return true;
}

std::optional<std::uint32_t> CrystalPurchases::crystalsOf(const InAppProductStructure& product) {
    const std::string value = product.value();
    constexpr std::size_t MOST_DIGITS = 7;
    if (value.empty() || value.size() > MOST_DIGITS ||
        !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto crystals = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    if (crystals == 0 || crystals > MOST_CRYSTALS_PER_PACK) return std::nullopt;
    return crystals;
}

bool CrystalPurchases::credit(const nlohmann::json& purchase) {
    const std::string orderId = textOf(purchase, "orderId");
    const std::string storeId = textOf(purchase, "productId");
    if (orderId.empty()) {
        // Without its order it could be credited twice; it stays with the store.
        debugLine("CrystalPurchases: purchase of '" + storeId + "' carries no order id");
        return false;
    }
    const nlohmann::json orders = creditedOrders();
    if (std::find(orders.begin(), orders.end(), nlohmann::json(orderId)) != orders.end()) return true;
    auto product = packOfStoreId(storeId);
    auto crystals = product ? crystalsOf(*product) : std::nullopt;
    if (!crystals) {
        debugLine("CrystalPurchases: no pack sold as '" + storeId + "'");
        return false;
    }
    addPaidCrystals(*crystals, orderId);
    return true;
}

void CrystalPurchases::addPaidCrystals(std::uint32_t crystals, const std::optional<std::string>& orderId) {
    auto& store = GameStore::instance();
    store.addCrystals(crystals);
    nlohmann::json orders = creditedOrders();
    if (orderId) orders.push_back(*orderId);
    // Written now, crystals and order together: a paid credit must survive a kill.
    store.setProperty(ORDERS_KEY, std::move(orders), true);
    store.checkSave();
    dispatchEventWith(CREDITED);
}

void CrystalPurchases::handleWebOutcome(WebPurchaseRequests::Request request, const std::string& productId,
                                        const nlohmann::json& result) {
    if (!_webRequests.take(request, productId) || textOf(result, "status") != WEB_COMPLETED) return;
    auto product = billing().getProductByID(productId);
    if (auto crystals = product ? crystalsOf(*product) : std::nullopt) addPaidCrystals(*crystals, std::nullopt);
}

}  // namespace game

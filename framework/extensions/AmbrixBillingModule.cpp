/*
 * Drives in-app purchases from start-up to consumption. Once the store reports ready, its
 * outstanding purchases are fetched, and later ones arrive one at a time through the purchase
 * call. Both routes meet in the same two steps: the record is filed under its product id, then
 * offered to the creditor and, if accepted, consumed. Answers from the extension pass through a
 * one-shot wrapper that the exception paths share, so a throw and a late answer cannot both reach
 * the game. Until the store is ready the product list is empty, which makes every purchase request
 * fail at once.
 */
#include "framework/extensions/AmbrixBillingModule.hpp"

#include <exception>
#include <type_traits>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/BillingExtension.hpp"
#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

void debugLine(const std::string& line) { platform::Runtime::instance().trace().write(line); }

// Wraps an extension answer so that it runs at most once, and never once the module is
// gone: a store may answer twice, or after the game has shut the module down.
template <class... Args>
std::function<void(Args...)> answerOnce(const std::shared_ptr<bool>& alive,
                                       std::type_identity_t<std::function<void(Args...)>> body) {
    // The weak pointer lets the extension hold the answer for as long as it likes without keeping
    // the module's flag alive. All copies of the answer share one `taken`, so a call through one
    // copy silences the others. The type_identity_t in the signature keeps `body` out of
    // deduction, which lets a plain lambda convert to the std::function.
    return [alive = std::weak_ptr<bool>(alive), taken = std::make_shared<bool>(false),
            body = std::move(body)](Args... args) {
        // Marked as taken before the body runs, so a second answer raised from inside the body is
        // dropped too.
        if (*taken || alive.expired()) return;
        *taken = true;
        body(args...);
    };
}

// Gives an empty string for a record that is no object, has no productId, or holds one that is not
// text.
std::string productIdOf(const nlohmann::json& record) {
    auto found = record.is_object() ? record.find("productId") : record.end();
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

AmbrixBillingModule::AmbrixBillingModule(Token) {
    // Anything but a map of records under the key reads as no purchases.
    if (auto stored = AmbrixGameFrameworkAddons::instance().getLocalStore(NAME, platform::LocalStore::Kind::Object)) {
        for (const auto& [id, record] : stored->items()) _arrPurchases[id] = record;
    }
    // A missing extension is not logged: the module is simply unsupported.
    _extension = platform::Extensions::instance().find<BillingExtension>(BillingExtension::NAME);
    if (_extension) {
        CONSUMABLE = _extension->consumableKind();
        AUTO_RENEWAL = _extension->autoRenewalKind();
        PERMANENT = _extension->permanentKind();
    }
}

AmbrixBillingModule::~AmbrixBillingModule() { disposeBusy(); }

void AmbrixBillingModule::init(const std::string& _android_key, const std::vector<std::string>& _android_products,
                               const std::vector<std::string>& _ios_products, Handler _handler, Creditor credit) {
    // Without an extension even the creditor is not stored.
    if (!_extension) return;
    _credit = std::move(credit);
    // One guard for the answer and the throw, so the handler runs once whichever comes.
    auto answer = answerOnce<int, bool>(_alive, [this, _handler](int status, bool thrown) {
        if (!thrown) handleInit(status, _handler);
        else if (_handler) _handler(false);
    });
    try {
        _extension->setDebugMode(AmbrixGameFrameworkAddons::instance().debug());
        // If the extension answers 1 and then throws, the first call has taken the guard and the
        // one in the catch does nothing. If it throws before answering, the handler gets false.
        _extension->init(_android_key, _android_products, _ios_products,
                         [answer](int status, const std::string&) { answer(status, false); });
    } catch (const std::exception& error) {
        debugLine(std::string("Billing ") + error.what());
        answer(0, true);
    }
}

void AmbrixBillingModule::handleInit(int status, const Handler& handler) {
    debugLine("Billing products " + platform::jsonText(products()));
    // The flag is set here and not cleared again, so a second init answered with 0 still reports
    // true and recovers purchases.
    if (status != 0) _initilized = true;
    // The game hears that the store is ready before any recovered purchase is credited.
    if (handler) handler(_initilized);
    if (_initilized) recoverPurchases();
}

std::vector<nlohmann::json> AmbrixBillingModule::products() const {
    // Not ready, no extension and a throwing extension all look the same to the caller: an empty
    // list.
    if (!_extension || !_initilized) return {};
    try {
        return _extension->products();
    } catch (const std::exception& error) {
        debugLine(std::string("Billing products ") + error.what());
        return {};
    }
}

std::optional<nlohmann::json> AmbrixBillingModule::getProductByID(const std::string& _id) const {
    // With two records of the same id the first one wins.
    for (const auto& product : products()) {
        if (productIdOf(product) == _id) return product;
    }
    return std::nullopt;
}

void AmbrixBillingModule::purchase(std::uint32_t _billing_type, const std::string& _product_id, Handler _handler) {
    // The id must be in the store's current list. A refused request shows no overlay and never
    // reaches the extension.
    if (_product_id.empty() || !getProductByID(_product_id)) {
        if (_handler) _handler(false);
        return;
    }
    // Shown before the call, because the extension may answer inside it and the answer is what
    // takes the overlay down.
    showBusy();
    auto answer = answerOnce<int, const nlohmann::json&, const std::string&>(
        _alive, [this, _handler](int status, const nlohmann::json& record, const std::string& message) {
            handlePurchase(status, record, message, _handler);
        });
    try {
        _extension->purchase(_billing_type, _product_id, PAYLOAD, answer);
    } catch (const std::exception& error) {
        debugLine(std::string("Billing purchase ") + error.what());
        // Status 0 sends the failure down the ordinary answer path, which removes the overlay and
        // reports false.
        answer(0, nlohmann::json(), error.what());
    }
}

void AmbrixBillingModule::handlePurchase(int status, const nlohmann::json& purchase, const std::string& message,
                                         const Handler& handler) {
    debugLine(std::string("purchase was successful? ") + (status != 0 ? "true" : "false"));
    debugLine("purchase result message = " + message);
    disposeBusy();
    bool kept = false;
    if (status != 0) {
        // Filed before settling, so getPurchaseByID finds a paid purchase even when the creditor
        // refuses it. With status 1 and a creditor returning false, the record is kept here,
        // nothing is consumed and the handler gets false.
        keep(purchase);
        kept = settle(purchase);
    }
    if (handler) handler(kept);
}

void AmbrixBillingModule::getPurchases(PurchasesHandler _handler) {
    if (!_initilized) {
        if (_handler) _handler(false);
        return;
    }
    auto answer = answerOnce<const std::optional<std::vector<nlohmann::json>>&>(
        _alive, [this, _handler](const std::optional<std::vector<nlohmann::json>>& purchases) {
            nlohmann::json list = nlohmann::json::array();
            // No answer list is treated as an empty one. The handler therefore gets false only
            // when the store is not ready, and an empty array when the request threw or nothing
            // was found.
            for (const auto& record : purchases.value_or(std::vector<nlohmann::json>{})) {
                keep(record);
                list.push_back(record);
            }
            if (_handler) _handler(list);
        });
    try {
        _extension->getPurchases(answer);
    } catch (const std::exception& error) {
        debugLine(std::string("Billing purchases ") + error.what());
        answer(std::nullopt);
    }
}

void AmbrixBillingModule::recoverPurchases() {
    getPurchases([this](const nlohmann::json& purchases) {
        // The list is the value false when the store is not ready, hence the test before the loop.
        if (!purchases.is_array()) return;
        for (const auto& record : purchases) settle(record);
    });
}

std::optional<nlohmann::json> AmbrixBillingModule::getPurchaseByID(const std::string& id) const {
    auto found = _arrPurchases.find(id);
    if (found == _arrPurchases.end()) return std::nullopt;
    return found->second;
}

// A later record with the same product id replaces the earlier one, and records without an id
// share the empty key.
void AmbrixBillingModule::keep(const nlohmann::json& purchase) { _arrPurchases[productIdOf(purchase)] = purchase; }

// Consumed only after the creditor has kept it: a kill in between leaves it with the store.
bool AmbrixBillingModule::settle(const nlohmann::json& purchase) {
    // With no creditor nothing is consumed, so the purchase stays with the store.
    if (!_credit || !_credit(purchase)) return false;
    try {
        _extension->consume(purchase);
    } catch (const std::exception& error) {
        debugLine(std::string("Billing consume ") + error.what());
    }
    // A failed consume does not undo the credit. If the store hands the purchase over again, the
    // creditor answers true for the known order and the consume is tried once more.
    return true;
}

void AmbrixBillingModule::showBusy() {
    if (!_sprBusySprite) _sprBusySprite = AmbrixBusySprite::create();
}

void AmbrixBillingModule::disposeBusy() {
    // The member is emptied before dispose runs, so a nested call finds nothing left to dispose.
    if (auto overlay = std::exchange(_sprBusySprite, nullptr)) overlay->dispose();
}

}  // namespace ambrix

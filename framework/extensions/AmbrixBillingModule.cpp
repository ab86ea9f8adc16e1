#include "framework/extensions/AmbrixBillingModule.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/BillingExtension.hpp"

namespace ambrix {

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

AmbrixBillingModule::~AmbrixBillingModule() = default;

std::optional<nlohmann::json> AmbrixBillingModule::getPurchaseByID(const std::string& id) const {
    auto found = _arrPurchases.find(id);
    if (found == _arrPurchases.end()) return std::nullopt;
    return found->second;
}

}  // namespace ambrix

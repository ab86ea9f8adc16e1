#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/InAppProductStructure.hpp"

namespace game {

// The billing section of the game configuration: the store key and the products, one
// record per `item` of `inapps`, kept in document order.
class BillingStructure {
public:
    static constexpr const char* CRYSTALS_500 = "500crystals";
    static constexpr const char* CRYSTALS_1500 = "1500crystals";
    static constexpr const char* CRYSTALS_5000 = "5000crystals";

    explicit BillingStructure(ConfigElement billing);

    // The first product of exactly that id, or nullptr.
    std::shared_ptr<const InAppProductStructure> getProductByID(const std::string& id) const;
    // Every product's Google Play id (iOS id), in document order, empty texts kept.
    std::vector<std::string> inAppsAndroudArray() const;
    std::vector<std::string> inAppsIosArray() const;
    // The base64 text of the store's public key.
    std::string androidKey() const;

private:
    ConfigElement _billing;
    std::vector<std::shared_ptr<const InAppProductStructure>> _products;
};

}  // namespace game

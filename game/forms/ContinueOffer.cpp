#include "game/forms/ContinueOffer.hpp"

namespace game {

ContinueOffer ContinueOffer::of(const nlohmann::json& prices, std::uint32_t tryIndex, bool classic, double timer) {
    ContinueOffer offer;
    if (prices.is_array()) offer.total = static_cast<std::uint32_t>(prices.size());
    offer.left = tryIndex < offer.total ? offer.total - tryIndex : 0;
    // The list is read only inside its range; a price that is no number offers nothing.
    if (offer.left == 0 || !prices[tryIndex].is_number()) return offer;
    offer.price = prices[tryIndex].get<double>();
    offer.available = !(classic && timer == 0);
    return offer;
}

std::string ContinueOffer::count() const { return std::to_string(left) + "/" + std::to_string(total); }

}  // namespace game

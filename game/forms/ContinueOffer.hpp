#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The continue a result offers: the price of the next continue, taken in turn from the
// pack's list of prices by the continues already bought in this run, and how many remain.
// A price list that is not a list, or that the run has used up, offers none; so does a
// timed pack whose countdown ran out.
struct ContinueOffer {
    bool available = false;
    double price = 0;
    std::uint32_t left = 0;
    std::uint32_t total = 0;

    static ContinueOffer of(const nlohmann::json& prices, std::uint32_t tryIndex, bool classic, double timer);
    // "left/total", as the continue button shows it.
    std::string count() const;
};

}  // namespace game

#pragma once
#include <vector>

#include "tools/assetgen/Effects.hpp"

namespace assetgen {

// The five monster sounds "AssetStompadon1" .. "AssetStompadon5": low growls through
// vowel-like formants, with a rough fast pitch flutter, a slow random drift and the thuds
// of the monster's feet, each roar with its own contour, vowel and stomps.
class StompadonRoars {
public:
    static std::vector<EffectRecipe> recipes();
};

}  // namespace assetgen

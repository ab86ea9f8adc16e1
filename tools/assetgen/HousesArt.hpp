#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 1, the town: a green quarter seen from above, crossed by a street and a footpath,
// with trees; drifting clouds; three houses seen from the front (a red-roofed cottage,
// a tall blue town house, a yellow house whose chimney smokes).
class HousesArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

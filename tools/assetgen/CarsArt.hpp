#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 2, the highway: four dark asphalt lanes seen from above, one per column, with
// dashed lane lines and arrows; street lamps casting pools of light; three cars seen
// from above, bonnet up (a red sports car with blinking indicators, a blue van, a
// yellow taxi).
class CarsArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

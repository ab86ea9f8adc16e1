#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 3, the battlefield: churned olive mud seen from above, with craters, tank tracks
// and sandbags; drifting smoke; two tanks seen from above, gun forward (a green one and
// a desert one whose turret sweeps).
class TanksArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

#pragma once
#include <vector>

#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// The bonus tiles every pack shares, each a glowing medallion ringed in white on a gold
// burst, so a bonus never looks like a pack's target: "slow" (a snail whose shell is a
// ticking clock), "bomb" (a black bomb with a sparking fuse), "crystals" (three gems
// with a travelling sparkle), "turn" (two half-turn arrows going round) and "spin" (a
// spinning wheel of fortune). Every one moves, over 4 frames that loop.
class BonusArt {
public:
    static constexpr int FRAMES = 4;

    static std::vector<TargetArt> tiles();
};

}  // namespace assetgen

#pragma once
#include <vector>

#include "tools/assetgen/AtlasWriter.hpp"

namespace assetgen {

// The play field's art on three atlas pages, "assets_games_01" to "_03": for each pack
// its background strip "p<id>_bg_", decorations "p<id>_deco_<thing>_", wrong-tap marker
// "p<id>_tile_no", and per tile kind the target "p<id>_skin_<kind>_" and its debris
// "p<id>_die_<kind>_"; the bonus tiles "bonus_skin_<bonus>_" / "bonus_die_<bonus>_" are
// shared by every pack. Frames are the sequence name plus four digits from 0001.
//
// A sequence lies whole on one page (packs 1-2 with the crystals and wheel bonuses,
// packs 3-4 with the other three, packs 5-6), so a prefix look-up finds all its frames. Targets and markers fill
// their pack's tile cell (768 / dx by 1024 / dx, rounded to even pixels so the half-size
// set halves exactly); debris, always in motion, is drawn at DEBRIS_SCALE of it.
class GameAtlas {
public:
    static constexpr int PAGE_COUNT = 3;
    static constexpr double DEBRIS_SCALE = 0.75;
    // Bonus tiles are drawn for a 4-column cell and scaled onto the others.
    static constexpr int BONUS_COLUMNS = 4;

    static std::vector<AtlasWriter> pages();
};

}  // namespace assetgen

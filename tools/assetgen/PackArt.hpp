#pragma once
#include <functional>
#include <string>
#include <vector>

#include <cairo.h>

#include "tools/assetgen/CairoPaint.hpp"

namespace assetgen {

// One tile kind's target: drawn frame by frame into the design box of a tile cell,
// BOX_WIDTH x BOX_HEIGHT (a cell is 3 : 4 whatever the pack's column count, and the
// atlas scales the box onto the cell). Targets keep a margin inside the box, so a tile
// shows its target a little smaller than its cell.
struct TargetArt {
    static constexpr double BOX_WIDTH = 300;
    static constexpr double BOX_HEIGHT = 400;

    std::string kind;  // the tile kind's key in the pack's tilesSet
    int frames;        // 1 for a still target; a moving one loops over its frames
    std::function<void(cairo_t*, int frame)> draw;
    Rgb dust;  // the colour of its debris' dust cloud
};

// The art of one pack: the ground of its background strip (GROUND_WIDTH x GROUND_HEIGHT,
// tileable top to bottom), its decoration variants and its targets, under the names the
// game configuration gives them ("p<id>_deco_<decoration>_", "p<id>_skin_<kind>_", ...).
struct PackArt {
    static constexpr int GROUND_WIDTH = 768;
    static constexpr int GROUND_HEIGHT = 512;
    static constexpr int DECORATION_VARIANTS = 3;

    int id;
    int columns;              // the pack's dx: the cell is 768 / dx by 1024 / dx
    std::string decoration;   // the thing the decorations show
    int decorationWidth;
    int decorationHeight;
    std::function<void(cairo_t*)> ground;
    std::function<void(cairo_t*, int variant)> decorate;
    std::vector<TargetArt> targets;
};

}  // namespace assetgen

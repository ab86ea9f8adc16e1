#pragma once
#include <cairo.h>

namespace assetgen {

// "AllestPadon", the main menu's monster: a round, horned, one-eyed friend that hops,
// waves and blinks. The loop of FRAMES frames plays its moves forward and then back, so it
// never jumps at the seam, and its second half repeats the pictures of the first.
class MonsterArt {
public:
    static constexpr int FRAMES = 75;

    // The frame whose picture frame `frame` (from 0) shows: itself in the first half.
    static int pictureOf(int frame);
    // Frame `frame` (from 0) into a w x h picture.
    static void draw(cairo_t* cr, double w, double h, int frame);
};

}  // namespace assetgen

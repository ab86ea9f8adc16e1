#pragma once
#include <cairo.h>

#include "tools/assetgen/CairoPaint.hpp"

namespace assetgen {

// The small pictures the screens are made of, each drawn centred on (cx, cy) to fit a
// square of side `size`, inked like the play field's targets. The screens' buttons and
// panels place them; none of them holds text.
class ScreenIcons {
public:
    static void heart(cairo_t* cr, double cx, double cy, double size, bool broken = false);
    static void coin(cairo_t* cr, double cx, double cy, double size);
    static void crystal(cairo_t* cr, double cx, double cy, double size);
    static void clock(cairo_t* cr, double cx, double cy, double size);
    static void gear(cairo_t* cr, double cx, double cy, double size, Rgb colour);
    static void medal(cairo_t* cr, double cx, double cy, double size);
    static void trophy(cairo_t* cr, double cx, double cy, double size);
    static void note(cairo_t* cr, double cx, double cy, double size);
    static void speaker(cairo_t* cr, double cx, double cy, double size);
    static void padlock(cairo_t* cr, double cx, double cy, double size);
    static void wheel(cairo_t* cr, double cx, double cy, double size);
    static void play(cairo_t* cr, double cx, double cy, double size);
    static void replay(cairo_t* cr, double cx, double cy, double size);
    static void people(cairo_t* cr, double cx, double cy, double size);
    static void share(cairo_t* cr, double cx, double cy, double size);
    static void star(cairo_t* cr, double cx, double cy, double size, Rgb colour);
    // A mode's face: 0 easy (smiling), 1 medium (set on winning), 2 hard (horned and fierce).
    static void face(cairo_t* cr, double cx, double cy, double size, int mode);
    // The emblem of pack 1 to 6: houses, cars, tanks, boats, rockets, moon labs.
    static void packEmblem(cairo_t* cr, double cx, double cy, double size, int pack);
    // A picture slot: a light frame with a dark well the person's picture goes into.
    static void pictureSlot(cairo_t* cr, double x, double y, double w, double h);
};

}  // namespace assetgen

#pragma once
#include <functional>

#include <cairo.h>

#include "tools/assetgen/CairoPaint.hpp"

namespace assetgen {

// The shapes every screen shares, each filling a w x h picture: the popup panel, the
// glossy buttons (up, or pressed: darker and sunk a little), bars and rows. Captions are
// the text fields' job, and a pill's icon is a picture of its own beside the caption; round
// buttons carry theirs in the middle.
class ScreenShapes {
public:
    // Drawn into the button's face at (cx, cy) with the given size.
    using Icon = std::function<void(cairo_t*, double cx, double cy, double size)>;

    static constexpr Rgb GREEN = Rgb::hex(0x4CC764);
    static constexpr Rgb ORANGE = Rgb::hex(0xFFA63A);
    static constexpr Rgb RED = Rgb::hex(0xF2544A);
    static constexpr Rgb BLUE = Rgb::hex(0x3C8DDB);
    static constexpr Rgb VIOLET = Rgb::hex(0x5B3FA8);
    static constexpr Rgb GOLD = Rgb::hex(0xFFC83D);

    // A rounded pill button.
    static void pill(cairo_t* cr, double w, double h, Rgb colour, bool pressed);
    // The side of the icon a pill of height h carries at its left end.
    static double pillIconSide(double h) { return (h - 12) * 0.62; }
    // A dark well of the top bar that a counter stands in.
    static void well(cairo_t* cr, double x, double y, double w, double h);
    // A round button, the icon in its middle.
    static void round(cairo_t* cr, double w, double h, Rgb colour, bool pressed, const Icon& icon);
    // The popup panel: a violet card with a gold rim.
    static void panel(cairo_t* cr, double w, double h);
    // A translucent row inside a panel, tinted `colour`.
    static void row(cairo_t* cr, double w, double h, Rgb colour);
    // A ribbon banner across the width, in `colour`.
    static void ribbon(cairo_t* cr, double w, double h, Rgb colour);
};

}  // namespace assetgen

#include "tools/assetgen/ScreenShapes.hpp"

#include <algorithm>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double INK_WIDTH = 5;
// How far a pressed button sinks and how much darker it gets.
constexpr double SINK = 4;
constexpr double PRESSED_SHADE = -0.22;

}  // namespace

void ScreenShapes::pill(cairo_t* cr, double w, double h, Rgb colour, bool pressed) {
    const double sink = pressed ? SINK : 0;
    const Rgb face = pressed ? colour.shade(PRESSED_SHADE) : colour;
    const double radius = (h - 12) / 2;
    P::roundedRect(cr, 4, 8, w - 8, h - 12, radius);  // its foot
    P::fill(cr, colour.shade(-0.55));
    P::roundedRect(cr, 4, 4 + sink, w - 8, h - 12, radius);
    P::inkedGradient(cr, face.shade(0.3), face.shade(-0.15), 4 + sink, h - 8 + sink, INK_WIDTH);
    P::roundedRect(cr, 14, 9 + sink, w - 28, (h - 12) * 0.42, radius * 0.8);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.22);
}

void ScreenShapes::well(cairo_t* cr, double x, double y, double w, double h) {
    P::roundedRect(cr, x, y, w, h, h / 2);
    P::fill(cr, Rgb::hex(0x1B1436), 0.45);
}

void ScreenShapes::round(cairo_t* cr, double w, double h, Rgb colour, bool pressed, const Icon& icon) {
    const double sink = pressed ? SINK : 0;
    const Rgb face = pressed ? colour.shade(PRESSED_SHADE) : colour;
    const double radius = std::min(w, h - SINK) / 2 - 4;
    const double cx = w / 2;
    P::ellipse(cr, cx, radius + 4 + SINK, radius, radius);
    P::fill(cr, colour.shade(-0.55));
    const double cy = radius + 4 + sink;
    P::ellipse(cr, cx, cy, radius, radius);
    P::inkedGradient(cr, face.shade(0.3), face.shade(-0.2), cy - radius, cy + radius, INK_WIDTH);
    P::ellipse(cr, cx, cy - radius * 0.45, radius * 0.62, radius * 0.34);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.22);
    icon(cr, cx, cy, radius * 1.2);
}

void ScreenShapes::panel(cairo_t* cr, double w, double h) {
    P::roundedRect(cr, 6, 12, w - 12, h - 14, 44);  // soft drop
    P::fill(cr, Rgb::hex(0x000000), 0.3);
    P::roundedRect(cr, 4, 4, w - 8, h - 14, 44);
    P::inkedGradient(cr, GOLD.shade(0.3), GOLD.shade(-0.25), 4, h - 10, 6);
    P::roundedRect(cr, 18, 18, w - 36, h - 42, 34);
    P::inkedGradient(cr, VIOLET.shade(0.18), VIOLET.shade(-0.35), 18, h - 24, 4);
    // Faint stars, the same in every build.
    const double stars[][3] = {{0.12, 0.08, 10}, {0.86, 0.14, 8}, {0.2, 0.9, 9}, {0.8, 0.86, 12}, {0.5, 0.5, 7}};
    for (const auto& s : stars) {
        P::star(cr, w * s[0], h * s[1], s[2], s[2] * 0.45, 5);
        P::fill(cr, Rgb::hex(0xFFFFFF), 0.16);
    }
    P::roundedRect(cr, 18, 18, w - 36, 120, 34);
    P::gloss(cr, 0, 18, 0, 160, 0.18);
}

void ScreenShapes::row(cairo_t* cr, double w, double h, Rgb colour) {
    P::roundedRect(cr, 3, 3, w - 6, h - 6, 28);
    P::inkedGradient(cr, colour.shade(0.1), colour.shade(-0.35), 3, h - 3, 4);
    P::roundedRect(cr, 12, 10, w - 24, h * 0.38, 22);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.14);
}

void ScreenShapes::ribbon(cairo_t* cr, double w, double h, Rgb colour) {
    const double fold = std::min(h * 0.45, w * 0.1);
    for (int side : {0, 1}) {  // the tails behind
        const double x = side == 0 ? 2 : w - 2;
        const double inward = side == 0 ? fold * 1.6 : -fold * 1.6;
        P::polygon(cr, {{x, h * 0.3}, {x + inward, h * 0.3}, {x + inward, h - 4}, {x, h - 4}, {x + inward * 0.4, h * 0.65}});
        P::inked(cr, colour.shade(-0.35), 4);
    }
    P::roundedRect(cr, fold, 4, w - 2 * fold, h * 0.78, 14);
    P::inkedGradient(cr, colour.shade(0.3), colour.shade(-0.15), 4, h * 0.8, INK_WIDTH);
    P::roundedRect(cr, fold + 10, 10, w - 2 * fold - 20, h * 0.26, 10);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.25);
}

}  // namespace assetgen

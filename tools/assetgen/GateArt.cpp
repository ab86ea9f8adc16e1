#include "tools/assetgen/GateArt.hpp"

#include "tools/assetgen/CairoPaint.hpp"
#include "tools/assetgen/ScreenIcons.hpp"
#include "tools/assetgen/ScreenShapes.hpp"

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PLANK = 124;  // height of one shutter slat
constexpr double TRIM = 26;

// Horizontal slats of violet with rivets, like a rolled-down shop shutter.
void slats(cairo_t* cr, double w, double h) {
    const Rgb base = ScreenShapes::VIOLET;
    for (double y = 0; y < h; y += PLANK) {
        cairo_rectangle(cr, 0, y, w, PLANK);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, y, 0, y + PLANK);
        const Rgb top = base.shade(0.2);
        const Rgb bottom = base.shade(-0.35);
        cairo_pattern_add_color_stop_rgb(shade, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(shade, 1, bottom.r, bottom.g, bottom.b);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
        cairo_move_to(cr, 0, y + PLANK - 2);
        cairo_line_to(cr, w, y + PLANK - 2);
        P::stroke(cr, P::INK, 4, 0.7);
        for (double x = 40; x < w; x += 160) {
            P::ellipse(cr, x, y + PLANK / 2, 7, 7);
            P::inked(cr, Rgb::hex(0xC9B3FF), 2);
        }
    }
}

void trim(cairo_t* cr, double x, double y, double w, double h) {
    cairo_rectangle(cr, x, y, w, h);
    P::inkedGradient(cr, ScreenShapes::GOLD.shade(0.3), ScreenShapes::GOLD.shade(-0.3), y, y + h, 4);
}

}  // namespace

void GateArt::shutter(cairo_t* cr, double w, double h) {
    slats(cr, w, h);
    trim(cr, 0, h - TRIM * 2, w, TRIM * 2);
    ScreenIcons::star(cr, w / 2, h / 2, 220, ScreenShapes::GOLD);
}

void GateArt::half(cairo_t* cr, double w, double h) {
    slats(cr, w, h);
    trim(cr, 0, 0, w, TRIM);
    trim(cr, 0, h - TRIM, w, TRIM);
    trim(cr, 0, 0, TRIM, h);
    trim(cr, w - TRIM, 0, TRIM, h);
    // Each half covers the whole design area when the gate is shut, so each shows the emblem whole.
    ScreenIcons::crystal(cr, w / 2, h / 2, 260);
}

}  // namespace assetgen

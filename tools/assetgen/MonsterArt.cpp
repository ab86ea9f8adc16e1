#include "tools/assetgen/MonsterArt.hpp"

#include <cmath>
#include <numbers>

#include "tools/assetgen/CairoPaint.hpp"

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double BOX = 200;  // drawn in a 200 x 200 box, scaled to the picture
const Rgb SKIN = Rgb::hex(0x8E5BE8);
const Rgb BELLY = Rgb::hex(0xC9B3FF);

constexpr int HALF = MonsterArt::FRAMES / 2;  // the last frame of the forward half

// How far through its blink the eye is at `step` of the forward half: 0 open, 1 shut.
double blinkAt(int step) {
    constexpr int START = 24;
    constexpr int LENGTH = 6;
    if (step < START || step >= START + LENGTH) return 0;
    return std::sin(PI * (step - START + 0.5) / LENGTH);
}

void arm(cairo_t* cr, double side, double lift) {
    cairo_save(cr);
    cairo_translate(cr, 100 + side * 58, 118);
    cairo_rotate(cr, side * (0.5 + lift));
    P::roundedRect(cr, -10, -6, 20, 44, 10);
    P::inked(cr, SKIN.shade(-0.1), 5);
    cairo_restore(cr);
}

}  // namespace

int MonsterArt::pictureOf(int frame) { return frame <= HALF ? frame : FRAMES - frame; }

void MonsterArt::draw(cairo_t* cr, double w, double h, int frame) {
    const int step = pictureOf(frame);
    const double phase = PI * step / HALF;   // 0 to pi over the forward half
    const double bob = -8 * std::sin(2 * phase) * std::sin(2 * phase);  // one hop each way
    const double squash = 1 + 0.03 * std::cos(4 * phase);
    cairo_save(cr);
    cairo_scale(cr, w / BOX, h / BOX);
    P::shadow(cr, 100, 184, 56 - bob, 10, 0.3);
    cairo_translate(cr, 0, bob - 6);

    arm(cr, -1, 0.15 * std::sin(2 * phase));
    arm(cr, 1, 1.1 + 0.6 * std::sin(3 * phase));  // waving
    for (int side : {-1, 1}) {  // feet
        P::ellipse(cr, 100 + side * 30, 172, 22, 11);
        P::inked(cr, SKIN.shade(-0.25), 5);
    }
    for (int side : {-1, 1}) {  // horns
        P::polygon(cr, {{100 + side * 26.0, 54}, {100 + side * 52.0, 18}, {100 + side * 46.0, 62}});
        P::inked(cr, Rgb::hex(0xFFE9B8), 5);
    }
    cairo_save(cr);
    cairo_translate(cr, 100, 112);
    cairo_scale(cr, 1 / squash, squash);
    P::ellipse(cr, 0, 0, 62, 64);
    P::inkedGradient(cr, SKIN.shade(0.25), SKIN.shade(-0.3), -64, 64, 6);
    P::ellipse(cr, 0, 26, 38, 30);
    P::fill(cr, BELLY, 0.85);
    P::ellipse(cr, -26, -34, 14, 9);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.35);
    cairo_restore(cr);

    // The eye, looking about, closing top-down when it blinks.
    const double shut = blinkAt(step);
    const double look = 6 * std::sin(phase);
    P::ellipse(cr, 100, 92, 27, 27 * (1 - 0.9 * shut));
    P::inked(cr, Rgb::hex(0xFFFFFF), 5);
    if (shut < 0.6) {
        P::ellipse(cr, 100 + look, 95, 13, 13 * (1 - shut));
        P::fill(cr, Rgb::hex(0x2A1E52));
        P::ellipse(cr, 104 + look, 90, 4, 4);
        P::fill(cr, Rgb::hex(0xFFFFFF));
    }
    // A wide grin with two teeth.
    cairo_move_to(cr, 74, 126);
    cairo_curve_to(cr, 86, 146, 114, 146, 126, 126);
    cairo_close_path(cr);
    P::inked(cr, Rgb::hex(0x5A1E3A), 4);
    for (double x : {90.0, 106.0}) {
        P::polygon(cr, {{x, 128}, {x + 6, 128}, {x + 3, 136}});
        P::fill(cr, Rgb::hex(0xFFFFFF));
    }
    cairo_restore(cr);
}

}  // namespace assetgen

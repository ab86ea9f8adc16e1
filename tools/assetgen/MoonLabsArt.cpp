/*
 * Draws the moon pack with cairo: a ground strip, crater decorations and three lab targets. pack()
 * only stores the drawing functions in a PackArt, and nothing is painted until one of them is
 * called with a context. crater() serves both the ground and the decorations, while the labs build
 * on small helpers for shadow, legs and panels. Shapes are painted back to front, so the order of
 * calls decides what hides what. Random placement comes from fixed seeds, which keeps the picture
 * the same from run to run.
 */
#include "tools/assetgen/MoonLabsArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;

const Rgb REGOLITH = Rgb::hex(0x5B5E66);
const Rgb HULL = Rgb::hex(0xE9ECF0);

// Light comes from the top left: the rim is lit on the far side, the bowl is shaded near.
void crater(cairo_t* cr, double x, double y, double r) {
    P::ellipse(cr, x, y, r * 1.18, r * 1.08);
    P::fill(cr, REGOLITH.shade(0.35), 0.7);
    P::ellipse(cr, x, y, r, r * 0.9);
    P::fill(cr, REGOLITH.shade(-0.35));
    // Shifting the floor right and down leaves the dark crescent widest at the top left: for r =
    // 50 the floor ends 2 short of the bowl's right edge but 18 short of its left.
    P::ellipse(cr, x + r * 0.16, y + r * 0.14, r * 0.8, r * 0.7);
    P::fill(cr, REGOLITH.shade(-0.1));
}

void ground(cairo_t* cr) {
    P::source(cr, REGOLITH);
    cairo_paint(cr);
    // One source feeds the blotches, speckles and small craters in turn, so adding or reordering a
    // draw changes everything that comes after it.
    NoiseSource noise(606);
    P::blotches(cr, noise, W, H, REGOLITH, {12, 50, 90, 1.2, 1, -0.2, 0.12, 0.5});
    P::speckle(cr, noise, 900, W, H, REGOLITH.shade(0.4), 0.35, 1, 2.5);
    P::speckle(cr, noise, 700, W, H, REGOLITH.shade(-0.45), 0.35, 1, 2.5);
    for (int small = 0; small < 26; ++small) {
        const double x = P::unit(noise) * W;
        const double y = P::unit(noise) * H;
        const double r = 6 + 16 * P::unit(noise);
        P::wrapped(cr, H, [&] { crater(cr, x, y, r); });
    }
    const double big[][3] = {{150, 120, 48}, {560, 330, 62}, {330, 460, 36}};
    for (const auto& c : big) P::wrapped(cr, H, [&] { crater(cr, c[0], c[1], c[2]); });
    // Rover tracks: two chains of tread dents on a curve whose period is the strip height.
    for (double y = 0; y < H; y += 10) {
        // The sine makes one full turn over H, so x is 660 at both ends and the curve joins up
        // when the strip repeats. With the swing of 50 and the offsets below, the dents stay
        // between x 585 and 735.
        const double x = 660 + 50 * std::sin(2 * PI * y / H);
        for (double side : {-18.0, 18.0}) {
            cairo_rectangle(cr, x + side - 7, y, 14, 5);
            P::fill(cr, REGOLITH.shade(-0.4), 0.6);
        }
    }
}

void bigCrater(cairo_t* cr, int variant) {
    // One radius per variant, so `variant` must be 0 to 2 and the table has to grow with
    // DECORATION_VARIANTS. The widest rim, 80 * 1.18 = 94.4, fits the 120 on either side of the
    // centre.
    const double sizes[] = {70, 56, 80};
    crater(cr, 120, 90, sizes[variant]);
    NoiseSource noise(610 + variant);
    for (int rock = 0; rock < 8; ++rock) {
        const double angle = 2 * PI * P::unit(noise);
        const double distance = sizes[variant] * (1.2 + 0.25 * P::unit(noise));
        P::ellipse(cr, 120 + distance * std::cos(angle), 90 + distance * 0.8 * std::sin(angle), 5, 4);
        P::fill(cr, REGOLITH.shade(0.3));
    }
}

void legs(cairo_t* cr, double left, double right, double top, double foot) {
    for (double x : {left, right}) {
        // Legs left of the box's middle splay left, the others right: 106 ends at 80 and 194 at
        // 220.
        const double out = x < 150 ? -26 : 26;
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + out, foot);
        // The narrower grey line laid over this one leaves (13 - 7) / 2 = 3 of ink on each side.
        P::stroke(cr, P::INK, 13);
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x + out, foot);
        P::stroke(cr, Rgb::hex(0x9AA2AE), 7);
        P::ellipse(cr, x + out, foot, 18, 7);
        P::inked(cr, Rgb::hex(0x9AA2AE), 5);
    }
}

void groundShadow(cairo_t* cr) { P::shadow(cr, 150, 362, 128, 20, 0.5); }

void domeShape(cairo_t* cr) {
    cairo_save(cr);
    // Half a unit circle is stretched to span x 28 to 272 with its top at y 162. The path outlives
    // cairo_restore, so the caller strokes it unscaled and the outline keeps an even width.
    cairo_translate(cr, 150, 330);
    cairo_scale(cr, 122, 168);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, PI, 2 * PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void dome(cairo_t* cr, int) {
    groundShadow(cr);
    cairo_rectangle(cr, 214, 288, 62, 46);
    P::inked(cr, HULL.shade(-0.15), 8);
    P::roundedRect(cr, 246, 296, 24, 32, 6);
    P::inked(cr, Rgb::hex(0xF28A1A), 5);
    domeShape(cr);
    P::inkedWith(cr, HULL, 9, [&] {
        cairo_rectangle(cr, 0, 250, 300, 22);
        P::fill(cr, Rgb::hex(0xF28A1A));
        cairo_rectangle(cr, 0, 150, 300, 200);
        P::gloss(cr, 40, 150, 210, 330, 0.6);
        P::ellipse(cr, 200, 300, 90, 110);
        P::fill(cr, Rgb::hex(0x000000), 0.1);
    });
    // A band of windows round the dome.
    for (int window = 0; window < 5; ++window) {
        // The half circle is cut into six steps and its two ends are skipped, giving 210 to 330
        // degrees: the first window sits near (69, 265), the third at the top, (150, 200).
        const double angle = PI + PI * (window + 1) / 6;
        P::ellipse(cr, 150 + 94 * std::cos(angle), 330 + 130 * std::sin(angle), 13, 12);
        P::inked(cr, Rgb::hex(0x5FB6F0), 5);
    }
    cairo_rectangle(cr, 22, 326, 256, 20);
    P::inked(cr, Rgb::hex(0x7C8592), 8);
    cairo_move_to(cr, 150, 160);
    cairo_line_to(cr, 150, 96);
    P::stroke(cr, P::INK, 6);
    P::polygon(cr, {{150, 96}, {196, 108}, {150, 122}});
    P::inked(cr, Rgb::hex(0xE0302A), 5);
}

void beaconTower(cairo_t* cr, int frame) {
    groundShadow(cr);
    legs(cr, 106, 194, 300, 352);
    cairo_move_to(cr, 150, 110);
    cairo_line_to(cr, 150, 40);
    P::stroke(cr, P::INK, 7);
    // Painted after the legs and the antenna, so the body hides the leg tops and the antenna's
    // foot.
    P::roundedRect(cr, 90, 100, 120, 240, 34);
    P::inkedWith(cr, HULL, 9, [&] {
        cairo_rectangle(cr, 150 + 20, 0, 40, 400);
        P::fill(cr, Rgb::hex(0x000000), 0.12);
        for (double y : {170.0, 262.0}) {
            cairo_rectangle(cr, 0, y, 300, 16);
            P::fill(cr, Rgb::hex(0xF28A1A));
        }
    });
    for (double y : {140.0, 214.0, 298.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 150, y, 16, 0, 2 * PI);
        P::inked(cr, Rgb::hex(0x5FB6F0), 5);
    }
    // The dish on the tower's side.
    cairo_move_to(cr, 208, 170);
    cairo_line_to(cr, 234, 150);
    P::stroke(cr, P::INK, 7);
    cairo_save(cr);
    cairo_translate(cr, 240, 140);
    cairo_rotate(cr, -0.6);
    P::ellipse(cr, 0, 0, 40, 17);
    P::inked(cr, Rgb::hex(0xD4DAE2), 6);
    cairo_restore(cr);
    // The beacon blinks: on, dimming, off, coming back.
    const double beacon[] = {1, 0.5, 0.05, 0.5};
    P::glow(cr, 150, 36, 44, Rgb::hex(0xFF3030), 0.95 * beacon[frame]);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 36, 11, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0x7A1010).shade(beacon[frame] * 0.85), 5);
}

void panel(cairo_t* cr, double x) {
    P::roundedRect(cr, x, 168, 84, 96, 4);
    P::inked(cr, Rgb::hex(0x2F6FD8), 7);
    // Three lines at 21, 42 and 63 make four columns; with the two rows below, the grid is
    // collected as one path and stroked once.
    for (double gx = x + 21; gx < x + 84; gx += 21) {
        cairo_move_to(cr, gx, 170);
        cairo_line_to(cr, gx, 262);
    }
    for (double gy = 200; gy < 264; gy += 32) {
        cairo_move_to(cr, x + 2, gy);
        cairo_line_to(cr, x + 82, gy);
    }
    P::stroke(cr, Rgb::hex(0xA8D2FF), 3);
}

void solarModule(cairo_t* cr, int) {
    groundShadow(cr);
    legs(cr, 122, 178, 292, 352);
    cairo_move_to(cr, 30, 216);
    cairo_line_to(cr, 270, 216);
    P::stroke(cr, P::INK, 11);
    cairo_move_to(cr, 30, 216);
    cairo_line_to(cr, 270, 216);
    P::stroke(cr, Rgb::hex(0xB0B8C4), 5);
    // The panels cover the ends of the boom and the body its middle, so it shows only from x 102
    // to 112 and from 188 to 198.
    panel(cr, 18);
    panel(cr, 198);
    P::roundedRect(cr, 112, 128, 76, 178, 16);
    P::inkedGradient(cr, HULL, HULL.shade(-0.22), 128, 306, 9);
    cairo_rectangle(cr, 112, 230, 76, 26);
    P::inked(cr, Rgb::hex(0xF28A1A), 6);
    P::roundedRect(cr, 130, 150, 40, 50, 8);
    P::inked(cr, Rgb::hex(0x5FB6F0), 5);
    cairo_move_to(cr, 150, 128);
    cairo_line_to(cr, 150, 92);
    P::stroke(cr, P::INK, 6);
    P::ellipse(cr, 150, 84, 26, 11);
    P::inked(cr, Rgb::hex(0xD4DAE2), 5);
}

}  // namespace

PackArt MoonLabsArt::pack() {
    const Rgb dust = Rgb::hex(0xA9ACB4);
    // The fields are filled by position, in PackArt's order. The size 240 x 180 belongs with
    // bigCrater(), which centres its drawing on (120, 90).
    return {6, 3, "crater", 240, 180, ground, bigCrater, {{"lab_a", 1, dome, dust}, {"lab_b", 4, beaconTower, dust}, {"lab_c", 1, solarModule, dust}}};
}

}  // namespace assetgen

/*
 * Draws the sea ground, the wave crests and three boats with cairo, and hands the drawing
 * functions to the atlas code through pack(). The boats share one outline, hull(), which is scaled
 * to give the shadow, the body and the deck. Everything is painted back to front, so the order of
 * the calls decides what covers what. Coordinates are fixed numbers in full-size pixels, and no
 * state is kept between calls.
 */
#include "tools/assetgen/BoatsArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;

const Rgb SEA = Rgb::hex(0x1D5F93);
const Rgb FOAM = Rgb::hex(0xFFFFFF);

// A horizontal ripple line across the whole strip at `y`.
void ripple(cairo_t* cr, double y, double amplitude, double wavelength, double phase) {
    // The curve is built from straight steps of 8 pixels. It only lays the path; the caller
    // strokes it.
    cairo_move_to(cr, 0, y + amplitude * std::sin(phase));
    for (double x = 8; x <= W; x += 8) cairo_line_to(cr, x, y + amplitude * std::sin(2 * PI * x / wavelength + phase));
}

void ground(cairo_t* cr) {
    P::source(cr, SEA);
    cairo_paint(cr);
    // The seed is fixed and the source is local, so repeated renderings of the ground start from
    // the same noise. Taking one more or one fewer value from it changes whatever is drawn after
    // that point.
    NoiseSource noise(404);
    P::blotches(cr, noise, W, H, SEA, {10, 60, 80, 1.6, 0.7, -0.25, 0.12, 0.5});
    // Rows of ripples every 32 pixels, dark troughs under light crests.
    for (int row = 0; row < H / 32; ++row) {
        const double y = row * 32 + 16;
        const double phase = row * 1.7;
        ripple(cr, y + 4, 6, 96 + (row % 3) * 32, phase);
        P::stroke(cr, SEA.shade(-0.35), 5, 0.5);
        ripple(cr, y, 6, 96 + (row % 3) * 32, phase);
        P::stroke(cr, SEA.shade(0.35), 3, 0.45);
    }
    for (int glint = 0; glint < 70; ++glint) {
        // The place and length are picked outside the lambda, so each call of it paints the same
        // glint.
        const double x = P::unit(noise) * W;
        const double y = P::unit(noise) * H;
        const double length = 6 + 12 * P::unit(noise);
        P::wrapped(cr, H, [&] {
            P::ellipse(cr, x, y, length, 2);
            P::fill(cr, FOAM, 0.55);
        });
    }
}

void wave(cairo_t* cr, int variant) {
    NoiseSource noise(410 + variant);
    const double wavelength = 140 + 40 * variant;
    // The dark line, 10 pixels lower, goes first so that the white crest lies over it.
    for (double offset : {10.0, 0.0}) {
        cairo_move_to(cr, 10, 60 + offset);
        for (double x = 10; x <= 270; x += 5) {
            // `fade` is 0 at x = 10 and x = 270 and 1 at x = 140, so the ends settle on the base
            // line. For the white line the middle swings around y = 50 by at most 26 * 0.6 = 15.6.
            const double fade = std::sin(PI * (x - 10) / 260);
            cairo_line_to(cr, x, 60 + offset - 26 * fade * std::sin(2 * PI * x / wavelength + variant) * 0.6 - 10 * fade);
        }
        if (offset > 0) P::stroke(cr, Rgb::hex(0x0E3A5E), 14, 0.35);
        else P::stroke(cr, FOAM, 10, 0.9);
    }
    for (int bubble = 0; bubble < 14; ++bubble) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, 30 + 220 * P::unit(noise), 66 + 26 * P::unit(noise), 2 + 4 * P::unit(noise), 0, 2 * PI);
        P::fill(cr, FOAM, 0.75);
    }
}

// Lays the boat outline as a path, shrunk towards (150, 200) by `inset`; a negative inset enlarges
// it. With 0.16 the bow moves from y = 22 to 200 - 178 * 0.84 = 50.5, and with -0.04 to about
// 14.9.
void hull(cairo_t* cr, double inset = 0) {
    cairo_save(cr);
    cairo_translate(cr, 150, 200);
    const double s = 1 - inset;
    cairo_scale(cr, s, s);
    cairo_translate(cr, -150, -200);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 150, 22);
    cairo_curve_to(cr, 225, 80, 240, 160, 236, 220);
    cairo_line_to(cr, 228, 350);
    cairo_curve_to(cr, 226, 368, 214, 376, 196, 376);
    cairo_line_to(cr, 104, 376);
    cairo_curve_to(cr, 86, 376, 74, 368, 72, 350);
    cairo_line_to(cr, 64, 220);
    cairo_curve_to(cr, 60, 160, 75, 80, 150, 22);
    cairo_close_path(cr);
    // Cairo keeps the path across a restore, with its points already transformed. The outline
    // therefore stays scaled while the caller's line widths do not.
    cairo_restore(cr);
}

void boatShadow(cairo_t* cr) {
    hull(cr, -0.04);
    P::fill(cr, Rgb::hex(0x08263D), 0.45);
}

void speedBoat(cairo_t* cr, int frame) {
    // Foam peels off the bow and the stern, a step further out in each frame.
    const double phase = frame / 4.0;
    for (int ring = 0; ring < 2; ++ring) {
        // The two rings run half a cycle apart. In frame 3 the spreads are 0.75 and 0.25, with
        // alphas of 0.225 and 0.675, so one ring fades while the other is still strong. The foam
        // is painted before the hull, which covers its inner part.
        const double spread = std::fmod(phase + ring * 0.5, 1.0);
        const double alpha = 0.9 * (1 - spread);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 150, 60, 60 + 40 * spread, PI * 0.15, PI * 0.85);
        P::stroke(cr, FOAM, 8, alpha);
        cairo_move_to(cr, 90 - 20 * spread, 380);
        cairo_line_to(cr, 80 - 40 * spread, 360 - 120 * spread);
        cairo_move_to(cr, 210 + 20 * spread, 380);
        cairo_line_to(cr, 220 + 40 * spread, 360 - 120 * spread);
        P::stroke(cr, FOAM, 9, alpha);
    }
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    boatShadow(cr);
    cairo_restore(cr);
    hull(cr);
    P::inkedGradient(cr, Rgb::hex(0xEE3B33), Rgb::hex(0xB71F1A), 22, 376, 9);
    hull(cr, 0.16);
    P::inked(cr, Rgb::hex(0xF7F4EE), 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 210, 70, PI * 1.12, PI * 1.88);
    // Running back along a smaller, lower arc closes the shape into a crescent: it is 26 pixels
    // thick in the middle, from y = 140 to y = 166, and narrower at the ends.
    cairo_arc_negative(cr, 150, 222, 56, PI * 1.88, PI * 1.12);
    cairo_close_path(cr);
    P::inked(cr, Rgb::hex(0x24344A), 5);
    for (double x : {118.0, 182.0}) {
        P::roundedRect(cr, x - 22, 240, 44, 44, 10);
        P::inked(cr, Rgb::hex(0x3A6FB0), 5);
    }
    P::roundedRect(cr, 124, 356, 52, 36, 8);
    P::inked(cr, Rgb::hex(0x2A2C30), 6);
}

// The frame number is left unnamed because pack() gives this boat a single frame.
void sailBoat(cairo_t* cr, int) {
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    boatShadow(cr);
    cairo_restore(cr);
    hull(cr);
    P::inkedGradient(cr, Rgb::hex(0xC98A4B), Rgb::hex(0x96602C), 22, 376, 9);
    cairo_save(cr);
    // The plank lines run from y = 20 to y = 380, beyond the deck, and the clip cuts them to the
    // inset hull. The restore below lifts the clip before the sail, which reaches over the side.
    hull(cr, 0.12);
    cairo_clip(cr);
    for (double x = 90; x < 220; x += 22) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x, 380);
    }
    P::stroke(cr, Rgb::hex(0x7A4A20), 3, 0.7);
    cairo_restore(cr);
    // The sail, seen from above: a white blade along the boom, bellied to one side.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 150, 130);
    cairo_curve_to(cr, 232, 190, 246, 280, 206, 350);
    cairo_line_to(cr, 186, 344);
    cairo_curve_to(cr, 198, 260, 184, 190, 150, 130);
    cairo_close_path(cr);
    P::inked(cr, FOAM, 7);
    cairo_move_to(cr, 172, 170);
    cairo_curve_to(cr, 212, 210, 222, 270, 204, 320);
    P::stroke(cr, Rgb::hex(0xE0342C), 7);
    cairo_new_sub_path(cr);
    // The mast sits on the point where both edges of the sail meet, so it is drawn after them.
    cairo_arc(cr, 150, 130, 13, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0xE8D9B8), 5);
}

void tug(cairo_t* cr, int) {
    cairo_save(cr);
    cairo_translate(cr, 8, 8);
    boatShadow(cr);
    cairo_restore(cr);
    hull(cr);
    P::inkedGradient(cr, Rgb::hex(0x35935A), Rgb::hex(0x1F6038), 22, 376, 9);
    // Tyre fenders along both sides.
    for (double y = 150; y <= 340; y += 38)
        for (double x : {66.0, 234.0}) {
            // A fender at x = 66 reaches in to x = 79, while the deck's edge amidships is near x =
            // 76. The deck is painted afterwards and covers that inner rim.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 13, 0, 2 * PI);
            P::inked(cr, Rgb::hex(0x1E1E1E), 4);
        }
    hull(cr, 0.14);
    P::inked(cr, Rgb::hex(0xD8D2C2), 5);
    P::roundedRect(cr, 98, 118, 104, 128, 14);
    P::inkedGradient(cr, Rgb::hex(0xFF9A2E), Rgb::hex(0xD8681A), 118, 246, 8);
    for (double x : {110.0, 138.0, 166.0}) {
        cairo_rectangle(cr, x, 128, 22, 22);
        P::inked(cr, Rgb::hex(0x24344A), 4);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 200, 24, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0x222222), 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 200, 24, 0, 2 * PI);
    P::stroke(cr, Rgb::hex(0xE0342C), 6);
    for (double x : {128.0, 172.0}) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 320, 10, 0, 2 * PI);
        P::inked(cr, Rgb::hex(0x55585E), 4);
    }
}

}  // namespace

PackArt BoatsArt::pack() {
    const Rgb spray = Rgb::hex(0xD8ECF8);
    // The 4 frames of boat_a match the frame / 4.0 in speedBoat(): a fifth frame would have phase
    // 1.0, which wraps to 0 and repeats the first.
    return {4, 5, "wave", 280, 110, ground, wave, {{"boat_a", 4, speedBoat, spray}, {"boat_b", 1, sailBoat, spray}, {"boat_c", 1, tug, spray}}};
}

}  // namespace assetgen

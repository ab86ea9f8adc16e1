/*
 * Paints a ground strip, puffs of smoke and two tanks, and hands the painters over in one pack
 * with their names and sizes. The random parts come from fixed seeds, so they repeat from run to
 * run. The ground is meant to join its own top and bottom: craters and rocks are wrapped by the
 * strip's height, and the tracks follow a sine of that period. Both tanks share one drawing and
 * differ in colours and turret angle.
 */
#include "tools/assetgen/TanksArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;

const Rgb MUD = Rgb::hex(0x7A7244);

// The pit sits right of and below the rim's middle, so the rim shows wider at the top left: for r
// = 40 it is 13.2 wide on the left and 6.8 on the right.
void crater(cairo_t* cr, double x, double y, double r) {
    P::ellipse(cr, x, y, r * 1.25, r * 1.1);
    P::fill(cr, MUD.shade(0.3), 0.55);
    P::ellipse(cr, x + r * 0.08, y + r * 0.1, r, r * 0.85);
    P::fill(cr, Rgb::hex(0x3A3520), 0.85);
    P::ellipse(cr, x + r * 0.2, y + r * 0.2, r * 0.55, r * 0.45);
    P::fill(cr, Rgb::hex(0x252214), 0.8);
}

// A pair of tread marks wandering down the strip; the sine's period is the strip height.
void tracks(cairo_t* cr, double x0, double swing, double phase) {
    for (double side : {-34.0, 34.0})
        for (double y = 0; y < H; y += 12) {
            const double x = x0 + side + swing * std::sin(2 * PI * y / H + phase);
            cairo_rectangle(cr, x - 13, y, 26, 6);
            P::fill(cr, Rgb::hex(0x3E3A22), 0.45);
        }
}

// The upper row has one bag fewer and is shifted by half a step, so its bags sit over the joints
// below: a count of 4 gives 4 + 3 bags.
void sandbags(cairo_t* cr, double x, double y, int count) {
    for (int row = 0; row < 2; ++row)
        for (int bag = 0; bag < count - row; ++bag) {
            P::roundedRect(cr, x + bag * 34 + row * 17, y - row * 16, 32, 20, 9);
            P::inked(cr, Rgb::hex(0xB8A574), 3);
        }
}

void ground(cairo_t* cr) {
    P::source(cr, MUD);
    cairo_paint(cr);
    // This one source feeds the blotches and then both speckles, so a change to one call can alter
    // those after it. The rocks have a seed of their own and stay where they are.
    NoiseSource noise(303);
    P::blotches(cr, noise, W, H, MUD, {14, 50, 70, 1.3, 1, -0.22, 0.15, 0.45});
    P::speckle(cr, noise, 500, W, H, MUD.shade(-0.45), 0.35, 1.5, 3.5);
    P::speckle(cr, noise, 300, W, H, MUD.shade(0.35), 0.3, 1.5, 3);
    tracks(cr, 230, 40, 0);
    tracks(cr, 560, 55, 2.1);
    const double craters[][3] = {{110, 90, 34}, {400, 200, 46}, {660, 110, 28}, {300, 430, 30}, {620, 400, 40}};
    for (const auto& c : craters) P::wrapped(cr, H, [&] { crater(cr, c[0], c[1], c[2]); });
    NoiseSource rocks(304);
    for (int rock = 0; rock < 24; ++rock) {
        // The random values are taken outside the lambda, so it paints the same rock each time it
        // runs.
        const double x = P::unit(rocks) * W;
        const double y = P::unit(rocks) * H;
        const double r = 4 + 6 * P::unit(rocks);
        P::wrapped(cr, H, [&] {
            P::ellipse(cr, x, y, r * 1.3, r);
            P::inked(cr, Rgb::hex(0x9A9272), 2);
        });
    }
    sandbags(cr, 20, 300, 4);
    sandbags(cr, 610, 40, 4);
}

void smoke(cairo_t* cr, int variant) {
    NoiseSource noise(310 + variant);
    for (int puff = 0; puff < 9; ++puff) {
        // With P::unit between 0 and 1, a puff's disc just fits the 220 by 200 picture: at most
        // 170 + 50 across and 150 + 50 down.
        const double x = 50 + 120 * P::unit(noise);
        const double y = 50 + 100 * P::unit(noise);
        const double r = 28 + 22 * P::unit(noise);
        P::glow(cr, x, y, r * 1.4, Rgb::hex(0x3C3C3A), 0.35);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * PI);
        P::fill(cr, Rgb::hex(0x8C8C88).shade(0.2 * noise.next()), 0.45);
    }
}

// The painting order does the covering: the hull starts at x = 84 and hides the inner 14 units of
// the left tread, which ends at 98, likewise on the right, and the turret hides the root of the
// gun.
void tank(cairo_t* cr, Rgb body, Rgb camo, double turretAngle) {
    P::shadow(cr, 158, 210, 118, 176, 0.45);
    for (double x : {44.0, 202.0}) {
        P::roundedRect(cr, x, 40, 54, 320, 16);
        P::inked(cr, Rgb::hex(0x2C2C28), 8);
        for (double y = 56; y < 350; y += 18) {
            cairo_move_to(cr, x + 8, y);
            cairo_line_to(cr, x + 46, y);
        }
        P::stroke(cr, Rgb::hex(0x6A6A60), 5);
    }
    P::roundedRect(cr, 84, 62, 132, 276, 18);
    P::inkedWith(cr, body, 9, [&] {
        const double blotches[][3] = {{100, 90, 26}, {200, 150, 30}, {110, 260, 34}, {190, 320, 24}, {150, 200, 18}};
        for (const auto& b : blotches) {
            P::ellipse(cr, b[0], b[1], b[2] * 1.3, b[2]);
            P::fill(cr, camo);
        }
    });
    for (double x = 118; x <= 182; x += 16) {
        cairo_move_to(cr, x, 300);
        cairo_line_to(cr, x, 326);
    }
    P::stroke(cr, P::INK, 5, 0.7);

    cairo_save(cr);
    // From here the origin is the turret's pivot and the gun points to -y, so a positive angle
    // turns it right. At 0.26 the muzzle's far end, 186 units out, moves about 48 units sideways.
    cairo_translate(cr, 150, 215);
    cairo_rotate(cr, turretAngle);
    cairo_rectangle(cr, -11, -176, 22, 160);
    P::inked(cr, body.shade(-0.25), 7);
    cairo_rectangle(cr, -17, -186, 34, 22);
    P::inked(cr, body.shade(-0.4), 7);
    P::ellipse(cr, 0, 0, 62, 68);
    P::inkedGradient(cr, body.shade(0.2), body.shade(-0.15), -68, 68, 9);
    P::ellipse(cr, 0, 0, 62, 68);
    P::gloss(cr, -62, -68, 62, 40, 0.3);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 18, 22, 17, 0, 2 * PI);
    P::inked(cr, body.shade(-0.3), 5);
    cairo_restore(cr);
}

void greenTank(cairo_t* cr, int) { tank(cr, Rgb::hex(0x5E9A38), Rgb::hex(0x3B6A22), 0); }

void desertTank(cairo_t* cr, int frame) {
    // The turret sweeps right, back, left and back, so the loop has no jump.
    const double sweep[] = {0, 0.26, 0, -0.26};
    tank(cr, Rgb::hex(0xD2AE68), Rgb::hex(0x9A743A), sweep[frame]);
}

}  // namespace

PackArt TanksArt::pack() {
    const Rgb dust = Rgb::hex(0x8E8260);
    return {3, 4, "smoke", 220, 200, ground, smoke, {{"tank_a", 1, greenTank, dust}, {"tank_b", 4, desertTank, dust}}};
}

}  // namespace assetgen

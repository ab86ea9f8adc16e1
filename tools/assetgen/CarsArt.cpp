/*
 * Paints a road strip, street lamps and three cars with CairoPaint, and hands the drawing
 * functions over through pack(). Each function works from back to front, so the order of calls
 * decides what covers what. The cars share upright coordinates centred on (150, 200), with the
 * front at the top, and build on common helpers for wheels, glass and lights. The ground has to
 * tile vertically, so its parts either run the full height, go through wrapped() or keep clear of
 * the edges.
 */
#include "tools/assetgen/CarsArt.hpp"

#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;
constexpr double LANE = W / 4;

const Rgb ASPHALT = Rgb::hex(0x3A3D42);
const Rgb PAINT = Rgb::hex(0xEDEDE2);
const Rgb GLASS = Rgb::hex(0x24344A);

// The arrow reaches from y - 10 at the tip to y + 70 at the foot. It is not wrapped, so the caller
// must keep that span inside the strip.
void laneArrow(cairo_t* cr, double x, double y) {
    P::polygon(cr, {{x - 9, y + 70}, {x + 9, y + 70}, {x + 9, y + 20}, {x + 24, y + 20}, {x, y - 10}, {x - 24, y + 20}, {x - 9, y + 20}});
    P::fill(cr, PAINT, 0.75);
}

void ground(cairo_t* cr) {
    P::source(cr, ASPHALT);
    cairo_paint(cr);
    // Both speckle passes below draw from this one source, so changing the count of the first
    // moves the dots of the second. The fixed seed keeps the road the same on each run.
    NoiseSource noise(202);
    // Patched asphalt and oil stains under the grain.
    const double patches[][4] = {{40, 60, 110, 70}, {430, 300, 90, 120}, {620, 20, 100, 60}};
    for (const auto& p : patches)
        P::wrapped(cr, H, [&] {
            P::roundedRect(cr, p[0], p[1], p[2], p[3], 6);
            P::fill(cr, ASPHALT.shade(-0.18), 0.8);
        });
    const double stains[][3] = {{300, 120, 26}, {100, 380, 20}, {520, 60, 18}, {690, 330, 24}};
    for (const auto& s : stains) P::wrapped(cr, H, [&] { P::shadow(cr, s[0], s[1], s[2] * 1.4, s[2], 0.35); });
    P::speckle(cr, noise, 900, W, H, ASPHALT.shade(0.25), 0.35, 1, 2.5);
    P::speckle(cr, noise, 600, W, H, ASPHALT.shade(-0.4), 0.4, 1, 2.5);
    // Worn tyre tracks down each lane.
    for (int lane = 0; lane < 4; ++lane)
        for (double offset : {-48.0, 48.0}) {
            // Two tracks, 28 wide, lie 48 to either side of the lane's centre. They run the full
            // height, so they meet themselves when the strip repeats.
            cairo_rectangle(cr, LANE * lane + LANE / 2 + offset - 14, 0, 28, H);
            P::fill(cr, Rgb::hex(0x000000), 0.12);
        }
    // Edge lines and the dashed lane lines: dashes repeat every 128, which divides the strip.
    for (double x : {14.0, W - 14}) {
        cairo_rectangle(cr, x - 5, 0, 10, H);
        P::fill(cr, Rgb::hex(0xF2C230));
    }
    for (int lane = 1; lane < 4; ++lane)
        for (double y = 0; y < H; y += 128) {
            // A dash covers 20 to 84 of each 128 step, which leaves gaps of 64 and keeps the
            // strip's edge from cutting through a dash.
            cairo_rectangle(cr, lane * LANE - 5, y + 20, 10, 64);
            P::fill(cr, PAINT);
        }
    laneArrow(cr, LANE / 2, 200);
    laneArrow(cr, LANE * 2.5, 420);
    // A manhole cover.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 3 * LANE + 60, 250, 22, 0, 2 * PI);
    P::source(cr, Rgb::hex(0x2A2C30));
    cairo_fill_preserve(cr);
    P::stroke(cr, Rgb::hex(0x55585E), 4);
}

// Variant 0 has one head in the centre, and variants 1 and 2 have a pair at x = 66 and x = 134.
// The pole stands on the left at x = 12, except in variant 2, where it stands on the right at x =
// 188. The glow's radius of 96 just fits the 200 wide tile.
void lamp(cairo_t* cr, int variant) {
    const double c = 100;
    P::glow(cr, c, c, 96, Rgb::hex(0xFFE58A), 0.45);
    const double heads[][2] = {{c, c}, {c - 34, c}, {c + 34, c}};
    // first and last are inclusive indices into heads: 0 to 0 for the single lamp, 1 to 2 for the
    // pair.
    const int first = variant == 0 ? 0 : 1;
    const int last = variant == 0 ? 0 : 2;
    const double pole = variant == 2 ? 188 : 12;
    cairo_move_to(cr, pole, c);
    cairo_line_to(cr, variant == 1 ? c + 34 : c, c);
    P::stroke(cr, Rgb::hex(0x5E636B), 8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, pole, c, 11, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0x7A8089), 4);
    for (int head = first; head <= last; ++head) {
        P::roundedRect(cr, heads[head][0] - 22, heads[head][1] - 11, 44, 22, 10);
        P::inked(cr, Rgb::hex(0x4A4F57), 4);
        P::ellipse(cr, heads[head][0], heads[head][1], 14, 6);
        P::fill(cr, Rgb::hex(0xFFF6C0));
    }
}

// Takes wheel centres and must run before the body is drawn, which hides the inner part. For a
// saloon, the left wheel spans 61 to 83 and the body starts at 72, so 11 units show.
void wheels(cairo_t* cr, double left, double right, double front, double rear) {
    for (double x : {left, right})
        for (double y : {front, rear}) {
            P::roundedRect(cr, x - 11, y - 28, 22, 56, 7);
            P::inked(cr, Rgb::hex(0x202228), 4);
        }
}

void lights(cairo_t* cr, double front, double rear, double left, double right) {
    // left and right are the sides of the body, and the lamps sit 28 in from them.
    for (double x : {left + 28, right - 28}) {
        P::ellipse(cr, x, front, 17, 9);
        P::inked(cr, Rgb::hex(0xFFF2A8), 4);
        P::roundedRect(cr, x - 14, rear - 6, 28, 10, 4);
        P::inked(cr, Rgb::hex(0xE02020), 4);
    }
}

// top and bottom are half widths around x = 150. The saloon's values (126, 54, 60, 44) give a pane
// from 96 to 204 at y = 126, widening to 90 to 210 at y = 170.
void windshield(cairo_t* cr, double y, double top, double bottom, double depth) {
    P::polygon(cr, {{150 - top, y}, {150 + top, y}, {150 + bottom, y + depth}, {150 - bottom, y + depth}});
    P::inked(cr, GLASS, 5);
    cairo_move_to(cr, 150 - top + 14, y + depth - 8);
    cairo_line_to(cr, 150 - top + 34, y + 8);
    P::stroke(cr, Rgb::hex(0xFFFFFF), 5, 0.45);
}

// A saloon body: wheels, body, glass, roof and lights; `paint` runs clipped to the body.
template <class Paint>
void saloon(cairo_t* cr, Rgb colour, Paint paint) {
    // The shadow's centre is 8 right of and 8 below the car's, so it shows on those sides as if
    // lit from the upper left.
    P::shadow(cr, 158, 208, 98, 188, 0.4);
    wheels(cr, 72, 228, 100, 296);
    P::roundedRect(cr, 72, 28, 156, 344, 50);
    P::inkedWith(cr, colour, 9, [&] { paint(cr); });
    // The inked fill has consumed the path, so the same outline is built again for the gloss to
    // fill.
    P::roundedRect(cr, 72, 28, 156, 344, 50);
    P::gloss(cr, 72, 28, 228, 200, 0.3);
    for (double x : {66.0, 234.0}) {
        P::ellipse(cr, x, 164, 10, 7);
        P::inked(cr, colour.shade(-0.2), 4);
    }
    windshield(cr, 126, 54, 60, 44);
    P::roundedRect(cr, 100, 172, 100, 104, 14);
    P::inked(cr, colour.shade(0.12), 5);
    P::polygon(cr, {{102, 278}, {198, 278}, {204, 306}, {96, 306}});
    P::inked(cr, GLASS, 5);
    lights(cr, 44, 360, 72, 228);
}

void sportsCar(cairo_t* cr, int frame) {
    const Rgb red = Rgb::hex(0xE3262E);
    saloon(cr, red, [](cairo_t* c) {
        // The stripes lie evenly about x = 150 and run past both ends of the car; the clip trims
        // them to the body, and the glass and roof drawn later cover the middle.
        for (double x : {130.0, 158.0}) {
            cairo_rectangle(c, x, 0, 12, 400);
            P::fill(c, Rgb::hex(0xFFFFFF));
        }
    });
    // The indicators blink: bright, dimming, off, coming back.
    const double glow[] = {1, 0.55, 0.08, 0.55};
    for (double x : {82.0, 218.0})
        for (double y : {40.0, 362.0}) P::glow(cr, x, y, 34, Rgb::hex(0xFFA21A), 0.95 * glow[frame]);
}

void van(cairo_t* cr, int) {
    const Rgb blue = Rgb::hex(0x2F6FD8);
    P::shadow(cr, 158, 206, 100, 192, 0.4);
    wheels(cr, 70, 230, 96, 300);
    P::roundedRect(cr, 68, 22, 164, 356, 28);
    P::inkedGradient(cr, blue.shade(0.15), blue.shade(-0.15), 22, 378, 9);
    P::roundedRect(cr, 68, 22, 164, 356, 28);
    P::gloss(cr, 68, 22, 232, 180, 0.25);
    windshield(cr, 92, 58, 64, 40);
    P::roundedRect(cr, 90, 140, 120, 222, 10);
    P::inked(cr, blue.shade(0.3), 5);
    // The two long rails and three cross bars are gathered into one path, and the single stroke
    // after the loops draws them together.
    for (double x : {112.0, 188.0}) {
        cairo_move_to(cr, x, 156);
        cairo_line_to(cr, x, 346);
    }
    for (double y : {190.0, 250.0, 310.0}) {
        cairo_move_to(cr, 112, y);
        cairo_line_to(cr, 188, y);
    }
    P::stroke(cr, Rgb::hex(0xDDE6F2), 5);
    lights(cr, 36, 366, 68, 232);
}

void taxi(cairo_t* cr, int) {
    const Rgb yellow = Rgb::hex(0xFFC61E);
    saloon(cr, yellow, [](cairo_t* c) {
        // Rows are 20 apart with squares 10 high, and every other row shifts by 5: y = 120 gives
        // 6, even, no shift; y = 140 gives 7, odd, shifted. On the right, a shifted square would
        // reach x = 233, but the clip ends it at the body's side, 228.
        for (double y = 120; y < 300; y += 20)
            for (double x : {72.0, 218.0}) {
                cairo_rectangle(c, x + ((static_cast<int>(y) / 20) % 2 == 0 ? 0 : 5), y, 10, 10);
                P::fill(c, P::INK);
            }
    });
    P::roundedRect(cr, 118, 204, 64, 36, 8);
    P::inked(cr, Rgb::hex(0xFFFFFF), 5);
    // The squares step 9 to the right and alternate between two rows, from (124, 210) to (133,
    // 222) and back up, which makes the checkered band on the sign.
    for (int square = 0; square < 6; ++square) {
        cairo_rectangle(cr, 124 + square * 9, 210 + (square % 2) * 12, 9, 12);
        P::fill(cr, P::INK);
    }
}

}  // namespace

PackArt CarsArt::pack() {
    const Rgb dust = Rgb::hex(0xA7A9AE);
    // The 4 beside car_a has to match the blink table in sportsCar; the van and the taxi ignore
    // their frame argument.
    return {2, 4, "lamp", 200, 200, ground, lamp, {{"car_a", 4, sportsCar, dust}, {"car_b", 1, van, dust}, {"car_c", 1, taxi, dust}}};
}

}  // namespace assetgen

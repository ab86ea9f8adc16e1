/*
 * Paints the launch pad ground, the star flares and two flaming rockets with cairo, and hands them
 * over as callbacks in one PackArt value. The ground is layered from slab tints and speckle up to
 * the hazard bands and lights, with one seeded noise source feeding the random parts in drawing
 * order. A rocket goes from back to front: flame, fins, nozzle, hull, portholes, gloss. The rocket
 * helpers share the fixed axis x = 150, so they have to move together.
 */
#include "tools/assetgen/RocketsArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;
constexpr double SLAB = 128;

const Rgb CONCRETE = Rgb::hex(0x464B55);

void hazardBand(cairo_t* cr, double x, double width) {
    cairo_save(cr);
    cairo_rectangle(cr, x, 0, width, H);
    cairo_clip(cr);
    P::source(cr, Rgb::hex(0xF2C230));
    cairo_paint(cr);
    // Diagonal stripes every 64: the strip height is a multiple, so they run on seamlessly.
    for (double y = -64; y < H + 64; y += 64) {
        // A stripe's right end sits `width` higher than its left, so the loop runs past the foot:
        // with a width of 30, the stripe at y = H still shows from H - 30 on the right. The clip
        // trims the rest.
        P::polygon(cr, {{x, y}, {x + width, y - width}, {x + width, y - width + 32}, {x, y + 32}});
        P::fill(cr, Rgb::hex(0x1E1E22));
    }
    cairo_restore(cr);
}

void ground(cairo_t* cr) {
    P::source(cr, CONCRETE);
    cairo_paint(cr);
    // The slabs and both speckle passes draw from this one generator, so an extra draw shifts the
    // details that come after it.
    NoiseSource noise(505);
    // Slabs of slightly different tone, then the seams between them.
    for (double y = 0; y < H; y += SLAB)
        for (double x = 0; x < W; x += SLAB) {
            cairo_rectangle(cr, x, y, SLAB, SLAB);
            P::fill(cr, noise.next() > 0 ? Rgb::hex(0xFFFFFF) : Rgb::hex(0x000000), 0.04 + 0.03 * P::unit(noise));
        }
    P::speckle(cr, noise, 700, W, H, CONCRETE.shade(0.3), 0.3, 1, 2.2);
    P::speckle(cr, noise, 500, W, H, CONCRETE.shade(-0.4), 0.35, 1, 2.2);
    for (double x = SLAB; x < W; x += SLAB) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, H);
    }
    for (double y = 0; y < H; y += SLAB) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
    }
    P::stroke(cr, Rgb::hex(0x2A2D33), 3);
    // Soot where engines fired, and the painted pad rings.
    P::wrapped(cr, H, [&] {
        // This glow spans y = -10 to 290 and crosses the top edge, hence the wrapped drawing. The
        // rings below stay between 30 and 250 and do without it.
        P::glow(cr, 384, 140, 150, Rgb::hex(0x16171A), 0.65);
        P::glow(cr, 200, 400, 90, Rgb::hex(0x16171A), 0.5);
    });
    for (double r : {110.0, 96.0}) {
        // Without a new sub-path cairo would join the two circles with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 384, 140, r, 0, 2 * PI);
    }
    P::stroke(cr, Rgb::hex(0xF2F2EA), 6, 0.55);
    for (double y : {350.0, 440.0}) {
        cairo_rectangle(cr, 460, y, 150, 10);
        P::fill(cr, Rgb::hex(0xF2F2EA), 0.5);
    }
    hazardBand(cr, 0, 30);
    hazardBand(cr, W - 30, 30);
    // Marker lights along the edges, alternately blue and red, one per slab.
    for (double y = SLAB / 2; y < H; y += SLAB)
        for (double x : {52.0, W - 52}) {
            // The cast drops the half: y = 64 gives slab 0 and blue, y = 192 gives slab 1 and red.
            const Rgb light = static_cast<int>(y / SLAB) % 2 == 0 ? Rgb::hex(0x4AB8FF) : Rgb::hex(0xFF4A4A);
            P::glow(cr, x, y, 20, light, 0.8);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 5, 0, 2 * PI);
            P::fill(cr, Rgb::hex(0xFFFFFF));
        }
}

// `variant` indexes three tints, so it must be 0 to 2. The glow widens (44, 52, 60) while the big
// star shrinks (50, 44, 38) and turns by 15 degrees a step. The centre, 60, is half the 120 given
// in pack().
void flare(cairo_t* cr, int variant) {
    const double c = 60;
    const Rgb tints[] = {Rgb::hex(0xFFFFFF), Rgb::hex(0xFFE9A8), Rgb::hex(0xBFE4FF)};
    P::glow(cr, c, c, 44 + 8 * variant, tints[variant], 0.55);
    P::star(cr, c, c, 50 - 6 * variant, 8, 4, variant * PI / 12);
    P::fill(cr, tints[variant], 0.95);
    P::star(cr, c, c, 26, 6, 4, PI / 4 + variant * PI / 12);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.8);
}

void flame(cairo_t* cr, double top, double length, double width, Rgb outer, Rgb inner) {
    P::glow(cr, 150, top + length * 0.45, length * 0.75, outer, 0.55);
    for (int layer = 0; layer < 3; ++layer) {
        // Layers share the top edge and shrink towards it: a length of 50 puts the tips 50, 36 and
        // 22 below `top`. Painting the largest first leaves the outer colours visible as rims.
        const double w = width * (1 - layer * 0.3);
        const double l = length * (1 - layer * 0.28);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 150 - w, top);
        cairo_curve_to(cr, 150 - w * 1.1, top + l * 0.5, 150 - w * 0.3, top + l * 0.8, 150, top + l);
        cairo_curve_to(cr, 150 + w * 0.3, top + l * 0.8, 150 + w * 1.1, top + l * 0.5, 150 + w, top);
        cairo_close_path(cr);
        P::fill(cr, layer == 0 ? outer : layer == 1 ? inner : Rgb::hex(0xFFFFFF), 0.95);
    }
}

// The rocket's body outline: a pointed or rounded nose, straight sides, a narrowing tail.
void body(cairo_t* cr, double halfWidth, double noseTop, double noseBottom, double tail) {
    // Leaves the outline as the current path and paints nothing; the caller inks it. The nose
    // needs more than 60 between `noseTop` and `noseBottom` to keep the curve's control points in
    // order.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 150, noseTop);
    cairo_curve_to(cr, 150 + halfWidth * 0.9, noseTop + 30, 150 + halfWidth, noseBottom - 30, 150 + halfWidth, noseBottom);
    cairo_line_to(cr, 150 + halfWidth, tail - 20);
    cairo_line_to(cr, 150 + halfWidth - 8, tail);
    cairo_line_to(cr, 150 - halfWidth + 8, tail);
    cairo_line_to(cr, 150 - halfWidth, tail - 20);
    cairo_line_to(cr, 150 - halfWidth, noseBottom);
    cairo_curve_to(cr, 150 - halfWidth, noseBottom - 30, 150 - halfWidth * 0.9, noseTop + 30, 150, noseTop);
    cairo_close_path(cr);
}

// Callers pass 2 less than the hull's half width and draw the hull afterwards, so it covers the
// fins' inner edge.
void fins(cairo_t* cr, double halfWidth, double top, double bottom, Rgb colour) {
    for (double side : {-1.0, 1.0}) {
        const double x = 150 + side * halfWidth;
        P::polygon(cr, {{x, top}, {x + side * 48, bottom - 10}, {x + side * 44, bottom + 12}, {x, bottom - 12}});
        P::inked(cr, colour, 8);
    }
}

void porthole(cairo_t* cr, double y, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, y, r + 7, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0xB8BEC8), 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, y, r, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0x5FB6F0), 4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150 - r * 0.3, y - r * 0.3, r * 0.35, 0, 2 * PI);
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.7);
}

// The flame flickers: a length and a width per frame, looping.
constexpr double FLAME_LENGTH[] = {50, 60, 46, 56};
// Shorter flames are wider: 46 goes with 28, 60 with 22. Frames must be 0 to 3.
constexpr double FLAME_WIDTH[] = {26, 22, 28, 24};

void classicRocket(cairo_t* cr, int frame) {
    const Rgb red = Rgb::hex(0xE0302A);
    flame(cr, 332, FLAME_LENGTH[frame], FLAME_WIDTH[frame], Rgb::hex(0xFF6A1A), Rgb::hex(0xFFD23A));
    fins(cr, 42, 228, 318, red);
    P::polygon(cr, {{128, 312}, {172, 312}, {182, 336}, {118, 336}});
    P::inked(cr, Rgb::hex(0x4A4E57), 7);
    body(cr, 44, 22, 130, 318);
    P::inkedWith(cr, Rgb::hex(0xF4F4F0), 9, [&] {
        // The bands are 300 wide and rely on inkedWith to hold them inside the hull. The last one
        // shades x = 164 to 194, ending at the hull's right side (150 + 44).
        cairo_rectangle(cr, 0, 0, 300, 112);
        P::fill(cr, red);
        cairo_rectangle(cr, 0, 246, 300, 14);
        P::fill(cr, red);
        cairo_rectangle(cr, 150 + 14, 0, 30, 400);
        P::fill(cr, Rgb::hex(0x000000), 0.1);
    });
    porthole(cr, 170, 22);
    // The porthole has taken over the path, so the outline is traced again for the gloss.
    body(cr, 44, 22, 130, 318);
    P::gloss(cr, 106, 0, 194, 0, 0.5);
}

void plasmaRocket(cairo_t* cr, int frame) {
    const Rgb navy = Rgb::hex(0x24408E);
    // The different offsets put this flame out of step with the other rocket's: frame 0 gives
    // length 46 and width 22 + 4 = 26.
    flame(cr, 332, FLAME_LENGTH[(frame + 2) % 4], FLAME_WIDTH[(frame + 1) % 4] + 4, Rgb::hex(0x3A7BFF), Rgb::hex(0x9FE8FF));
    fins(cr, 50, 236, 318, Rgb::hex(0xF2C230));
    P::polygon(cr, {{124, 312}, {176, 312}, {188, 336}, {112, 336}});
    P::inked(cr, Rgb::hex(0x3A3E47), 7);
    body(cr, 52, 30, 100, 318);
    P::inkedWith(cr, Rgb::hex(0xA9BED8), 9, [&] {
        cairo_rectangle(cr, 0, 0, 300, 92);
        P::fill(cr, navy);
        for (double y : {208.0, 280.0}) {
            cairo_rectangle(cr, 0, y, 300, 12);
            P::fill(cr, Rgb::hex(0xF2C230));
        }
        cairo_rectangle(cr, 150 + 18, 0, 34, 400);
        P::fill(cr, Rgb::hex(0x000000), 0.12);
    });
    porthole(cr, 136, 17);
    porthole(cr, 178, 13);
    body(cr, 52, 30, 100, 318);
    P::gloss(cr, 98, 0, 202, 0, 0.45);
}

}  // namespace

PackArt RocketsArt::pack() {
    return {5,
            4,
            "star",
            120,
            120,
            ground,
            flare,
            {{"rocket_a", 4, classicRocket, Rgb::hex(0xFFB35A)}, {"rocket_b", 4, plasmaRocket, Rgb::hex(0x9FD0FF)}}};
}

}  // namespace assetgen

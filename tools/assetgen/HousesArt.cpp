/*
 * Paints the town's scenery with Cairo calls and bundles the painters into a PackArt, where pack()
 * lists them as callbacks. The ground goes from back to front: lawn, footpath, pavements, street,
 * markings, then trees and flower beds, because later paint covers earlier paint. The houses share
 * one frame, with the axis at x = 150 and the walls ending at y = 355, and each starts with the
 * same ground shadow. Positions and colours are constants and the noise sources have fixed seeds.
 */
#include "tools/assetgen/HousesArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double W = PackArt::GROUND_WIDTH;
constexpr double H = PackArt::GROUND_HEIGHT;
constexpr double STREET_TOP = 210;
constexpr double STREET_BOTTOM = 300;
// Centre line of the footpath, which spans x = 368 to 400. The zebra crossing is placed from it
// too, so moving it moves both.
constexpr double PATH_X = 384;

const Rgb LAWN = Rgb::hex(0x5C9A48);
const Rgb TREE = Rgb::hex(0x2E6A2C);

// The shadow falls to the lower right and the highlight sits to the upper left, so the light comes
// from the top left. The highlight's far edge is about 0.35r + 0.6r = 0.95r from the centre, so it
// stays within the crown.
void tree(cairo_t* cr, double x, double y, double r) {
    P::shadow(cr, x + r * 0.35, y + r * 0.35, r * 1.05, r * 1.05, 0.35);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * PI);
    P::fill(cr, TREE);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x - r * 0.25, y - r * 0.25, r * 0.6, 0, 2 * PI);
    P::fill(cr, TREE.shade(0.25), 0.8);
}

void ground(cairo_t* cr) {
    P::source(cr, LAWN);
    cairo_paint(cr);
    // Mowing stripes.
    for (int stripe = 0; stripe < 12; stripe += 2) {
        // Stepping by two leaves a plain 64-wide band between stripes: they start at x = 0, 128
        // and so on up to 640.
        cairo_rectangle(cr, stripe * 64, 0, 64, H);
        P::fill(cr, Rgb::hex(0xFFFFFF), 0.05);
    }
    NoiseSource noise(101);
    P::speckle(cr, noise, 260, W, H, LAWN.shade(-0.3), 0.25, 2, 5);
    P::speckle(cr, noise, 160, W, H, LAWN.shade(0.35), 0.25, 2, 4);

    // The gravel footpath runs the whole strip; the street crosses it.
    cairo_save(cr);
    cairo_rectangle(cr, PATH_X - 16, 0, 32, H);
    // cairo_paint covers all of the current clip, so without this the gravel colour would flood
    // the lawn.
    cairo_clip(cr);
    P::source(cr, Rgb::hex(0xCDBE94));
    cairo_paint(cr);
    // The speckles are given a size but no origin, so the origin moves to the path's corner. The
    // clip was set before the move and stays where it was; the restore undoes both.
    cairo_translate(cr, PATH_X - 16, 0);
    P::speckle(cr, noise, 80, 32, H, Rgb::hex(0x9C8C66), 0.5, 1.5, 3);
    cairo_restore(cr);
    for (double side : {PATH_X - 16, PATH_X + 16}) {
        cairo_move_to(cr, side, 0);
        cairo_line_to(cr, side, H);
        P::stroke(cr, Rgb::hex(0x8C7E58), 3, 0.6);
    }

    // One slab from y = 192 to 318 serves both pavements, as the street then covers its middle. It
    // also hides the footpath there, so it has to come after the path.
    cairo_rectangle(cr, 0, STREET_TOP - 18, W, STREET_BOTTOM - STREET_TOP + 36);
    P::fill(cr, Rgb::hex(0xC9C3B4));  // pavements
    // The lower joints are shifted by half a slab, 24 of 48. All the joints gather in one path and
    // are stroked together after the loop.
    for (double x = 0; x < W; x += 48) {
        cairo_move_to(cr, x, STREET_TOP - 18);
        cairo_line_to(cr, x, STREET_TOP);
        cairo_move_to(cr, x + 24, STREET_BOTTOM);
        cairo_line_to(cr, x + 24, STREET_BOTTOM + 18);
    }
    P::stroke(cr, Rgb::hex(0x9E9888), 2);
    cairo_save(cr);
    cairo_rectangle(cr, 0, STREET_TOP, W, STREET_BOTTOM - STREET_TOP);
    cairo_clip(cr);
    P::source(cr, Rgb::hex(0x555A61));
    cairo_paint(cr);
    cairo_translate(cr, 0, STREET_TOP);
    P::speckle(cr, noise, 120, W, STREET_BOTTOM - STREET_TOP, Rgb::hex(0x3E4248), 0.6, 1.5, 3.5);
    cairo_restore(cr);
    for (double x = 16; x < W; x += 96) {
        cairo_rectangle(cr, x, (STREET_TOP + STREET_BOTTOM) / 2 - 3, 52, 6);
        P::fill(cr, Rgb::hex(0xF2F2EA));
    }
    // A zebra crossing where the footpath meets the street.
    for (double y = STREET_TOP + 8; y < STREET_BOTTOM - 8; y += 16) {
        cairo_rectangle(cr, PATH_X - 34, y, 68, 9);
        P::fill(cr, Rgb::hex(0xF2F2EA), 0.9);
    }

    // Trees and flower beds off the street and the path.
    const double trees[][3] = {{70, 60, 34}, {180, 120, 26}, {290, 40, 30}, {520, 90, 38}, {660, 40, 28},
                               {720, 150, 24}, {110, 390, 36}, {250, 440, 28}, {500, 380, 30}, {640, 450, 36},
                               {300, 360, 22}, {40, 480, 24}};
    // Each row is centre x, centre y and radius. The crowns keep clear of the pavements: the
    // nearest above ends at y = 174 (150 + 24), the nearest below starts at 338 (360 - 22).
    for (const auto& t : trees) P::wrapped(cr, H, [&] { tree(cr, t[0], t[1], t[2]); });
    const Rgb petals[] = {Rgb::hex(0xF25C78), Rgb::hex(0xFFD447), Rgb::hex(0xFFFFFF)};
    for (int bed = 0; bed < 3; ++bed) {
        const double x = 150 + bed * 240;
        const double y = bed == 1 ? 150 : 400;
        P::roundedRect(cr, x - 40, y - 14, 80, 28, 14);
        P::fill(cr, Rgb::hex(0x7A5A3A));
        // Each bed has its own seed, so changing the speckles or another bed leaves its flowers
        // where they are.
        NoiseSource flowers(200 + bed);
        for (int f = 0; f < 14; ++f) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x - 32 + 64 * P::unit(flowers), y - 8 + 16 * P::unit(flowers), 4, 0, 2 * PI);
            P::fill(cr, petals[f % 3]);
        }
    }
}

// The variant picks a row of the table, so it must be from 0 to DECORATION_VARIANTS - 1. Each puff
// is x, y and radius.
void cloud(cairo_t* cr, int variant) {
    static const double layouts[PackArt::DECORATION_VARIANTS][6][3] = {
        {{90, 95, 52}, {150, 70, 62}, {215, 92, 50}, {120, 115, 42}, {185, 118, 44}, {250, 110, 30}},
        {{70, 100, 40}, {125, 80, 55}, {190, 75, 60}, {245, 100, 42}, {160, 115, 45}, {100, 118, 30}},
        {{110, 90, 58}, {175, 95, 56}, {140, 118, 40}, {60, 110, 34}, {235, 112, 36}, {200, 70, 40}}};
    // A soft shadow side, then the bright puffs.
    for (const auto& puff : layouts[variant]) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, puff[0] + 6, puff[1] + 10, puff[2], 0, 2 * PI);
    }
    // The puffs are filled as one path, so overlaps get the opacity once. Filled one by one at
    // 0.55, two overlapping puffs would reach about 0.8 and show their outlines.
    P::fill(cr, Rgb::hex(0xB8C6D8), 0.55);
    for (const auto& puff : layouts[variant]) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, puff[0], puff[1], puff[2], 0, 2 * PI);
    }
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.9);
    for (const auto& puff : layouts[variant]) {
        cairo_new_sub_path(cr);
        // The highlights are smaller and move up and left with the puff's size: {90, 95, 52} gives
        // a centre of (79.6, 82) and a radius of 28.6.
        cairo_arc(cr, puff[0] - puff[2] * 0.2, puff[1] - puff[2] * 0.25, puff[2] * 0.55, 0, 2 * PI);
    }
    P::fill(cr, Rgb::hex(0xFFFFFF), 0.6);
}

void window(cairo_t* cr, double x, double y, double w, double h, Rgb glass) {
    cairo_rectangle(cr, x, y, w, h);
    P::inked(cr, glass, 6);
    // The bars stop 3 short of each edge, half the ink width of 6, to leave the outline unbroken.
    cairo_move_to(cr, x + w / 2, y + 3);
    cairo_line_to(cr, x + w / 2, y + h - 3);
    cairo_move_to(cr, x + 3, y + h / 2);
    cairo_line_to(cr, x + w - 3, y + h / 2);
    P::stroke(cr, Rgb::hex(0xFFFFFF), 4);
}

void door(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
    // The extra 10 equals the corner radius, so the sides run straight down to y + h and only the
    // part below that line is rounded.
    P::roundedRect(cr, x, y, w, h + 10, 10);
    P::inked(cr, colour, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - 11, y + h * 0.55, 4, 0, 2 * PI);
    P::fill(cr, Rgb::hex(0xFFD447));
}

void groundShadow(cairo_t* cr) { P::shadow(cr, 150, 360, 130, 20); }

void cottage(cairo_t* cr, int) {
    groundShadow(cr);
    cairo_rectangle(cr, 55, 190, 190, 165);
    P::inkedGradient(cr, Rgb::hex(0xF6E9CC), Rgb::hex(0xDCC79C), 190, 355, 9);
    P::polygon(cr, {{26, 208}, {150, 60}, {274, 208}});
    P::inkedGradient(cr, Rgb::hex(0xEC5235), Rgb::hex(0xB12E1C), 60, 208, 9);
    for (double y : {120.0, 160.0}) {
        // Half the roof's width at this height: the roof widens from 0 to 124 over 148. At y = 120
        // that is about 50, and the inset of 8 leaves a line from about x = 108 to 192.
        const double half = (y - 60) / 148 * 124;
        cairo_move_to(cr, 150 - half + 8, y);
        cairo_line_to(cr, 150 + half - 8, y);
    }
    P::stroke(cr, Rgb::hex(0x8E2314), 4, 0.7);
    // Painted after the tile lines, as it covers the middle of the one at y = 160.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 168, 17, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0x8FD3F4), 6);
    window(cr, 72, 222, 46, 44, Rgb::hex(0x8FD3F4));
    window(cr, 182, 222, 46, 44, Rgb::hex(0x8FD3F4));
    door(cr, 126, 278, 48, 77, Rgb::hex(0x8B4A2B));
}

void townHouse(cairo_t* cr, int) {
    groundShadow(cr);
    cairo_rectangle(cr, 72, 76, 156, 279);
    P::inkedGradient(cr, Rgb::hex(0x5C9CEB), Rgb::hex(0x2F5EAD), 76, 355, 9);
    // The aerial goes before the roof slab, which then hides the foot of the mast.
    cairo_move_to(cr, 150, 56);
    cairo_line_to(cr, 150, 22);
    cairo_move_to(cr, 134, 32);
    cairo_line_to(cr, 166, 32);
    P::stroke(cr, P::INK, 6);
    cairo_rectangle(cr, 58, 52, 184, 30);
    P::inked(cr, Rgb::hex(0x3A3F4B), 9);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 2; ++column) {
            const double x = 92 + column * 76;
            const double y = 104 + row * 62;
            cairo_rectangle(cr, x, y, 40, 44);
            P::inked(cr, Rgb::hex(0xFFE07A), 5);
            // The sill overlaps the window's lower edge, so it follows its window. The lowest sill
            // ends at y = 279, above the door at 292.
            cairo_rectangle(cr, x - 5, y + 44, 50, 7);
            P::inked(cr, Rgb::hex(0xE8EEF6), 4);
        }
    door(cr, 127, 292, 46, 63, Rgb::hex(0xD8432F));
}

void smoke(cairo_t* cr, int frame) {
    for (int puff = 0; puff < 3; ++puff) {
        // The puffs are a third of a cycle apart, and frame 4 would equal frame 0, so four frames
        // loop. Frame 1, puff 2 has a phase of about 0.92: y is about 25, the radius about 25 and
        // the fill opacity about 0.34.
        const double phase = std::fmod(frame / 4.0 + puff / 3.0, 1.0);
        const double x = 214 + 18 * std::sin(phase * 2 * PI);
        const double y = 82 - 62 * phase;
        const double r = 11 + 15 * phase;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * PI);
        P::source(cr, Rgb::hex(0xF2F2F2), 0.95 * (1 - phase * 0.7));
        cairo_fill_preserve(cr);
        P::stroke(cr, Rgb::hex(0x8E939B), 4, 0.9 * (1 - phase * 0.7));
    }
}

void smokingHouse(cairo_t* cr, int frame) {
    groundShadow(cr);
    // The chimney comes before the roof, which reaches y = 171 at the chimney's right side and
    // nearly hides its square foot at 180.
    cairo_rectangle(cr, 194, 100, 36, 80);
    P::inked(cr, Rgb::hex(0xB5523B), 7);
    cairo_rectangle(cr, 188, 92, 48, 16);
    P::inked(cr, Rgb::hex(0x8E3A2A), 6);
    cairo_rectangle(cr, 48, 202, 204, 153);
    P::inkedGradient(cr, Rgb::hex(0xFAD456), Rgb::hex(0xDDA626), 202, 355, 9);
    P::polygon(cr, {{22, 214}, {150, 100}, {278, 214}});
    P::inkedGradient(cr, Rgb::hex(0x4DB868), Rgb::hex(0x2A7A42), 100, 214, 9);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 150, 172, 17, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0xFFF3C4), 6);
    window(cr, 66, 236, 48, 46, Rgb::hex(0x9BDCF8));
    window(cr, 186, 236, 48, 46, Rgb::hex(0x9BDCF8));
    door(cr, 128, 282, 44, 73, Rgb::hex(0x2A7A42));
    smoke(cr, frame);
}

}  // namespace

// The number after each house's name is its frame count. house_c needs 4 to match the cycle in
// smoke(); the other two painters ignore the frame and have 1.
PackArt HousesArt::pack() {
    const Rgb plaster = Rgb::hex(0xCDBB98);
    return {1,
            4,
            "cloud",
            300,
            170,
            ground,
            cloud,
            {{"house_a", 1, cottage, plaster}, {"house_b", 1, townHouse, Rgb::hex(0x9AB4D6)}, {"house_c", 4, smokingHouse, plaster}}};
}

}  // namespace assetgen

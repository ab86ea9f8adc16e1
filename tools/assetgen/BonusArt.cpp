/*
 * Draws the five bonus tiles, each as a short looping animation. A tile's function first paints
 * the shared medallion in its own colour and then its symbol on top, so medallion() has to come
 * first. All movement is worked out from the frame number alone, with nothing remembered between
 * calls, so frames can be drawn in any order. Outlines are often made by painting a wide dark
 * shape and then a narrower light one over it.
 */
#include "tools/assetgen/BonusArt.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
// The medallion, the arrows and the wheel follow this centre, but the snail, the bomb and the gems
// use fixed coordinates. A change to the box size would move the first group and leave the second
// behind.
constexpr double CX = TargetArt::BOX_WIDTH / 2;
constexpr double CY = TargetArt::BOX_HEIGHT / 2;
constexpr double RADIUS = 112;

const Rgb GOLD = Rgb::hex(0xFFC928);
const Rgb WHITE = Rgb::hex(0xFFFFFF);

// The burst and the medallion every bonus sits on; the burst turns a little each frame.
void medallion(cairo_t* cr, Rgb colour, int frame) {
    P::glow(cr, CX, CY, 142, GOLD, 0.7);
    // A burst of 12 points looks the same after PI / 6, which is four steps of PI / 24, so frame 4
    // would match frame 0.
    P::star(cr, CX, CY, 138, 106, 12, frame * PI / 24);
    P::fill(cr, GOLD, 0.9);
    // Three discs of radius 112, 106 and 94 are stacked from large to small, leaving a dark ring 6
    // pixels wide and a white one 12 wide.
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, RADIUS, 0, 2 * PI);
    P::fill(cr, P::INK);
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, RADIUS - 6, 0, 2 * PI);
    P::fill(cr, WHITE);
    // The inner circle sits up and to the left of the centre, so the face looks lit from that
    // side.
    cairo_pattern_t* face = cairo_pattern_create_radial(CX - 30, CY - 40, 10, CX, CY, RADIUS - 18);
    const Rgb light = colour.shade(0.35);
    const Rgb dark = colour.shade(-0.3);
    cairo_pattern_add_color_stop_rgb(face, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(face, 1, dark.r, dark.g, dark.b);
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, RADIUS - 18, 0, 2 * PI);
    cairo_set_source(cr, face);
    // The path is preserved for the ink stroke below. The pattern can be released before that,
    // since the context holds its own reference to it.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    P::stroke(cr, P::INK, 5);
    P::ellipse(cr, CX - 10, CY - 62, 66, 26);
    P::fill(cr, WHITE, 0.22);
}

// Angles start at twelve o'clock and run clockwise, unlike cairo's own: a hand of length 38 from
// (152, 196) at PI / 2 ends at (190, 196).
void hand(cairo_t* cr, double cx, double cy, double angle, double length, double width) {
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + length * std::sin(angle), cy - length * std::cos(angle));
    P::stroke(cr, P::INK, width);
}

void slow(cairo_t* cr, int frame) {
    medallion(cr, Rgb::hex(0x1AA6C8), frame);
    // The snail's foot and head, then its clock shell.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 76, 270);
    cairo_curve_to(cr, 100, 250, 210, 250, 232, 262);
    cairo_curve_to(cr, 236, 236, 246, 214, 256, 210);
    cairo_curve_to(cr, 268, 214, 266, 250, 252, 284);
    cairo_curve_to(cr, 200, 296, 110, 294, 76, 270);
    cairo_close_path(cr);
    P::inked(cr, Rgb::hex(0xA8E06A), 7);
    for (double x : {246.0, 262.0}) {
        cairo_move_to(cr, x - 4, 214);
        cairo_line_to(cr, x, 178);
        P::stroke(cr, P::INK, 5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, 176, 7, 0, 2 * PI);
        P::inked(cr, Rgb::hex(0xA8E06A), 4);
    }
    const double sx = 152, sy = 196;
    cairo_new_sub_path(cr);
    cairo_arc(cr, sx, sy, 64, 0, 2 * PI);
    P::inked(cr, Rgb::hex(0xF28A1A), 8);
    cairo_new_sub_path(cr);
    cairo_arc(cr, sx, sy, 50, 0, 2 * PI);
    P::inked(cr, WHITE, 5);
    // The twelve ticks collect in one path and are stroked together after the loop. Tick 3 runs
    // from (192, 196) to (198, 196).
    for (int tick = 0; tick < 12; ++tick) {
        const double a = tick * PI / 6;
        cairo_move_to(cr, sx + 40 * std::sin(a), sy - 40 * std::cos(a));
        cairo_line_to(cr, sx + 46 * std::sin(a), sy - 46 * std::cos(a));
    }
    P::stroke(cr, P::INK, 4);
    // The short hand stays at ten o'clock while the long one turns.
    hand(cr, sx, sy, -PI / 3, 26, 8);
    hand(cr, sx, sy, frame * PI / 2, 38, 6);  // a quarter turn a frame
    cairo_new_sub_path(cr);
    cairo_arc(cr, sx, sy, 6, 0, 2 * PI);
    P::fill(cr, Rgb::hex(0xE0302A));
}

void bomb(cairo_t* cr, int frame) {
    medallion(cr, Rgb::hex(0xE3402B), frame);
    const double bx = 140, by = 218;
    // The fuse is traced twice, 12 wide in ink and 6 wide in tan, which leaves 3 pixels of outline
    // on either side. It comes before the cap and the body so that they hide its lower end.
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 186, 160);
    cairo_curve_to(cr, 206, 130, 196, 110, 220, 100);
    P::stroke(cr, P::INK, 12);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 186, 160);
    cairo_curve_to(cr, 206, 130, 196, 110, 220, 100);
    P::stroke(cr, Rgb::hex(0xD9B77A), 6);
    cairo_save(cr);
    // The cap's centre lies about 67 pixels from the bomb's centre, just outside the body's radius
    // of 64. The body is painted next and covers the cap's inner edge, so the two look joined.
    cairo_translate(cr, 182, 166);
    cairo_rotate(cr, PI / 4);
    cairo_rectangle(cr, -18, -14, 36, 28);
    P::inked(cr, Rgb::hex(0x6A6E78), 6);
    cairo_restore(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, bx, by, 64, 0, 2 * PI);
    P::inkedGradient(cr, Rgb::hex(0x4A4E5A), Rgb::hex(0x111217), by - 64, by + 64, 8);
    P::ellipse(cr, bx - 24, by - 26, 20, 13);
    P::fill(cr, WHITE, 0.55);
    // The spark at the fuse's end changes shape each frame.
    const double size[] = {1, 0.7, 1.15, 0.8};
    // `frame` indexes the table directly and has to stay within 0 to 3. Frame 2 is the largest,
    // with a glow of 46 * 1.15 = 52.9.
    P::glow(cr, 222, 98, 46 * size[frame], Rgb::hex(0xFFB020), 0.9);
    P::star(cr, 222, 98, 36 * size[frame], 12 * size[frame], 6, frame * PI / 7);
    P::inked(cr, Rgb::hex(0xFFE45C), 4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 222, 98, 8 * size[frame], 0, 2 * PI);
    P::fill(cr, WHITE);
}

void gem(cairo_t* cr, double cx, double cy, double size, Rgb colour) {
    // The proportions hang on `size`: at (96, 220) with size 40, the flat top is at y = 200.2, the
    // widest line at y = 217.8 from x = 56 to x = 136, and the tip at y = 264.
    const double w = size, h = size * 1.1;
    P::polygon(cr, {{cx - w * 0.5, cy - h * 0.45}, {cx + w * 0.5, cy - h * 0.45}, {cx + w, cy - h * 0.05}, {cx, cy + h}, {cx - w, cy - h * 0.05}});
    P::inkedGradient(cr, colour.shade(0.45), colour.shade(-0.25), cy - h * 0.45, cy + h, 7);
    cairo_move_to(cr, cx - w, cy - h * 0.05);
    cairo_line_to(cr, cx + w, cy - h * 0.05);
    // One zigzag from the top left corner down to the tip and up to the top right corner gives the
    // inner facets.
    cairo_move_to(cr, cx - w * 0.5, cy - h * 0.45);
    cairo_line_to(cr, cx - w * 0.25, cy - h * 0.05);
    cairo_line_to(cr, cx, cy + h);
    cairo_line_to(cr, cx + w * 0.25, cy - h * 0.05);
    cairo_line_to(cr, cx + w * 0.5, cy - h * 0.45);
    P::stroke(cr, P::INK, 3, 0.6);
    P::polygon(cr, {{cx - w * 0.45, cy - h * 0.4}, {cx - w * 0.05, cy - h * 0.4}, {cx - w * 0.2, cy - h * 0.1}, {cx - w * 0.75, cy - h * 0.1}});
    P::fill(cr, WHITE, 0.55);
}

void crystals(cairo_t* cr, int frame) {
    medallion(cr, Rgb::hex(0x7B3FD0), frame);
    gem(cr, 96, 220, 40, Rgb::hex(0xF04BA8));
    gem(cr, 204, 220, 40, Rgb::hex(0x3FD08A));
    // The large gem comes last because it overlaps both small ones.
    gem(cr, 150, 178, 56, Rgb::hex(0x35C8F0));
    // A sparkle travels over the gems.
    const double sparkle[][2] = {{134, 150}, {190, 196}, {110, 212}, {168, 240}};
    // The sparkle has one place for each of four frames, so `frame` must not go past 3 here
    // either.
    P::glow(cr, sparkle[frame][0], sparkle[frame][1], 30, WHITE, 0.9);
    P::star(cr, sparkle[frame][0], sparkle[frame][1], 24, 5, 4);
    P::fill(cr, WHITE);
}

void arrow(cairo_t* cr, double start) {
    const double r = 66;
    // The shaft covers 129.6 degrees. Two arrows half a turn apart leave gaps of 50.4 degrees, of
    // which a head takes about 20.
    const double sweep = PI * 0.72;
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, r, start, start + sweep);
    P::stroke(cr, P::INK, 30);
    const double end = start + sweep;
    const double tipX = CX + r * std::cos(end + 0.35), tipY = CY + r * std::sin(end + 0.35);
    const double baseX = CX + r * std::cos(end), baseY = CY + r * std::sin(end);
    // The head's base lies along the radius, 28 pixels to either side of the shaft's middle line,
    // and its tip is 0.35 radians further round.
    const double ox = std::cos(end) * 28, oy = std::sin(end) * 28;
    P::polygon(cr, {{baseX - ox, baseY - oy}, {baseX + ox, baseY + oy}, {tipX, tipY}});
    P::inked(cr, WHITE, 7);
    // The white shaft goes over the ink one, 18 on 30, leaving 6 pixels of outline on either side.
    // Painted after the head, it also covers the line across the head's base, so shaft and head
    // read as one shape.
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, r, start, start + sweep);
    P::stroke(cr, WHITE, 18);
}

void turn(cairo_t* cr, int frame) {
    medallion(cr, Rgb::hex(0xF07A12), frame);
    // Two arrows half a turn apart: an eighth of a turn a frame comes round in 4 frames.
    const double turned = frame * PI / 4;
    arrow(cr, turned - PI / 2);
    arrow(cr, turned + PI / 2);
}

void spin(cairo_t* cr, int frame) {
    medallion(cr, Rgb::hex(0x2C9A3C), frame);
    const double r = 78;
    // Eight segments in two colours: turning a sixteenth a frame repeats after 4 frames.
    const double turned = frame * PI / 8;
    for (int segment = 0; segment < 8; ++segment) {
        const double a0 = turned + segment * PI / 4;
        cairo_move_to(cr, CX, CY);
        cairo_arc(cr, CX, CY, r, a0, a0 + PI / 4);
        cairo_close_path(cr);
        P::inked(cr, segment % 2 == 0 ? Rgb::hex(0xE0302A) : Rgb::hex(0xFFE45C), 4);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, r, 0, 2 * PI);
    P::stroke(cr, P::INK, 8);
    for (int peg = 0; peg < 8; ++peg) {
        // The pegs sit on the borders between segments and use the same `turned`, so they move
        // with the wheel.
        const double a = turned + peg * PI / 4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, CX + (r - 2) * std::cos(a), CY + (r - 2) * std::sin(a), 5, 0, 2 * PI);
        P::inked(cr, WHITE, 3);
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, CX, CY, 16, 0, 2 * PI);
    P::inked(cr, GOLD, 5);
    // The pointer ignores `turned` and stays at the top. It is drawn last, with its tip 14 pixels
    // inside the rim, over the wheel and the pegs.
    P::polygon(cr, {{CX - 16, CY - r - 22}, {CX + 16, CY - r - 22}, {CX, CY - r + 14}});
    P::inked(cr, WHITE, 6);
}

}  // namespace

// FRAMES is tied to the drawings above: the burst, the clock hand, the arrows and the wheel come
// round after 4 frames, and the tables in bomb() and crystals() hold 4 entries. Changing it means
// changing those steps and tables too.
std::vector<TargetArt> BonusArt::tiles() {
    const Rgb sparkle = Rgb::hex(0xFFE27A);
    return {{"slow", FRAMES, slow, Rgb::hex(0x9FE6F5)},
            {"bomb", FRAMES, bomb, Rgb::hex(0x6A6A6A)},
            {"crystals", FRAMES, crystals, Rgb::hex(0xD7B8FF)},
            {"turn", FRAMES, turn, sparkle},
            {"spin", FRAMES, spin, sparkle}};
}

}  // namespace assetgen

/*
 * Draws one frame of a burst, with time t running from 0 at the first frame to 1 at the last. The
 * shards are cut afresh on each call and nothing is kept between frames: the seed alone makes a
 * shard the same one from frame to frame, and only t moves it. The layers go down in order, dust
 * first, then the shards, each a clipped copy of the target's first picture, and the sparks on
 * top.
 */
#include "tools/assetgen/Shatter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>


namespace assetgen {
namespace {

constexpr double PI = std::numbers::pi;
constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr double LEFT = 24;
constexpr double TOP = 24;
constexpr double RIGHT = TargetArt::BOX_WIDTH - 24;
constexpr double BOTTOM = TargetArt::BOX_HEIGHT - 24;
constexpr double CENTRE_X = TargetArt::BOX_WIDTH / 2;
constexpr double CENTRE_Y = TargetArt::BOX_HEIGHT / 2;

struct Point {
    double x, y;
};

struct Shard {
    std::array<Point, 3> corners;
    Point centre;
    Point heading;  // where it flies, in box units at the end of the burst
    double spin;    // radians at the end of the burst
};

// Splits the grid's 12 cells into two triangles each, which gives 24 shards; neighbours share grid
// points, so the cut leaves no gaps. The order of the noise draws is part of the result: one draw
// more or fewer shifts all later values and changes the shards of a given seed.
std::vector<Shard> cut(std::uint64_t seed) {
    NoiseSource noise(seed);
    const double cellW = (RIGHT - LEFT) / COLUMNS;
    const double cellH = (BOTTOM - TOP) / ROWS;
    std::vector<std::vector<Point>> grid(ROWS + 1, std::vector<Point>(COLUMNS + 1));
    for (int row = 0; row <= ROWS; ++row)
        for (int column = 0; column <= COLUMNS; ++column) {
            Point& p = grid[row][column];
            p = {LEFT + column * cellW, TOP + row * cellH};
            // Inner points wander, so the cracks run crooked; the rim stays straight.
            if (row > 0 && row < ROWS && column > 0 && column < COLUMNS) {
                p.x += noise.next() * 0.3 * cellW;
                p.y += noise.next() * 0.3 * cellH;
            }
        }
    std::vector<Shard> shards;
    for (int row = 0; row < ROWS; ++row)
        for (int column = 0; column < COLUMNS; ++column) {
            const Point a = grid[row][column], b = grid[row][column + 1], c = grid[row + 1][column + 1], d = grid[row + 1][column];
            // The corners a to d run clockwise from the top left; the coin picks the cut a-c or
            // b-d.
            const bool slash = noise.next() > 0;
            const std::array<std::array<Point, 3>, 2> halves =
                slash ? std::array<std::array<Point, 3>, 2>{{{a, b, c}, {a, c, d}}} : std::array<std::array<Point, 3>, 2>{{{a, b, d}, {b, c, d}}};
            for (const auto& corners : halves) {
                Shard shard{corners, {(corners[0].x + corners[1].x + corners[2].x) / 3, (corners[0].y + corners[1].y + corners[2].y) / 3},
                            {}, 0};
                const double dx = shard.centre.x - CENTRE_X;
                const double dy = shard.centre.y - CENTRE_Y;
                // The floor of 1 avoids a division by zero for a shard centred on the middle of
                // the box.
                const double length = std::max(std::hypot(dx, dy), 1.0);
                const double reach = 30 + 50 * CairoPaint::unit(noise);
                shard.heading = {dx / length * reach + noise.next() * 14, dy / length * reach + noise.next() * 14};
                shard.spin = noise.next() * 1.8;
                shards.push_back(shard);
            }
        }
    return shards;
}

void trace(cairo_t* cr, const Shard& shard) {
    cairo_new_path(cr);
    // With no current point yet, the first cairo_line_to acts as a move.
    for (const Point& p : shard.corners) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void dust(cairo_t* cr, Rgb colour, double t, std::uint64_t seed) {
    // The constant gives the dust a noise sequence apart from the shards' and the sparks'. The
    // draws repeat in each frame, so a puff keeps its angle while t pushes it outwards and swells
    // it.
    NoiseSource noise(seed ^ 0x9E3779B97F4A7C15ULL);
    const double alpha = 0.6 * std::pow(1 - t, 1.3);
    if (alpha <= 0) return;
    for (int puff = 0; puff < 6; ++puff) {
        const double angle = puff * PI / 3 + noise.next() * 0.4;
        const double distance = (20 + 55 * t) * (0.7 + 0.3 * CairoPaint::unit(noise));
        const double radius = (45 + 60 * t) * (0.8 + 0.3 * CairoPaint::unit(noise));
        CairoPaint::glow(cr, CENTRE_X + distance * std::cos(angle), CENTRE_Y + distance * std::sin(angle) * 1.2, radius, colour, alpha);
    }
}

void sparks(cairo_t* cr, double t, std::uint64_t seed) {
    // Sparks show in frames 0 to 2 only: at t = 2/6 alpha is about 0.27, at 3/6 it is -0.1.
    const double alpha = 1 - 2.2 * t;
    if (alpha <= 0) return;
    NoiseSource noise(seed ^ 0xD1B54A32D192ED03ULL);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int spark = 0; spark < 10; ++spark) {
        const double angle = spark * 2 * PI / 10 + noise.next() * 0.25;
        const double inner = 40 + 90 * t;
        const double outer = inner + 28 + 20 * CairoPaint::unit(noise);
        cairo_move_to(cr, CENTRE_X + inner * std::cos(angle), CENTRE_Y + inner * std::sin(angle));
        cairo_line_to(cr, CENTRE_X + outer * std::cos(angle), CENTRE_Y + outer * std::sin(angle));
    }
    CairoPaint::stroke(cr, Rgb::hex(0xFFE066), 7, alpha);
    cairo_restore(cr);
}

}  // namespace

void Shatter::draw(cairo_t* cr, const TargetArt& target, int frame, std::uint64_t seed) {
    const double t = static_cast<double>(frame) / (FRAMES - 1);
    dust(cr, target.dust, t, seed);
    if (frame == 0) CairoPaint::glow(cr, CENTRE_X, CENTRE_Y, 150, Rgb::hex(0xFFF4C8), 0.85);

    const double alpha = 1 - 0.85 * t * t;
    const double scale = 1 - 0.35 * t;
    for (const Shard& shard : cut(seed)) {
        cairo_save(cr);
        // The transforms act on the shape last to first: the shard's centre goes to the origin,
        // the shard shrinks and turns about it, then moves to its place in flight.
        cairo_translate(cr, shard.centre.x + shard.heading.x * t, shard.centre.y + shard.heading.y * t);
        cairo_rotate(cr, shard.spin * t);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -shard.centre.x, -shard.centre.y);
        trace(cr, shard);
        cairo_clip(cr);
        // A group as small as the shard: its broken edge is drawn only where the target is.
        cairo_push_group(cr);
        target.draw(cr, 0);
        // cairo_clip used up the first path, so the outline is traced again for the edge.
        trace(cr, shard);
        // Popping the group restores the state saved at the push, so ATOP does not reach the paint
        // below, which fades the finished shard as one picture, down to 1 - 0.85 = 0.15 in the
        // last frame.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        // Fresh cracks show light; flying shards show their dark broken edges.
        if (frame == 0) CairoPaint::stroke(cr, Rgb::hex(0xFFFFFF), 6, 0.95);
        else CairoPaint::stroke(cr, CairoPaint::INK, 6, 0.85);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    sparks(cr, t, seed);
}

}  // namespace assetgen

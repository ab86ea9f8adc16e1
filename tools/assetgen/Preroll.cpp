/*
 * Paints the preroll picture and returns it as PNG data. Preroll::png() first checks the font and
 * the canvas, then calls the drawing steps from the farthest layer to the nearest, each painting
 * over the last on one shared cairo context. The steps meet through the layout constants, such as
 * the horizon, the tile row and the smashed tile's index, while the monster's outline uses fixed
 * coordinates that must be moved by hand if those change. Scattered details come from fixed noise
 * seeds, so they land in the same places on each run.
 */
#include "tools/assetgen/Preroll.hpp"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "tools/assetgen/CairoCanvas.hpp"
#include "tools/assetgen/CairoPaint.hpp"
#include "tools/assetgen/FontOutline.hpp"
#include "tools/assetgen/NoiseSource.hpp"

namespace assetgen {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double W = Preroll::WIDTH;
constexpr double H = Preroll::HEIGHT;
constexpr double HORIZON = 1060;
// The monster's feet are drawn at literal heights that fit this value: the hind foot ends at y
// 1112 and the front one at 1120.
constexpr double TILE_TOP = 1112;
constexpr double TILE_HEIGHT = 96;
constexpr double TILE_WIDTH = 108;
constexpr double TILE_GAP = 12;
constexpr double TILE_LEFT = 30;
constexpr int TILES = 6;
constexpr int SMASHED_TILE = 3;
constexpr double SUN_X = 500;
constexpr double SUN_Y = 600;

void addStop(cairo_pattern_t* pattern, double offset, Rgb c, double alpha = 1) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, alpha);
}

// Fills the current path with `pattern` and releases it.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern) {
    // The context takes its own reference to the pattern, so the caller's can be dropped here. The
    // pattern passed in must not be used afterwards.
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// Adds a path only, and the caller fills it. The transform is undone before that, but the points
// already placed keep it. Positive degrees turn clockwise on screen, since y points down, so -22
// lifts the right end.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry, double degrees = 0) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, degrees * PI / 180);
    cairo_scale(cr, rx, ry);
    // Keeps the arc from being joined by a line to a point left over from an earlier path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void triangle(cairo_t* cr, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_line_to(cr, x3, y3);
    cairo_close_path(cr);
}

void limb(cairo_t* cr, std::initializer_list<double> points, double width) {
    // `points` is a flat list of x, y pairs and must hold at least one pair. {470, 700, 560, 560}
    // gives a single segment, and a trailing odd number would be skipped. The stroke is painted at
    // once, and the width, cap and join stay set on the context.
    const double* p = points.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < points.size(); i += 2) cairo_line_to(cr, p[i], p[i + 1]);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void drawSky(cairo_t* cr) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, HORIZON);
    addStop(sky, 0.0, {0.07, 0.04, 0.20});
    addStop(sky, 0.35, {0.28, 0.11, 0.42});
    addStop(sky, 0.70, {0.85, 0.35, 0.38});
    addStop(sky, 1.0, {1.0, 0.72, 0.42});
    cairo_rectangle(cr, 0, 0, W, HORIZON);
    fillWith(cr, sky);

    NoiseSource stars(0x57A25);
    for (int i = 0; i < 70; ++i) {
        // Each star takes four numbers from the source in a fixed order: x, y, size and opacity.
        // next() + 1 lies in 0 to 2, so sizes run from 1 to 3.2.
        const double x = (stars.next() + 1) / 2 * W;
        const double y = (stars.next() + 1) / 2 * 520;
        const double size = 1.0 + (stars.next() + 1) * 1.1;
        cairo_arc(cr, x, y, size, 0, 2 * PI);
        // Stars fade towards the horizon: the opacity can reach 0.95 at y = 0 but only about 0.43
        // at y = 520.
        cairo_set_source_rgba(cr, 1, 0.95, 0.85, 0.35 + 0.3 * (stars.next() + 1) * (1 - y / 600));
        cairo_fill(cr);
    }

    // The halo starts at radius 150, inside the sun's 230, so no gap shows between the two once
    // the disc is painted over it.
    cairo_pattern_t* glow = cairo_pattern_create_radial(SUN_X, SUN_Y, 150, SUN_X, SUN_Y, 470);
    addStop(glow, 0, {1.0, 0.78, 0.45}, 0.55);
    addStop(glow, 1, {1.0, 0.55, 0.40}, 0);
    cairo_rectangle(cr, 0, 0, W, HORIZON);
    fillWith(cr, glow);

    // The inner circle sits up and to the left of the disc's centre, which moves the brightest
    // spot there and makes the sun look round.
    cairo_pattern_t* sun = cairo_pattern_create_radial(SUN_X - 40, SUN_Y - 50, 20, SUN_X, SUN_Y, 230);
    addStop(sun, 0, {1.0, 0.98, 0.85});
    addStop(sun, 0.7, {1.0, 0.85, 0.50});
    addStop(sun, 1, {1.0, 0.62, 0.35});
    cairo_arc(cr, SUN_X, SUN_Y, 230, 0, 2 * PI);
    fillWith(cr, sun);
}

// Two ranges of hills in the haze before the horizon.
void drawHills(cairo_t* cr) {
    const Rgb far{0.48, 0.20, 0.42};
    const Rgb near{0.26, 0.10, 0.28};
    for (int range = 0; range < 2; ++range) {
        const double base = range == 0 ? 930 : 1000;
        const double height = range == 0 ? 70 : 50;
        cairo_move_to(cr, 0, HORIZON);
        for (int x = 0; x <= W; x += 8) {
            // The bracket stays between 0.1 and 1, so the far ridge keeps to y 860 to 923 and the
            // near one to 950 to 995, both above the horizon where the shape is closed. Adding
            // `range` shifts the waves so the ridges don't run in step.
            const double y = base - height * (0.55 + 0.3 * std::sin(x / (range == 0 ? 97.0 : 61.0) + range) +
                                              0.15 * std::sin(x / 23.0 + 2 * range));
            cairo_line_to(cr, x, y);
        }
        cairo_line_to(cr, W, HORIZON);
        cairo_close_path(cr);
        CairoPaint::source(cr, range == 0 ? far : near);
        cairo_fill(cr);
    }
}

void drawGround(cairo_t* cr) {
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, HORIZON, 0, H);
    addStop(ground, 0, {0.17, 0.07, 0.20});
    addStop(ground, 1, {0.05, 0.02, 0.07});
    cairo_rectangle(cr, 0, HORIZON, W, H - HORIZON);
    fillWith(cr, ground);
}

// Tiles repeat every 120, so the smashed one, index 3, spans x 390 to 498.
double tileLeft(int index) { return TILE_LEFT + index * (TILE_WIDTH + TILE_GAP); }

const Rgb TILE_COLOURS[TILES] = {
    {0.20, 0.75, 0.95}, {1.00, 0.35, 0.60}, {1.00, 0.80, 0.20}, {0.40, 0.90, 0.45}, {1.00, 0.55, 0.20}, {0.60, 0.45, 1.00},
};

// One raised tile: a darker side below a lit top face with a shine along its upper edge.
void drawTile(cairo_t* cr, double x, double y, Rgb colour) {
    // The side is the same shape 14 lower and is painted first; the face then covers all of it but
    // a strip along the bottom.
    CairoPaint::roundedRect(cr, x, y + 14, TILE_WIDTH, TILE_HEIGHT, 14);
    CairoPaint::source(cr, {colour.r * 0.45, colour.g * 0.45, colour.b * 0.45});
    cairo_fill(cr);
    CairoPaint::roundedRect(cr, x, y, TILE_WIDTH, TILE_HEIGHT, 14);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + TILE_HEIGHT);
    // The lighter top colour is capped at 1: {1.00, 0.80, 0.20} becomes {1, 1, 0.45}.
    addStop(face, 0, {std::min(colour.r + 0.25, 1.0), std::min(colour.g + 0.25, 1.0), std::min(colour.b + 0.25, 1.0)});
    addStop(face, 1, colour);
    fillWith(cr, face);
    CairoPaint::roundedRect(cr, x + 10, y + 8, TILE_WIDTH - 20, 16, 8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_fill(cr);
}

// The tile under the foot: shattered into shards pushed out from its middle, with
// debris in the air.
void drawSmashedTile(cairo_t* cr, double x, double y, Rgb colour) {
    struct Shard {
        double degrees;
        std::vector<std::pair<double, double>> corners;  // in the whole tile's frame
    };
    // Neighbouring shards share their inner corners, so unmoved they would fill the 108 x 96 tile
    // exactly. The numbers are tied to TILE_WIDTH and TILE_HEIGHT and must change with them.
    const Shard shards[] = {
        {-9, {{0, 0}, {48, 0}, {40, 44}, {0, 52}}},
        {7, {{48, 0}, {108, 0}, {108, 40}, {60, 50}, {40, 44}}},
        {-5, {{0, 52}, {40, 44}, {60, 50}, {50, 96}, {0, 96}}},
        {10, {{60, 50}, {108, 40}, {108, 96}, {50, 96}}},
    };
    const double midX = TILE_WIDTH / 2;
    const double midY = TILE_HEIGHT / 2;
    for (const Shard& shard : shards) {
        double cx = 0;
        double cy = 0;
        for (const auto& [px, py] : shard.corners) {
            // The centre is the mean of the corners; for the first shard that is (22, 24).
            cx += px / static_cast<double>(shard.corners.size());
            cy += py / static_cast<double>(shard.corners.size());
        }
        cairo_save(cr);
        // Each shard is pushed away from the middle and turned about its own centre.
        cairo_translate(cr, x + cx + (cx - midX) * 0.35, y + 12 + cy + (cy - midY) * 0.25);
        cairo_rotate(cr, shard.degrees * PI / 180);
        // Brings the shard's centre to the origin, so that the rotation turns it in place. Cairo
        // applies the last transform to the points first, so this has to come after the rotate.
        cairo_translate(cr, -cx, -cy);
        cairo_move_to(cr, shard.corners.front().first, shard.corners.front().second);
        for (const auto& [px, py] : shard.corners) cairo_line_to(cr, px, py);
        cairo_close_path(cr);
        // Laid out in the whole tile's frame, so each shard keeps the shade of the part it broke
        // from.
        cairo_pattern_t* face = cairo_pattern_create_linear(0, 0, 0, TILE_HEIGHT);
        addStop(face, 0, {std::min(colour.r + 0.2, 1.0), std::min(colour.g + 0.2, 1.0), std::min(colour.b + 0.2, 1.0)});
        addStop(face, 1, {colour.r * 0.7, colour.g * 0.7, colour.b * 0.7});
        cairo_set_source(cr, face);
        // The path has to survive the fill, because the dark outline is stroked along it next.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(face);
        CairoPaint::source(cr, {colour.r * 0.35, colour.g * 0.35, colour.b * 0.35});
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    NoiseSource debris(0xDEB215);
    for (int i = 0; i < 14; ++i) {
        // Straight up, give or take 1.3 radians (about 74 degrees), so the pieces fly above the
        // tile. The distance is then 50 to 140, stretched 1.6 times sideways.
        const double angle = -PI / 2 + debris.next() * 1.3;
        const double distance = 50 + 90 * (debris.next() + 1) / 2;
        const double size = 7 + 7 * (debris.next() + 1) / 2;
        cairo_save(cr);
        cairo_translate(cr, x + 54 + distance * std::cos(angle) * 1.6, y + 10 + distance * std::sin(angle));
        cairo_rotate(cr, debris.next() * PI);
        cairo_rectangle(cr, -size / 2, -size / 2, size, size);
        CairoPaint::source(cr, i % 3 == 0 ? Rgb{1, 1, 1} : colour, 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void drawTiles(cairo_t* cr) {
    for (int i = 0; i < TILES; ++i) {
        if (i == SMASHED_TILE) {
            drawSmashedTile(cr, tileLeft(i), TILE_TOP, TILE_COLOURS[i]);
        } else {
            drawTile(cr, tileLeft(i), TILE_TOP, TILE_COLOURS[i]);
        }
    }
}

// The monster's whole outline, filled with the current source: it is drawn twice, once
// offset in the sun's colour as a rim light and once dark on top.
void fillMonster(cairo_t* cr) {
    // Tail, sweeping down to the left.
    cairo_move_to(cr, 250, 700);
    cairo_curve_to(cr, 160, 760, 90, 850, 30, 980);
    cairo_curve_to(cr, 20, 1000, 40, 1010, 60, 990);
    cairo_curve_to(cr, 130, 920, 210, 880, 300, 870);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Each part is filled by itself, with no source set in this function. In one joint path,
    // overlapping parts wound in opposite directions could cancel into holes.
    ellipse(cr, 380, 760, 215, 165, -22);  // body
    cairo_fill(cr);
    ellipse(cr, 470, 830, 150, 120, 10);  // belly
    cairo_fill(cr);
    limb(cr, {470, 700, 560, 560}, 150);  // neck

    // Head: a heavy skull and a lower jaw dropped open, the sky showing between them.
    ellipse(cr, 625, 470, 120, 68, 8);
    cairo_fill(cr);
    cairo_move_to(cr, 540, 470);
    cairo_curve_to(cr, 620, 440, 720, 450, 775, 480);
    cairo_curve_to(cr, 785, 500, 770, 520, 740, 515);
    cairo_line_to(cr, 560, 520);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_save(cr);
    // The jaw has its own frame, with the origin at the hinge. Turning it 24 degrees clockwise
    // drops the front: the tip at (190, 0) lands near (734, 602). The lower teeth are drawn before
    // the restore so that they tilt with it.
    cairo_translate(cr, 560, 525);
    cairo_rotate(cr, 24 * PI / 180);
    cairo_move_to(cr, -20, -20);
    cairo_curve_to(cr, 60, -12, 150, -10, 190, 0);
    cairo_curve_to(cr, 200, 14, 180, 34, 150, 36);
    cairo_curve_to(cr, 90, 44, 20, 44, -20, 30);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int tooth = 0; tooth < 5; ++tooth) {  // lower teeth, pointing up into the gap
        const double tx = 60 + tooth * 26;
        triangle(cr, tx, 2, tx + 14, 2, tx + 7, -20);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int tooth = 0; tooth < 6; ++tooth) {  // upper teeth
        const double tx = 600 + tooth * 26;
        // The base at y 512 lies inside the skull, which hides the join; only the points hang into
        // the gap.
        triangle(cr, tx, 512, tx + 16, 512, tx + 8, 540 - tooth);
        cairo_fill(cr);
    }

    // Horns curling back over the skull.
    cairo_move_to(cr, 548, 448);
    // One curve runs out to the tip and the next comes back, making a crescent. Both ends of its
    // base lie within the skull, so the closing edge doesn't show.
    cairo_curve_to(cr, 520, 400, 480, 360, 440, 345);
    cairo_curve_to(cr, 490, 375, 540, 400, 605, 428);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_move_to(cr, 622, 420);
    cairo_curve_to(cr, 600, 380, 590, 345, 575, 315);
    cairo_curve_to(cr, 620, 345, 650, 385, 685, 428);
    cairo_close_path(cr);
    cairo_fill(cr);

    // Spikes along the back, from the neck to the tail.
    const double spikes[][2] = {{470, 560}, {420, 590}, {365, 612}, {310, 635}, {258, 668}, {210, 712}, {165, 770}};
    for (int i = 0; i < 7; ++i) {
        const double x = spikes[i][0];
        const double y = spikes[i][1];
        // Spikes shrink from 38 at the neck to 20 at the last one. The tip is set left of the
        // middle, so they lean towards the tail: the first has its base from x 447 to 493 and its
        // tip at 451.
        const double size = 38 - i * 3;
        triangle(cr, x - size * 0.6, y + 14, x + size * 0.6, y + 10, x - size * 0.5, y - size * 1.2);
        cairo_fill(cr);
    }

    // The arm, raised with its claws out.
    limb(cr, {600, 650, 665, 705, 720, 660}, 34);
    // The claws share the hand at (720, 660) and fan out to (748, 628), (756, 642) and (764, 656).
    for (int claw = 0; claw < 3; ++claw) limb(cr, {720, 660, 748 + claw * 8.0, 628 + claw * 14.0}, 10);

    // Hind leg, planted on the first tiles.
    ellipse(cr, 300, 880, 95, 120, -10);
    cairo_fill(cr);
    limb(cr, {300, 930, 250, 1050}, 78);
    // The foot's bottom, 1052 + 60 = 1112, is exactly TILE_TOP, so it rests on the row.
    CairoPaint::roundedRect(cr, 175, 1052, 150, 60, 26);
    cairo_fill(cr);
    for (int claw = 0; claw < 3; ++claw) {
        const double cx = 250 + claw * 30;
        triangle(cr, cx, 1090, cx + 30, 1096, cx + 44, 1114);
        cairo_fill(cr);
    }

    // Front leg, come down on the smashed tile.
    ellipse(cr, 530, 900, 90, 110, 25);
    cairo_fill(cr);
    limb(cr, {545, 960, 465, 1065}, 70);
    // This foot reaches y 1120, 8 below the tile tops, so it looks sunk into the broken tile.
    CairoPaint::roundedRect(cr, 392, 1062, 150, 58, 26);
    cairo_fill(cr);
    for (int claw = 0; claw < 3; ++claw) {
        const double cx = 470 + claw * 26;
        triangle(cr, cx, 1095, cx + 28, 1100, cx + 42, 1122);
        cairo_fill(cr);
    }
}

void drawMonster(cairo_t* cr) {
    cairo_save(cr);
    // The light copy is shifted right and up, and the dark one then covers all but a thin edge on
    // that side. The dark pass must come second and be opaque.
    cairo_translate(cr, 5, -5);
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1.0, 0.62, 0.35, 0.9);
    fillMonster(cr);
    cairo_restore(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.09, 0.04, 0.12);
    fillMonster(cr);
    cairo_restore(cr);

    // A glowing eye under an angry brow.
    cairo_pattern_t* glow = cairo_pattern_create_radial(660, 452, 2, 660, 452, 34);
    addStop(glow, 0, {1.0, 0.95, 0.5}, 0.9);
    addStop(glow, 1, {1.0, 0.6, 0.1}, 0);
    // The arc has the gradient's outer radius, where the opacity reaches 0, so the glow has no
    // visible rim.
    cairo_arc(cr, 660, 452, 34, 0, 2 * PI);
    fillWith(cr, glow);
    ellipse(cr, 660, 452, 15, 9, 12);
    cairo_set_source_rgb(cr, 1.0, 0.9, 0.3);
    cairo_fill(cr);
    // The brow repeats the body's dark colour and is painted after the eye, cutting into its upper
    // edge. If the body colour changes, this one must follow.
    triangle(cr, 630, 432, 700, 440, 640, 452);
    cairo_set_source_rgb(cr, 0.09, 0.04, 0.12);
    cairo_fill(cr);
}

// Dust thrown up round the stomping foot.
void drawDust(cairo_t* cr) {
    NoiseSource puffs(0xD057);
    for (int i = 0; i < 16; ++i) {
        const double side = i % 2 == 0 ? -1 : 1;
        // Puffs alternate left and right, 70 to 190 away from the tile's middle, which leaves the
        // foot itself clear of their centres. At 0.18 opacity they thicken where they overlap.
        const double x = tileLeft(SMASHED_TILE) + 54 + side * (70 + 60 * (puffs.next() + 1));
        const double y = TILE_TOP + 20 - 30 * (puffs.next() + 1);
        const double radius = 14 + 12 * (puffs.next() + 1);
        cairo_arc(cr, x, y, radius, 0, 2 * PI);
        cairo_set_source_rgba(cr, 0.95, 0.8, 0.7, 0.18);
        cairo_fill(cr);
    }
    // Impact lines bursting out from under the foot.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgba(cr, 1, 0.95, 0.8, 0.85);
    const double cx = tileLeft(SMASHED_TILE) + 54;
    // With y pointing down, 200 to 340 degrees is the upper half. The wider step between 250 and
    // 290 leaves room for the leg. Each line runs from a 120 x 60 ellipse out to a 165 x 85 one.
    for (double degrees : {200.0, 225.0, 250.0, 290.0, 315.0, 340.0}) {
        const double a = degrees * PI / 180;
        cairo_move_to(cr, cx + 120 * std::cos(a), TILE_TOP + 30 + 60 * std::sin(a));
        cairo_line_to(cr, cx + 165 * std::cos(a), TILE_TOP + 30 + 85 * std::sin(a));
        cairo_stroke(cr);
    }
}

void drawTitle(cairo_t* cr, const FontOutline& font) {
    // Scales the title to a width of 660 from a trial measurement at size 100: a trial width of
    // 300 gives size 220. This divides by the measured width, so png() turns away fonts where it
    // is not above zero.
    const double size = 100 * 660 / font.width(Preroll::TITLE, 100);
    const double x = (W - font.width(Preroll::TITLE, size)) / 2;
    const double baseline = 250;

    font.appendText(cr, Preroll::TITLE, x + 6, baseline + 9, size);  // shadow
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_fill(cr);

    font.appendText(cr, Preroll::TITLE, x, baseline, size);
    double left, top, right, bottom;
    // Measured while the path still exists, so the gold runs from the top of the drawn letters to
    // their bottom, whatever the font's proportions.
    cairo_path_extents(cr, &left, &top, &right, &bottom);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 14);
    cairo_set_source_rgb(cr, 0.18, 0.05, 0.22);
    // The stroke lies half inside the letters. The gold fill comes after it and covers that half,
    // leaving an outline 7 wide.
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, bottom);
    addStop(gold, 0, {1.0, 0.95, 0.55});
    addStop(gold, 0.55, {1.0, 0.75, 0.2});
    addStop(gold, 1, {0.95, 0.45, 0.1});
    fillWith(cr, gold);
}

}  // namespace

std::optional<std::string> Preroll::png(const std::filesystem::path& boldFont, std::string& error) {
    const FontOutline font(boldFont);
    // The width is measured only once the font has loaded, as || stops at the first true test.
    if (!font.ok() || font.width(TITLE, 100) <= 0) {
        error = "cannot read the font " + boldFont.string();
        return std::nullopt;
    }
    CairoCanvas canvas(WIDTH, HEIGHT);
    if (!canvas.ok()) {
        error = "cannot make the preroll canvas";
        return std::nullopt;
    }
    cairo_t* cr = canvas.context();
    drawSky(cr);
    drawHills(cr);
    drawGround(cr);
    drawTiles(cr);
    // The monster follows the tiles so that its feet cover them, and the dust follows the monster
    // so that it drifts in front of the feet.
    drawMonster(cr);
    drawDust(cr);
    drawTitle(cr, font);
    return canvas.png(error);
}

}  // namespace assetgen

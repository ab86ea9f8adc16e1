/*
 * Builds the list of atlas pages, each piece given as a name, a pixel size and a drawing function.
 * pages() follows LAYOUT, picks the packs and bonus tiles it names and hands them to addPack and
 * addTarget. Targets, debris and markers are drawn in the design box's coordinates and scaled to
 * their cell by inBox, while grounds and decorations use sizes of their own. The lambdas hold
 * copies of the art they draw, so they don't depend on the local vectors in pages().
 */
#include "tools/assetgen/GameAtlas.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <string>

#include "tools/assetgen/BoatsArt.hpp"
#include "tools/assetgen/BonusArt.hpp"
#include "tools/assetgen/CarsArt.hpp"
#include "tools/assetgen/HousesArt.hpp"
#include "tools/assetgen/MoonLabsArt.hpp"
#include "tools/assetgen/RocketsArt.hpp"
#include "tools/assetgen/Shatter.hpp"
#include "tools/assetgen/TanksArt.hpp"

namespace assetgen {
namespace {

using P = CairoPaint;
constexpr double PI = std::numbers::pi;
constexpr double DESIGN_WIDTH = 768;
constexpr double DESIGN_ROW_HEIGHT = 1024;

// Which packs and which bonus tiles each page holds.
struct PageContents {
    // Matched against PackArt::id.
    std::vector<int> packs;
    // Matched against TargetArt::kind, letter for letter.
    std::vector<std::string> bonuses;
};
// An entry that matches no art adds nothing and raises no error, and art not listed here lands on
// no page.
const PageContents LAYOUT[GameAtlas::PAGE_COUNT] = {
    {{1, 2}, {"crystals", "spin"}},
    {{3, 4}, {"slow", "bomb", "turn"}},
    {{5, 6}, {}},
};

// Rounds to the nearest even number by rounding the half: 153.6 gives 76.8, then 77, then 154.
int even(double pixels) { return 2 * static_cast<int>(std::lround(pixels / 2)); }

struct Cell {
    int width;
    int height;
};

// Columns must be above zero. The scale is applied before rounding, so five columns give 154 x
// 204, and at 0.75 give 116 x 154.
Cell cellOf(int columns, double scale = 1) {
    return {even(DESIGN_WIDTH / columns * scale), even(DESIGN_ROW_HEIGHT / columns * scale)};
}

// "p1_skin_house_a_" and frame 1 give "p1_skin_house_a_0001": every sequence name ends with "_".
std::string frameOf(const std::string& sequence, int index) {
    // The last character is cut without a look at it, so a name lacking the final "_" would lose a
    // letter.
    return AtlasWriter::frameName(sequence.substr(0, sequence.size() - 1), index);
}

// FNV-1a: each sequence cuts its own shards, the same in every build.
std::uint64_t seedOf(const std::string& name) {
    // Unsigned arithmetic wraps, which the hash relies on. Renaming a sequence changes its seed.
    // std::hash would not do here, as its values may differ between standard libraries.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (unsigned char c : name) hash = (hash ^ c) * 0x100000001B3ULL;
    return hash;
}

// Draws `draw` into a width x height piece as if it were the target's design box.
template <class Draw>
std::function<void(cairo_t*)> inBox(Cell cell, Draw draw) {
    return [cell, draw](cairo_t* cr) {
        // Width and height scale separately, so a cell with other proportions than the box
        // stretches the art.
        cairo_scale(cr, cell.width / TargetArt::BOX_WIDTH, cell.height / TargetArt::BOX_HEIGHT);
        draw(cr);
    };
}

// The wrong-tap marker: the cell washed red under a red ring and cross.
void marker(cairo_t* cr) {
    const Rgb red = Rgb::hex(0xE8262B);
    P::roundedRect(cr, 10, 10, TargetArt::BOX_WIDTH - 20, TargetArt::BOX_HEIGHT - 20, 24);
    P::source(cr, red, 0.28);
    // Keeps the rectangle's path so that the outline below can use it again.
    cairo_fill_preserve(cr);
    P::stroke(cr, red, 8, 0.9);
    const double cx = TargetArt::BOX_WIDTH / 2;
    const double cy = TargetArt::BOX_HEIGHT / 2;
    // Starts the ring as a path of its own, so no line runs to it from an earlier point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 96, 0, 2 * PI);
    P::stroke(cr, Rgb::hex(0xFFFFFF), 34);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, 96, 0, 2 * PI);
    // Drawn over the white ring of width 34, this leaves a white edge of 6 on either side.
    P::stroke(cr, red, 22);
    const double arm = 52;
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    P::stroke(cr, Rgb::hex(0xFFFFFF), 38);
    cairo_move_to(cr, cx - arm, cy - arm);
    cairo_line_to(cr, cx + arm, cy + arm);
    cairo_move_to(cr, cx + arm, cy - arm);
    cairo_line_to(cr, cx - arm, cy + arm);
    // Width 24 over 38 leaves 7 units of white along each side of the cross.
    P::stroke(cr, red, 24);
}

// A target's clip and its debris, under "<prefix>skin_<kind>_" and "<prefix>die_<kind>_".
void addTarget(AtlasWriter& page, const std::string& prefix, const TargetArt& target, int columns) {
    const Cell cell = cellOf(columns);
    const std::string skin = prefix + "skin_" + target.kind + "_";
    // Drawing counts frames from 0 and names count from 1: six frames draw 0 to 5 and are named
    // 0001 to 0006.
    for (int frame = 0; frame < target.frames; ++frame)
        page.add({frameOf(skin, frame + 1), cell.width, cell.height,
                  inBox(cell, [target, frame](cairo_t* cr) { target.draw(cr, frame); })});
    const Cell debris = cellOf(columns, GameAtlas::DEBRIS_SCALE);
    const std::string die = prefix + "die_" + target.kind + "_";
    // One seed serves all the frames of the clip, since they show the same break. It comes from
    // the full name, prefix included, so the same kind in two packs gets different seeds.
    const std::uint64_t seed = seedOf(die);
    for (int frame = 0; frame < Shatter::FRAMES; ++frame)
        page.add({frameOf(die, frame + 1), debris.width, debris.height,
                  inBox(debris, [target, frame, seed](cairo_t* cr) { Shatter::draw(cr, target, frame, seed); })});
}

void addPack(AtlasWriter& page, const PackArt& pack) {
    const std::string prefix = "p" + std::to_string(pack.id) + "_";
    // The ground is the one piece here added with EDGE_BORDER.
    page.add({frameOf(prefix + "bg_", 1), PackArt::GROUND_WIDTH, PackArt::GROUND_HEIGHT, pack.ground,
              AtlasPiece::EDGE_BORDER});
    const std::string deco = prefix + "deco_" + pack.decoration + "_";
    for (int variant = 0; variant < PackArt::DECORATION_VARIANTS; ++variant)
        page.add({frameOf(deco, variant + 1), pack.decorationWidth, pack.decorationHeight,
                  [decorate = pack.decorate, variant](cairo_t* cr) { decorate(cr, variant); }});
    const Cell cell = cellOf(pack.columns);
    // A single picture, not a sequence, so its name takes no frame number.
    page.add({prefix + "tile_no", cell.width, cell.height, inBox(cell, marker)});
    for (const TargetArt& target : pack.targets) addTarget(page, prefix, target, pack.columns);
}

// Page from 1.
std::string pageName(int page) {
    // Two digits with a leading zero: page 1 gives "assets_games_01".
    char name[32];
    std::snprintf(name, sizeof name, "assets_games_%02d", page);
    return name;
}

}  // namespace

std::vector<AtlasWriter> GameAtlas::pages() {
    // The art is made once, before the loop, and searched again for each page.
    const std::vector<PackArt> art{HousesArt::pack(), CarsArt::pack(), TanksArt::pack(),
                                   BoatsArt::pack(), RocketsArt::pack(), MoonLabsArt::pack()};
    const std::vector<TargetArt> bonuses = BonusArt::tiles();
    std::vector<AtlasWriter> result;
    for (int index = 0; index < PAGE_COUNT; ++index) {
        AtlasWriter page(pageName(index + 1));
        // Pieces are added in LAYOUT's order, not in the order of the art list.
        for (int id : LAYOUT[index].packs)
            for (const PackArt& pack : art)
                if (pack.id == id) addPack(page, pack);
        // Bonus tiles go through addTarget like a pack's own. Four columns make the cell 192 x 256
        // and the debris 144 x 192.
        for (const std::string& kind : LAYOUT[index].bonuses)
            for (const TargetArt& bonus : bonuses)
                if (bonus.kind == kind) addTarget(page, "bonus_", bonus, BONUS_COLUMNS);
        result.push_back(std::move(page));
    }
    return result;
}

}  // namespace assetgen

/*
 * Turns a symbol name into the code that paints it. One table, built on first use, maps names to
 * Draw callbacks taking a cairo context, a width, a height and an index; depending on the piece,
 * the index is a button state, a switch position or an animation frame, and still pictures ignore
 * it. Small adapters wrap plain drawing functions and icons into that one shape. A second table
 * gives some pill buttons an icon beside their caption, and two further lookups tell which pieces
 * share a picture.
 */
#include "tools/assetgen/ScreenArt.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <string>

#include "game/forms/FartunePrizes.hpp"
#include "tools/assetgen/CairoPaint.hpp"
#include "tools/assetgen/FontOutline.hpp"
#include "tools/assetgen/GateArt.hpp"
#include "tools/assetgen/MonsterArt.hpp"
#include "tools/assetgen/ScreenIcons.hpp"
#include "tools/assetgen/ScreenShapes.hpp"

namespace assetgen {
namespace {

using P = CairoPaint;
using S = ScreenShapes;
using I = ScreenIcons;
using Draw = ScreenArt::Draw;
constexpr double PI = std::numbers::pi;
// Serves both as the key in the art table and as the test in pictureOf, so the two stay in step.
constexpr const char* MONSTER = "AllestPadon";
const Rgb WHITE = Rgb::hex(0xFFFFFF);
// The colours of packs 1 to 6, as the play field wears them.
const Rgb PACK_COLOURS[6] = {Rgb::hex(0xF28C38), Rgb::hex(0x3C8DDB), Rgb::hex(0x7D9A3A),
                             Rgb::hex(0x29B5C9), Rgb::hex(0xD9483B), Rgb::hex(0x8E5BE8)};
// Easy, medium and hard.
const Rgb MODE_COLOURS[3] = {S::GREEN, S::ORANGE, S::RED};

using IconOf = void (*)(cairo_t*, double, double, double);

Draw pill(Rgb colour) {
    // The colour is captured by value because the callback outlives this call. Index 1 selects the
    // second button state; other indices give the normal look.
    return [colour](cairo_t* cr, double w, double h, int index) { S::pill(cr, w, h, colour, index == 1); };
}

Draw roundButton(Rgb colour, S::Icon icon) {
    return [colour, icon](cairo_t* cr, double w, double h, int index) { S::round(cr, w, h, colour, index == 1, icon); };
}

// An icon alone, filling its piece.
Draw picture(IconOf icon) {
    // Taking the smaller side keeps the icon whole in a piece that is not square.
    return [icon](cairo_t* cr, double w, double h, int) { icon(cr, w / 2, h / 2, std::min(w, h)); };
}

// An icon on a round plate of `plate`.
Draw plated(Rgb plate, S::Icon icon) {
    return [plate, icon](cairo_t* cr, double w, double h, int) {
        // The margin of 4 leaves room for the outer half of the 5 wide outline. A 100 x 100 piece
        // gets a plate of radius 46 and an icon of size 57.5.
        const double r = std::min(w, h) / 2 - 4;
        P::ellipse(cr, w / 2, h / 2, r, r);
        P::inkedGradient(cr, plate.shade(0.25), plate.shade(-0.3), h / 2 - r, h / 2 + r, 5);
        P::ellipse(cr, w / 2, h / 2, r - 12, r - 12);
        P::stroke(cr, WHITE, 4, 0.35);
        icon(cr, w / 2, h / 2, r * 1.25);
    };
}

void menuBackground(cairo_t* cr, double w, double h) {
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.33, 0.72, 0.98);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.62, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.36, 0.25, 0.66);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this releases
    // just the one made here.
    cairo_pattern_destroy(sky);
    NoiseSource noise(4108);
    P::speckle(cr, noise, 60, w, h * 0.5, WHITE, 0.5, 1.5, 3.5);
    // Each cloud is a position as fractions of the width and height, then a puff radius in plain
    // units, so clouds move with the picture's size but do not grow with it.
    const double clouds[][3] = {{0.18, 0.16, 60}, {0.72, 0.1, 46}, {0.86, 0.28, 38}, {0.3, 0.32, 32}};
    for (const auto& c : clouds) {
        for (int puff = -1; puff <= 1; ++puff) {
            // Puffs stand 0.9 of a radius apart and the middle one is raised, so they merge into
            // one cloud; filled one by one at partial opacity, they look denser where they
            // overlap.
            P::ellipse(cr, w * c[0] + puff * c[2] * 0.9, h * c[1] - (puff == 0 ? c[2] * 0.35 : 0), c[2], c[2] * 0.62);
            P::fill(cr, WHITE, 0.55);
        }
    }
    // Rolling hills under the pack buttons, the far ones paler.
    const Rgb hills[] = {Rgb::hex(0x8DDC7A), Rgb::hex(0x5CC25E), Rgb::hex(0x3E9C4A)};
    for (int layer = 0; layer < 3; ++layer) {
        // The crests lie around 0.62, 0.71 and 0.80 of the height. Nearer layers are painted later
        // and cover the feet of the farther ones.
        const double top = h * (0.62 + 0.09 * layer);
        cairo_move_to(cr, 0, h);
        // Each layer has one more half wave than the last and a shifted phase, so the crests do
        // not line up. Points come every 16 units; with a width that is a multiple of 16, the last
        // one lands on the right edge.
        for (double x = 0; x <= w; x += 16)
            cairo_line_to(cr, x, top + 26 * std::sin(x / w * PI * (2 + layer) + layer));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        P::inked(cr, hills[layer], 4);
    }
}

// The top bar with the wells of the counters every screen shows, where the bar's records
// nest their markers pill_1 to pill_3: the lives (count and time on one line, so the first
// well is the widest), the coins, the crystals. The level's clock brings its own well
// (clockWell) between the first two, so that a round without a clock shows no empty one.
void topPanel(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h - 8);
    P::inkedGradient(cr, S::VIOLET.shade(0.15), S::VIOLET.shade(-0.4), 0, h - 8, 4);
    cairo_rectangle(cr, 0, h - 10, w, 8);
    P::inkedGradient(cr, S::GOLD.shade(0.3), S::GOLD.shade(-0.3), h - 10, h - 2, 3);
    // Pairs of left edge and width: 8 to 212, 408 to 584 and 592 to 760. The gap from 212 to 408
    // is where the clock's well goes.
    const double wells[][2] = {{8, 204}, {408, 176}, {592, 168}};
    for (const auto& well : wells) S::well(cr, well[0], 8, well[1], h - 20);
}

// The clock in the left end of its own well.
void clockWell(cairo_t* cr, double w, double h) {
    S::well(cr, 0, 0, w, h);
    // Centred at h / 2 in both directions, so the clock stays at the left end however wide the
    // well is, with a margin of h / 6.
    I::clock(cr, h / 2, h / 2, h * 2 / 3);
}

void lineBackground(cairo_t* cr, double w, double h) {
    S::row(cr, w, h, S::VIOLET.shade(0.25));
    // Icons are placed by their centre, so half the size of 60 is added to the corner (24, 55).
    I::crystal(cr, 24 + 30, 55 + 30, 60);  // the nested crystal icon of the record
}

void bigCrystal(cairo_t* cr, double w, double h) {
    // The glow goes first, so that it lies behind the crystals.
    P::glow(cr, w / 2, h * 0.45, w * 0.5, Rgb::hex(0x9FE7F5), 0.6);
    I::crystal(cr, w / 2, h * 0.42, h * 0.8);
    I::crystal(cr, 20 + 30, 110 + 30, 60);  // the nested pair of the record
    I::crystal(cr, 140 + 30, 110 + 30, 60);
}

void inviteFriendsBackground(cairo_t* cr, double w, double h) {
    S::row(cr, w, h, S::VIOLET.shade(0.2));
    // The picture slots the record nests, relative to the panel.
    const double slots[][4] = {{12, 23, 120, 120}, {180, 23, 100, 100}, {300, 23, 100, 100}, {420, 23, 100, 100}};
    for (const auto& s : slots) I::pictureSlot(cr, s[0], s[1], s[2], s[3]);
}

void userItemBackground(cairo_t* cr, double w, double h) {
    S::row(cr, w, h - 4, S::BLUE.shade(-0.1));
    I::pictureSlot(cr, 20, 20, 120, 120);
}

// Index 0 is on and other values are off. For a 100 x 40 piece r is 16, which puts the knob's
// centre at x = 80 when on and 20 when off, with a knob radius of 12.
void toggle(cairo_t* cr, double w, double h, int index) {
    const bool on = index == 0;
    const double r = h / 2 - 4;
    P::roundedRect(cr, 4, 4, w - 8, h - 8, r);
    P::inkedGradient(cr, (on ? S::GREEN : Rgb::hex(0x9A98A8)).shade(-0.25), on ? S::GREEN : Rgb::hex(0x9A98A8), 4,
                     h - 4, 4);
    const double knob = on ? w - 4 - r : 4 + r;
    P::ellipse(cr, knob, h / 2, r - 4, r - 4);
    P::inkedGradient(cr, WHITE, Rgb::hex(0xD8D6E6), 8, h - 8, 4);
    if (on) {
        cairo_move_to(cr, knob - 9, h / 2);
        cairo_line_to(cr, knob - 2, h / 2 + 8);
        cairo_line_to(cr, knob + 10, h / 2 - 8);
        P::stroke(cr, S::GREEN.shade(-0.2), 5);
    }
}

// The wheel of fortune: the game's prize sectors with their crystals, round a gold rim with
// lights. Laid out from the game's own reading of the wheel, so that the sector under the
// pointer is the prize paid: turned clockwise by half a sector, the pointer (at the top)
// stands in the middle of sector `sectorAt(half a sector)`, and the numbers grow
// anticlockwise from there.
void fortuneWheel(cairo_t* cr, double w, double h) {
    namespace Prizes = game::FartunePrizes;
    // The font is loaded once, on the first call. If it fails to load, the sectors and crystals
    // are still drawn and just the numbers are left out.
    static const FontOutline font(HULVENOR_BOLD_FONT);
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 6;
    P::ellipse(cr, cx, cy, r, r);
    P::inkedGradient(cr, S::GOLD.shade(0.3), S::GOLD.shade(-0.35), cy - r, cy + r, 6);
    const Rgb colours[] = {S::RED, S::GREEN, S::BLUE, S::VIOLET.shade(0.2), S::ORANGE};
    const double span = 2 * PI / Prizes::PRIZES.size();
    const auto atHalfTurn = static_cast<double>(Prizes::sectorAt(Prizes::SECTOR_DEGREES / 2));
    const double inner = r - 30;
    for (std::size_t sector = 0; sector < Prizes::PRIZES.size(); ++sector) {
        const double prize = Prizes::PRIZES[sector];
        // Angles grow clockwise from the right, so -PI / 2 is the top. Sector `atHalfTurn` is
        // centred half a span before it, and each higher number lies one span further
        // anticlockwise. With 12 sectors, for example, a span is 30 degrees: that sector sits at
        // -105 degrees and the next at -135.
        const double mid = -PI / 2 - span / 2 - (static_cast<double>(sector) - atHalfTurn) * span;
        cairo_move_to(cr, cx, cy);
        // The current point is the centre, so cairo joins it to the start of the arc, and closing
        // the path completes the wedge.
        cairo_arc(cr, cx, cy, inner, mid - span / 2, mid + span / 2);
        cairo_close_path(cr);
        // A prize of 0 is grey and one of 250 or more is gold; the others cycle through five
        // colours by position, so sector 7 takes colours[2], blue.
        const Rgb colour = prize == 0 ? Rgb::hex(0x6A6A7A) : prize >= 250 ? S::GOLD : colours[sector % 5];
        P::inked(cr, colour, 3);
        if (prize > 0) I::crystal(cr, cx + inner * 0.5 * std::cos(mid), cy + inner * 0.5 * std::sin(mid), inner * 0.1);
        if (!font.ok()) continue;
        // The number reads from the rim towards the centre, upright at the top.
        const std::string label = std::to_string(static_cast<int>(prize));
        const double size = inner * 0.13;
        cairo_save(cr);
        cairo_translate(cr, cx + inner * 0.78 * std::cos(mid), cy + inner * 0.78 * std::sin(mid));
        // At the top `mid` is -PI / 2, which makes the rotation zero.
        cairo_rotate(cr, mid + PI / 2);
        // Half the width to the left centres the label, and the baseline is lowered by 0.36 of the
        // size to centre the digits vertically.
        font.appendText(cr, label, -font.width(label, size) / 2, size * 0.36, size);
        // Restoring undoes the move and rotation before the next sector but keeps the path, since
        // cairo's path is not part of the saved state. The inking below therefore still finds the
        // label in place.
        cairo_restore(cr);
        P::inked(cr, WHITE, 2);
    }
    for (int light = 0; light < 24; ++light) {
        const double a = light * 2 * PI / 24;
        // r - 15 is the middle of the rim, which runs from r - 30 to r.
        P::ellipse(cr, cx + (r - 15) * std::cos(a), cy + (r - 15) * std::sin(a), 6, 6);
        P::fill(cr, light % 2 ? WHITE : Rgb::hex(0xFFF1A8));
    }
    // The hub comes last and covers the point where the wedges meet.
    P::ellipse(cr, cx, cy, r * 0.14, r * 0.14);
    P::inkedGradient(cr, S::GOLD.shade(0.4), S::GOLD.shade(-0.3), cy - r * 0.14, cy + r * 0.14, 5);
}

void selector(cairo_t* cr, double w, double h) {
    // The tip points down to h - 6; the round head is painted afterwards and overlaps the top of
    // the pointer.
    P::polygon(cr, {{w * 0.1, h * 0.3}, {w * 0.9, h * 0.3}, {w / 2, h - 6}});
    P::inkedGradient(cr, S::RED.shade(0.3), S::RED.shade(-0.3), h * 0.3, h, 5);
    P::ellipse(cr, w / 2, h * 0.3, w * 0.4 - 4, w * 0.4 - 4);
    P::inkedGradient(cr, S::GOLD.shade(0.4), S::GOLD.shade(-0.3), 0, h * 0.6, 5);
}

// The tapping hand: finger up, touching, and touching with a ripple.
void helpHand(cairo_t* cr, double w, double h, int frame) {
    // Frames 1 and 2 push the finger and fist down by 14. The ripple of frame 2 is drawn first, so
    // the hand lies over it.
    const double press = frame == 0 ? 0 : 14;
    const double tipX = w * 0.38, tipY = h * 0.16 + press;
    if (frame == 2) {
        for (double ring : {22.0, 38.0}) {
            P::ellipse(cr, tipX, tipY, ring, ring * 0.5);
            P::stroke(cr, WHITE, 4, 0.8);
        }
    }
    P::roundedRect(cr, tipX - 14, tipY - 8, 28, h * 0.5, 14);  // the finger
    P::inked(cr, Rgb::hex(0xFFD9B8), 5);
    P::roundedRect(cr, tipX - 20, h * 0.44 + press, w * 0.6, h * 0.42, 34);  // the fist
    P::inked(cr, Rgb::hex(0xFFD9B8), 5);
    // The cuff's top drops by 7 while its height shrinks by 7, so its lower edge stays at 0.98 of
    // the height and the arm seems to compress.
    P::roundedRect(cr, tipX - 12, h * 0.84 + press * 0.5, w * 0.5, h * 0.14 - press * 0.5, 8);  // the cuff
    P::inked(cr, S::BLUE, 5);
}

Draw clipOf(void (*draw)(cairo_t*, double, double, int)) { return draw; }
// Adapts a function without an index to the Draw signature by dropping that argument; clipOf
// passes on functions that do use it.
Draw stillOf(void (*draw)(cairo_t*, double, double)) {
    return [draw](cairo_t* cr, double w, double h, int) { draw(cr, w, h); };
}

// The icons of the buttons that carry one beside their caption.
std::map<std::string, IconOf> makeButtonIcons() {
    // Keys have to match the names in makeArt letter for letter, odd spellings included, because
    // lookups compare whole strings.
    std::map<std::string, IconOf> icons;
    for (const char* mode : {"Easy", "Medium", "Hard"})
        icons[std::string("AsseSelectModetPlay") + mode + "Button"] = I::play;
    icons["AsseContinueBtn"] = I::play;
    icons["AsseReplayButton"] = I::replay;
    icons["AssetConnectFacebookButton"] = I::people;
    icons["AssetConnectSharekButton"] = I::share;
    icons["AssetMainMenuTopScoreBigBtn"] = I::trophy;
    return icons;
}

std::map<std::string, Draw> makeArt() {
    std::map<std::string, Draw> art;
    // Backgrounds, panels and bars.
    art["AssetMainMenuBg"] = stillOf(menuBackground);
    art["AssetTopPanelBg"] = stillOf(topPanel);
    art["AssetSelectModeBg"] = stillOf(S::panel);
    art["AssetLineBg"] = stillOf(lineBackground);
    art["AssetInviteFriendsBg"] = stillOf(inviteFriendsBackground);
    art["AssetFacebookUserItemBg"] = stillOf(userItemBackground);
    const char* modes[3] = {"Easy", "Medium", "Hard"};
    for (int mode = 0; mode < 3; ++mode) {
        const Rgb colour = MODE_COLOURS[mode];
        // Captured by value, since `colour` is gone after this turn of the loop while the callback
        // lives on in the table.
        art[std::string("Asset") + modes[mode] + "SelectBg"] = [colour](cairo_t* cr, double w, double h, int) {
            S::row(cr, w, h, colour.shade(-0.15));
        };
        art[std::string("Asset") + modes[mode] + "Head"] = [mode](cairo_t* cr, double w, double h, int) {
            I::face(cr, w / 2, h / 2, std::min(w, h), mode);
        };
        art[std::string("AsseSelectModetPlay") + modes[mode] + "Button"] = pill(colour);
    }
    art["AssetTextGameModeBg"] = [](cairo_t* cr, double w, double h, int frame) {
        // The modulo wraps the frame into the three modes, so frame 4 looks like frame 1.
        S::ribbon(cr, w, h, MODE_COLOURS[frame % 3]);
    };
    art["AssetSelectModeHeader"] = [](cairo_t* cr, double w, double h, int frame) {
        S::ribbon(cr, w, h, PACK_COLOURS[frame % 6]);
        // Emblems count packs from 1 while the colours count from 0: frame 2 takes PACK_COLOURS[2]
        // and emblem 3.
        I::packEmblem(cr, w * 0.16, h * 0.4, h * 0.62, frame + 1);
        I::packEmblem(cr, w * 0.84, h * 0.4, h * 0.62, frame + 1);
    };
    for (int pack = 1; pack <= 6; ++pack) {
        const Rgb colour = PACK_COLOURS[pack - 1];
        char name[32];
        // Gives names ending in 01 to 06; at 22 characters they fit the buffer with the closing
        // zero.
        std::snprintf(name, sizeof name, "AssetMainMenuPlayBtn%02d", pack);
        art[name] = [colour, pack](cairo_t* cr, double w, double h, int index) {
            // When pressed, the face sinks by 4 and darkens while the dark base stays put, so the
            // base showing below it goes from 6 units to 2.
            const double sink = index == 1 ? 4 : 0;
            const Rgb face = index == 1 ? colour.shade(-0.2) : colour;
            P::roundedRect(cr, 4, 10, w - 8, h - 14, 30);
            P::fill(cr, colour.shade(-0.55));
            P::roundedRect(cr, 4, 4 + sink, w - 8, h - 14, 30);
            P::inkedGradient(cr, face.shade(0.35), face.shade(-0.2), 4 + sink, h - 10 + sink, 5);
            P::roundedRect(cr, 16, 12 + sink, w - 32, (h - 14) * 0.35, 20);
            P::fill(cr, WHITE, 0.2);
            I::packEmblem(cr, w / 2, h / 2 + sink - 4, h * 0.62, pack);
        };
    }
    // Buttons.
    art["AssetGameCloseBtn"] = roundButton(S::RED, [](cairo_t* cr, double cx, double cy, double size) {
        const double arm = size * 0.28;
        // The cross is traced twice, first wide in ink and then narrower in white, which leaves an
        // ink border around the white arms.
        for (double width : {size * 0.2, size * 0.11}) {
            cairo_move_to(cr, cx - arm, cy - arm);
            cairo_line_to(cr, cx + arm, cy + arm);
            cairo_move_to(cr, cx + arm, cy - arm);
            cairo_line_to(cr, cx - arm, cy + arm);
            P::stroke(cr, width > size * 0.15 ? P::INK : WHITE, width);
        }
    });
    art["AssetFartuneBtn"] = roundButton(S::GOLD, I::wheel);
    // I::gear also takes a colour, so a lambda without captures supplies it and still fits the
    // four-argument icon type.
    art["AssetMainMenuSettingsBtn"] = roundButton(S::BLUE, [](cairo_t* cr, double cx, double cy, double size) {
        I::gear(cr, cx, cy, size, Rgb::hex(0xE8ECF5));
    });
    art["AssetMainMenuMedalsBtn"] = roundButton(S::VIOLET.shade(0.2), I::medal);
    art["AssetMainMenuTopScoreBtn"] = roundButton(S::GREEN, I::trophy);
    art["AssetMainMenuTopScoreBigBtn"] = pill(S::GREEN);
    art["AsseContinueBtn"] = pill(S::GREEN);
    art["AsseReplayButton"] = pill(S::ORANGE);
    art["AsseBigButton"] = pill(S::ORANGE);
    art["AsseSelectModetPlayButton"] = pill(S::GREEN);
    art["AssetConnectFacebookButton"] = pill(S::BLUE);
    art["AssetConnectSharekButton"] = pill(S::BLUE);
    art["AssetInviteFriendsBtn"] = roundButton(S::GREEN, I::people);
    // Icons and pictures.
    art["AssetHartIcon"] = picture([](cairo_t* cr, double cx, double cy, double size) { I::heart(cr, cx, cy, size); });
    art["AssetHartBreakIcon"] = picture([](cairo_t* cr, double cx, double cy, double size) {
        I::heart(cr, cx, cy, size, true);
    });
    art["AssetCointIcon"] = picture(I::coin);
    art["AssetCrystalIcon"] = picture(I::crystal);
    art["AssetClockIcon"] = stillOf(clockWell);
    art["AssetLocker"] = picture(I::padlock);
    art["AssetBigCrystalIcon"] = stillOf(bigCrystal);
    art["AssetSettingIcon"] = plated(S::BLUE, [](cairo_t* cr, double cx, double cy, double size) {
        I::gear(cr, cx, cy, size, Rgb::hex(0xE8ECF5));
    });
    art["AssetCreditsIcon"] = plated(S::VIOLET.shade(0.3), [](cairo_t* cr, double cx, double cy, double size) {
        I::star(cr, cx, cy, size, S::GOLD);
    });
    art["AssetIconMusic"] = plated(S::ORANGE, I::note);
    art["AssetSoundIcon"] = plated(S::ORANGE, I::speaker);
    art["AssetFartuneWhell"] = stillOf(fortuneWheel);
    art["AssetFartuneSelector"] = stillOf(selector);
    art["AssetToggleSwitch"] = clipOf(toggle);
    art["AssetHelpHend"] = clipOf(helpHand);
    art[MONSTER] = clipOf(MonsterArt::draw);
    // The transitions' panels.
    art[GateArt::SHUTTER] = stillOf(GateArt::shutter);
    // Both halves use the same drawing, which is what lets sharedWith point the second at the
    // first.
    art[GateArt::FIRST_HALF] = stillOf(GateArt::half);
    art[GateArt::SECOND_HALF] = stillOf(GateArt::half);
    return art;
}

}  // namespace

std::optional<Draw> ScreenArt::of(const std::string& symbol) {
    // Built on the first call and kept for the program's life. An unknown symbol gives nullopt,
    // and a known one gives a copy of its callback.
    static const std::map<std::string, Draw> art = makeArt();
    auto found = art.find(symbol);
    if (found == art.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string> ScreenArt::sharedWith(const std::string& symbol) {
    if (symbol == GateArt::SECOND_HALF) return GateArt::FIRST_HALF;
    return std::nullopt;
}

std::optional<ScreenArt::ButtonIcon> ScreenArt::iconOf(const std::string& symbol, int buttonHeight) {
    static const std::map<std::string, IconOf> icons = makeButtonIcons();
    auto found = icons.find(symbol);
    if (found == icons.end()) return std::nullopt;
    // Even, as every piece is, so that the half-size pages hold it whole.
    const int side = 2 * static_cast<int>(std::lround(S::pillIconSide(buttonHeight) / 2));
    return ButtonIcon{side, picture(found->second)};
}

int ScreenArt::pictureOf(const std::string& symbol, int index) {
    // The monster's frames go through MonsterArt's own mapping to pictures; for other symbols each
    // index is its own picture.
    return symbol == MONSTER ? MonsterArt::pictureOf(index) : index;
}

}  // namespace assetgen

#include "tools/assetgen/FrameworkAtlas.hpp"

#include <cmath>
#include <numbers>

#include "tools/assetgen/CairoPaint.hpp"

namespace assetgen {
namespace {

constexpr double PI = std::numbers::pi;

// Eight capsules round the centre; the one at `lead` is brightest and the ones behind it
// fade, so played in order the frames turn clockwise.
void drawSpinner(cairo_t* cr, int lead) {
    const double centre = FrameworkAtlas::SPINNER_SIZE / 2.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int dot = 0; dot < FrameworkAtlas::SPINNER_FRAMES; ++dot) {
        const int behind = (lead - dot + FrameworkAtlas::SPINNER_FRAMES) % FrameworkAtlas::SPINNER_FRAMES;
        const double alpha = 1.0 - 0.8 * behind / (FrameworkAtlas::SPINNER_FRAMES - 1.0);
        const double angle = -PI / 2 + dot * 2 * PI / FrameworkAtlas::SPINNER_FRAMES;
        const double dx = std::cos(angle);
        const double dy = std::sin(angle);
        cairo_move_to(cr, centre + 22 * dx, centre + 22 * dy);
        cairo_line_to(cr, centre + 38 * dx, centre + 38 * dy);
        // A dark rim keeps the white readable on light backgrounds too.
        cairo_set_source_rgba(cr, 0.1, 0.1, 0.15, 0.5 * alpha);
        cairo_set_line_width(cr, 13);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, alpha);
        cairo_set_line_width(cr, 9);
        cairo_stroke(cr);
    }
}

// A red disc with a white ring and cross; pressed, it sinks, shrinks a little and darkens.
void drawCloseButton(cairo_t* cr, bool pressed) {
    const double centre = FrameworkAtlas::BUTTON_SIZE / 2.0;
    const double radius = pressed ? 37 : 39;
    const double sink = pressed ? 2 : 0;
    const double shade = pressed ? 0.78 : 1.0;

    cairo_arc(cr, centre, centre + 3, radius, 0, 2 * PI);  // shadow
    cairo_set_source_rgba(cr, 0, 0, 0, pressed ? 0.2 : 0.35);
    cairo_fill(cr);

    cairo_pattern_t* face = cairo_pattern_create_linear(0, centre - radius + sink, 0, centre + radius + sink);
    cairo_pattern_add_color_stop_rgb(face, 0, 1.0 * shade, 0.42 * shade, 0.36 * shade);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.72 * shade, 0.12 * shade, 0.1 * shade);
    cairo_arc(cr, centre, centre + sink, radius, 0, 2 * PI);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);

    const double arm = radius * 0.42;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 10);
    cairo_move_to(cr, centre - arm, centre + sink - arm);
    cairo_line_to(cr, centre + arm, centre + sink + arm);
    cairo_move_to(cr, centre + arm, centre + sink - arm);
    cairo_line_to(cr, centre - arm, centre + sink + arm);
    cairo_stroke(cr);
}

// A red disc with a white rim: the count is written over its middle.
void drawBadge(cairo_t* cr) {
    const double c = FrameworkAtlas::BADGE_SIZE / 2.0;
    cairo_arc(cr, c, c, c - 3, 0, 2 * PI);
    cairo_set_source_rgb(cr, 0.92, 0.2, 0.22);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A page of the more-games list: a soft violet card with a gold rim.
void drawPage(cairo_t* cr, double w, double h) {
    CairoPaint::roundedRect(cr, 4, 4, w - 8, h - 8, 36);
    CairoPaint::inkedGradient(cr, Rgb::hex(0x6A4FC0), Rgb::hex(0x35256E), 4, h - 4, 6);
    CairoPaint::roundedRect(cr, 14, 14, w - 28, h - 28, 28);
    CairoPaint::stroke(cr, Rgb::hex(0xFFC83D), 6);
}

// A rounded tile; with `well`, a dark well where the icon goes.
void drawTile(cairo_t* cr, bool well) {
    const double size = FrameworkAtlas::TILE_SIZE;
    CairoPaint::roundedRect(cr, 2, 2, size - 4, size - 4, 22);
    CairoPaint::inkedGradient(cr, Rgb::hex(0xFFFFFF), Rgb::hex(0xD8D2F0), 2, size - 2, 4);
    if (!well) {
        CairoPaint::star(cr, size / 2, size / 2, 34, 15, 5);
        CairoPaint::fill(cr, Rgb::hex(0xB8ACE0));
        return;
    }
    const double inset = FrameworkAtlas::ITEM_ICON_INSET;
    CairoPaint::roundedRect(cr, inset, inset, size - 2 * inset, size - 2 * inset, 18);
    CairoPaint::fill(cr, Rgb::hex(0x2A1E52));
}

void drawShadow(cairo_t* cr) {
    const double size = FrameworkAtlas::TILE_SIZE + 8;
    CairoPaint::shadow(cr, size / 2, size / 2 + 4, size / 2, size / 2 - 4, 0.45);
}

// A green disc with a white arrow up.
void drawUpdateMark(cairo_t* cr) {
    cairo_arc(cr, 20, 20, 18, 0, 2 * PI);
    CairoPaint::inked(cr, Rgb::hex(0x4CC764), 3);
    CairoPaint::polygon(cr, {{20, 7}, {31, 19}, {24, 19}, {24, 31}, {16, 31}, {16, 19}, {9, 19}});
    CairoPaint::fill(cr, Rgb::hex(0xFFFFFF));
}

// A gold starburst for the tile's top left corner.
void drawNewMark(cairo_t* cr) {
    CairoPaint::star(cr, 28, 28, 27, 19, 12);
    CairoPaint::inked(cr, Rgb::hex(0xFFC83D), 3);
}

}  // namespace

AtlasWriter FrameworkAtlas::page() {
    AtlasWriter page(PAGE);
    for (int frame = 0; frame < SPINNER_FRAMES; ++frame)
        page.add({AtlasWriter::frameName("AssetPreloader", frame + 1), SPINNER_SIZE, SPINNER_SIZE,
                  [frame](cairo_t* cr) { drawSpinner(cr, frame); }});
    for (int state = 0; state < 2; ++state)
        page.add({AtlasWriter::frameName("AssetCloseButton", state + 1), BUTTON_SIZE, BUTTON_SIZE,
                  [state](cairo_t* cr) { drawCloseButton(cr, state == 1); }});
    page.add({"AssetNotification", BADGE_SIZE, BADGE_SIZE, drawBadge});
    page.add({"AssetBg1", 1000, 780, [](cairo_t* cr) { drawPage(cr, 1000, 780); }});
    page.add({"AssetBg2", 720, 1040, [](cairo_t* cr) { drawPage(cr, 720, 1040); }});
    page.add({"AssetItem", TILE_SIZE, TILE_SIZE, [](cairo_t* cr) { drawTile(cr, false); }});
    page.add({"AssetItemFoo", TILE_SIZE, TILE_SIZE, [](cairo_t* cr) { drawTile(cr, true); }});
    page.add({"AssetShadow", TILE_SIZE + 8, TILE_SIZE + 8, drawShadow});
    page.add({"AssetUpdateGameButton", 40, 40, drawUpdateMark});
    page.add({"AssetNew", 56, 56, drawNewMark});
    return page;
}

}  // namespace assetgen

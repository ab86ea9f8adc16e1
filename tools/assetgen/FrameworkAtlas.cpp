#include "tools/assetgen/FrameworkAtlas.hpp"

#include <cmath>
#include <numbers>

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

}  // namespace

AtlasWriter FrameworkAtlas::page() {
    AtlasWriter page(PAGE);
    for (int frame = 0; frame < SPINNER_FRAMES; ++frame)
        page.add({AtlasWriter::frameName("AssetPreloader", frame + 1), SPINNER_SIZE, SPINNER_SIZE,
                  [frame](cairo_t* cr) { drawSpinner(cr, frame); }});
    for (int state = 0; state < 2; ++state)
        page.add({AtlasWriter::frameName("AssetCloseButton", state + 1), BUTTON_SIZE, BUTTON_SIZE,
                  [state](cairo_t* cr) { drawCloseButton(cr, state == 1); }});
    return page;
}

}  // namespace assetgen

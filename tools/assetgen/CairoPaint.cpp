/*
 * Draws shapes and soft light on a cairo context. Path builders add a shape to the current path,
 * and the painting calls then fill, outline or light that path and use it up. The shadow and glow
 * helpers add a circle of their own, so they expect no path left waiting, which would be filled
 * along with it. The ground textures take their random numbers in a fixed order and draw through
 * wrapped() so that they tile vertically.
 */
#include "tools/assetgen/CairoPaint.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double PI = std::numbers::pi;

double towards(double value, double amount) { return amount >= 0 ? value + (1 - value) * amount : value * (1 + amount); }

// Takes over the caller's reference to the pattern; the context holds its own once the source is
// set.
void fillPattern(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

}  // namespace

Rgb Rgb::shade(double amount) const {
    const double a = std::clamp(amount, -1.0, 1.0);
    return {towards(r, a), towards(g, a), towards(b, a)};
}

void CairoPaint::source(cairo_t* cr, Rgb colour, double alpha) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha); }

void CairoPaint::ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Points are transformed as they enter the path, so the restore keeps the ellipse but drops
    // the scale, and a later stroke has an even width. Neither radius may be zero, since cairo
    // rejects a scale that cannot be inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void CairoPaint::roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the radius so that opposite corners never overlap: a 20 x 10 box asked for radius 8
    // gets 5 and has round ends.
    const double r = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

void CairoPaint::polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points) {
    cairo_new_sub_path(cr);
    for (const auto& [x, y] : points) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void CairoPaint::star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        // Tips and notches alternate at half steps, 36 degrees apart for five points. Up is -PI /
        // 2 because y grows downwards, and `turn` is in radians.
        const double angle = -PI / 2 + turn + i * PI / points;
        const double radius = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

void CairoPaint::inked(cairo_t* cr, Rgb colour, double ink) {
    source(cr, colour);
    cairo_fill_preserve(cr);
    stroke(cr, INK, ink);
}

void CairoPaint::inkedGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double ink) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(pattern, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    stroke(cr, INK, ink);
}

void CairoPaint::inkedWith(cairo_t* cr, Rgb colour, double ink, const std::function<void()>& inside) {
    // Clipping uses up the path and `inside` builds paths of its own, so the shape is kept aside
    // for the outline. The outline goes on last to cover the cut ends of the markings.
    cairo_path_t* shape = cairo_copy_path(cr);
    source(cr, colour);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
    // Drops any path `inside` left behind, which would otherwise be outlined together with the
    // shape.
    cairo_new_path(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    stroke(cr, INK, ink);
}

void CairoPaint::fill(cairo_t* cr, Rgb colour, double alpha) {
    source(cr, colour, alpha);
    cairo_fill(cr);
}

void CairoPaint::stroke(cairo_t* cr, Rgb colour, double width, double alpha) {
    // Width, join, cap and source return to their former values; the path is not part of the saved
    // state and stays consumed.
    cairo_save(cr);
    source(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CairoPaint::shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is made for a unit circle, and the scale above stretches circle and fade
    // together into the ellipse.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.6, 0, 0, 0, alpha * 0.75);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 0, 0, 0, 0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    fillPattern(cr, pattern);
    cairo_restore(cr);
}

void CairoPaint::glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.45, colour.r, colour.g, colour.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(pattern, 1, colour.r, colour.g, colour.b, 0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * PI);
    fillPattern(cr, pattern);
}

void CairoPaint::gloss(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, 1, 1, 1, 0);
    // The streak peaks about a third of the way along and is gone at 0.55. Both ends are
    // transparent, so nothing shows beyond them either.
    cairo_pattern_add_color_stop_rgba(pattern, 0.35, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.55, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(pattern, 1, 1, 1, 1, 0);
    fillPattern(cr, pattern);
}

void CairoPaint::wrapped(cairo_t* cr, double period, const std::function<void()>& draw) {
    // With a period of 512, a spot at y = 500 also lands at y = -12, filling in the part that the
    // bottom edge cuts off.
    for (double shift : {-period, 0.0, period}) {
        cairo_save(cr);
        cairo_translate(cr, 0, shift);
        draw();
        cairo_restore(cr);
    }
}

void CairoPaint::blotches(cairo_t* cr, NoiseSource& noise, double w, double h, Rgb base, const Blotches& look) {
    for (int patch = 0; patch < look.count; ++patch) {
        // The random numbers are taken before wrapped(), because its callback runs three times and
        // the copies must match. Adding or reordering a draw here changes the patches that follow.
        const double x = unit(noise) * w;
        const double y = unit(noise) * h;
        const double r = look.minRadius + look.radiusSpan * unit(noise);
        const Rgb tone = patch % 2 == 0 ? base.shade(look.darker) : base.shade(look.lighter);
        wrapped(cr, h, [&] {
            ellipse(cr, x, y, r * look.stretchX, r * look.stretchY);
            fill(cr, tone, look.alpha);
        });
    }
}

void CairoPaint::speckle(cairo_t* cr, NoiseSource& noise, int count, double w, double h, Rgb colour, double alpha,
                         double minRadius, double maxRadius) {
    for (int i = 0; i < count; ++i) {
        const double x = unit(noise) * w;
        const double y = unit(noise) * h;
        const double radius = minRadius + (maxRadius - minRadius) * unit(noise);
        // Each dot gets between half and full `alpha`, so 0.4 gives 0.2 to 0.4.
        const double a = alpha * (0.5 + 0.5 * unit(noise));
        wrapped(cr, h, [&] {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, radius, 0, 2 * PI);
            fill(cr, colour, a);
        });
    }
}

}  // namespace assetgen

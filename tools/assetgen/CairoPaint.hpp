#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include <cairo.h>

#include "tools/assetgen/NoiseSource.hpp"

namespace assetgen {

struct Rgb {
    double r, g, b;

    // From 0xRRGGBB.
    static constexpr Rgb hex(std::uint32_t rgb) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }
    // Towards white (amount > 0) or black (amount < 0), amount in [-1, 1].
    Rgb shade(double amount) const;
};

// The small drawing vocabulary the play-field art is made of: paths, inked fills (a fill
// with the dark outline every target wears, so it stands out on any ground), gradients
// and soft shadows. Everything works on the current path of a cairo context and leaves
// the context's state as it found it.
class CairoPaint {
public:
    // The outline colour of every target.
    static constexpr Rgb INK = Rgb::hex(0x1B1B24);

    static void source(cairo_t* cr, Rgb colour, double alpha = 1);

    // Paths (each starts a sub-path; none fills).
    static void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
    static void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points);
    // A star of `points` tips between radii `outer` and `inner`, its first tip straight up.
    static void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn = 0);

    // Fills the current path with `colour`, then outlines it in INK `ink` wide; the path is consumed.
    static void inked(cairo_t* cr, Rgb colour, double ink);
    // The same with a vertical gradient from `top` (at y0) to `bottom` (at y1).
    static void inkedGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double ink);
    // The same, with `inside` (markings, stripes, camouflage) drawn clipped to the shape
    // between the fill and the outline.
    static void inkedWith(cairo_t* cr, Rgb colour, double ink, const std::function<void()>& inside);
    static void fill(cairo_t* cr, Rgb colour, double alpha = 1);
    static void stroke(cairo_t* cr, Rgb colour, double width, double alpha = 1);

    // A blurred dark ellipse, for a target's footprint on the ground.
    static void shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
    // A round glow fading from `colour` at the centre to nothing at `radius`.
    static void glow(cairo_t* cr, double cx, double cy, double radius, Rgb colour, double alpha);
    // A white streak of light across the current path, for a glossy surface; consumes the path.
    static void gloss(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha = 0.35);

    // Grounds tile top to bottom: `draw` runs three times, shifted up and down by
    // `period`, so whatever crosses one edge comes back in at the other.
    static void wrapped(cairo_t* cr, double period, const std::function<void()>& draw);
    // `count` soft dots of `colour` scattered over w x h (wrapped at h), radii in [minRadius, maxRadius].
    static void speckle(cairo_t* cr, NoiseSource& noise, int count, double w, double h, Rgb colour, double alpha,
                        double minRadius, double maxRadius);
    // Soft patches over a ground of `base` (w x h, wrapped at h): ellipses of radius
    // minRadius + radiusSpan * u, stretched by (stretchX, stretchY), alternately darker and
    // lighter than the base.
    struct Blotches {
        int count;
        double minRadius, radiusSpan;
        double stretchX, stretchY;
        double darker, lighter;
        double alpha;
    };
    static void blotches(cairo_t* cr, NoiseSource& noise, double w, double h, Rgb base, const Blotches& look);
    // Uniform in [0, 1).
    static double unit(NoiseSource& noise) { return (noise.next() + 1) / 2; }
};

}  // namespace assetgen

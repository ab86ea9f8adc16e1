#pragma once
#include <memory>
#include <optional>
#include <string>

#include <cairo.h>

namespace assetgen {

// An ARGB image surface with its drawing context, released together. Encoding goes
// through cairo's PNG writer into memory, whose output depends only on the pixels.
class CairoCanvas {
public:
    CairoCanvas(int width, int height);

    // False when cairo could not make the surface (out of memory, a size it refuses).
    bool ok() const;
    cairo_t* context() const { return _context.get(); }
    int width() const { return _width; }
    int height() const { return _height; }

    // Repeats the edge pixels of the rectangle into a ring `border` pixels wide around it,
    // so a smoothed sample at the rectangle's edge meets its own colour rather than a
    // neighbour's or nothing. The ring is clipped to the surface; a rectangle that is not
    // inside the surface is left alone.
    void extrude(int x, int y, int width, int height, int border);

    // Nothing (and `error` says why) when encoding fails.
    std::optional<std::string> png(std::string& error) const;

private:
    struct SurfaceFree {
        void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    };
    struct ContextFree {
        void operator()(cairo_t* context) const { cairo_destroy(context); }
    };

    int _width;
    int _height;
    std::unique_ptr<cairo_surface_t, SurfaceFree> _surface;
    std::unique_ptr<cairo_t, ContextFree> _context;
};

}  // namespace assetgen

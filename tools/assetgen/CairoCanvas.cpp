#include "tools/assetgen/CairoCanvas.hpp"

namespace assetgen {
namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

CairoCanvas::CairoCanvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _context(cairo_create(_surface.get())) {}

bool CairoCanvas::ok() const {
    return cairo_surface_status(_surface.get()) == CAIRO_STATUS_SUCCESS && cairo_status(_context.get()) == CAIRO_STATUS_SUCCESS;
}

std::optional<std::string> CairoCanvas::png(std::string& error) const {
    if (cairo_status_t status = cairo_status(_context.get()); status != CAIRO_STATUS_SUCCESS) {
        error = std::string("drawing failed: ") + cairo_status_to_string(status);
        return std::nullopt;
    }
    cairo_surface_flush(_surface.get());
    std::string bytes;
    if (cairo_status_t status = cairo_surface_write_to_png_stream(_surface.get(), appendBytes, &bytes);
        status != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG encoding failed: ") + cairo_status_to_string(status);
        return std::nullopt;
    }
    return bytes;
}

}  // namespace assetgen

/*
 * Holds a drawing in memory, pads rectangles of it at pixel level and encodes it as PNG. Callers
 * draw through the context, while extrude edits the memory of the same surface, so it flushes
 * cairo before touching pixels and marks the surface dirty afterwards. Nothing here throws: cairo
 * keeps the first error as a status, which ok() and png() read.
 */
#include "tools/assetgen/CairoCanvas.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace assetgen {
namespace {

// cairo hands over the PNG in pieces, so each call must append to the string that png() passes as
// closure.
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

void CairoCanvas::extrude(int x, int y, int width, int height, int border) {
    if (!ok() || width <= 0 || height <= 0 || border <= 0) return;
    if (x < 0 || y < 0 || x + width > _width || y + height > _height) return;
    cairo_surface_t* surface = _surface.get();
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    auto at = [&](int px, int py) { return reinterpret_cast<std::uint32_t*>(data + py * stride) + px; };
    const int left = std::max(x - border, 0);
    const int right = std::min(x + width + border, _width);  // one past the last column
    const int lastRow = y + height - 1;
    // Sides come before the rows above and below, so that the copied rows already hold the
    // corners. With x = 10, width = 20 and border = 2, columns 8 and 9 repeat pixel 10, and
    // columns 30 and 31 repeat pixel 29.
    for (int row = y; row <= lastRow; ++row) {
        std::fill(at(left, row), at(x, row), *at(x, row));
        std::fill(at(x + width, row), at(right, row), *at(x + width - 1, row));
    }
    const std::size_t rowBytes = static_cast<std::size_t>(right - left) * 4;
    for (int row = std::max(y - border, 0); row < y; ++row) std::memcpy(at(left, row), at(left, y), rowBytes);
    for (int row = lastRow + 1; row < std::min(y + height + border, _height); ++row)
        std::memcpy(at(left, row), at(left, lastRow), rowBytes);
    cairo_surface_mark_dirty(surface);
}

std::optional<std::string> CairoCanvas::png(std::string& error) const {
    // A drawing error stays on the context, so without this check a half-drawn picture could be
    // encoded.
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

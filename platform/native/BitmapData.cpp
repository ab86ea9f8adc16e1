#include "platform/native/BitmapData.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"

namespace native {

using platform::Matrix;
using platform::Point;
using platform::Rect;

namespace {

// Larger sides would be a mistake (a size in design units times a scale twice, say),
// never a picture the window can show.
constexpr int MAX_SIDE = 16384;

void warn(const std::string& line) { platform::Runtime::instance().trace().write("BitmapData: " + line); }

int checkedSide(int side) {
    if (side > MAX_SIDE) {
        warn("side " + std::to_string(side) + " clamped to " + std::to_string(MAX_SIDE));
        return MAX_SIDE;
    }
    return std::max(side, 0);
}

// A pixel edge of a clipped area: NaN and negatives give 0.
int clampEdge(double edge, int limit) {
    if (!(edge > 0)) return 0;
    return edge >= limit ? limit : static_cast<int>(edge);
}

std::uint8_t toByte(double unit) {
    return static_cast<std::uint8_t>(std::clamp(platform::roundHalfUp(unit * 255), 0.0, 255.0));
}

// A colour with premultiplied alpha, channels 0..1: what sampling mixes, so transparent
// neighbours add no colour fringe.
struct Premultiplied {
    double r = 0, g = 0, b = 0, a = 0;
};

std::size_t offsetOf(const platform::Bitmap& pixels, int x, int y) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width) + static_cast<std::size_t>(x)) * 4;
}

Premultiplied texel(const platform::Bitmap& pixels, int x, int y) {
    const std::uint8_t* p = &pixels.rgba[offsetOf(pixels, x, y)];
    double a = p[3] / 255.0;
    return {p[0] / 255.0 * a, p[1] / 255.0 * a, p[2] / 255.0 * a, a};
}

// (u, v) is a point inside the source, in pixels; texel centres lie at half pixels.
// Neighbours beyond an edge repeat the edge.
Premultiplied bilinear(const platform::Bitmap& pixels, double u, double v) {
    double fx = u - 0.5;
    double fy = v - 0.5;
    double left = std::floor(fx);
    double top = std::floor(fy);
    double wx = fx - left;
    double wy = fy - top;
    int x0 = std::clamp(static_cast<int>(left), 0, pixels.width - 1);
    int x1 = std::clamp(static_cast<int>(left) + 1, 0, pixels.width - 1);
    int y0 = std::clamp(static_cast<int>(top), 0, pixels.height - 1);
    int y1 = std::clamp(static_cast<int>(top) + 1, 0, pixels.height - 1);
    Premultiplied corners[4] = {texel(pixels, x0, y0), texel(pixels, x1, y0), texel(pixels, x0, y1),
                                texel(pixels, x1, y1)};
    double weights[4] = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    Premultiplied mixed;
    for (int i = 0; i < 4; ++i) {
        mixed.r += corners[i].r * weights[i];
        mixed.g += corners[i].g * weights[i];
        mixed.b += corners[i].b * weights[i];
        mixed.a += corners[i].a * weights[i];
    }
    return mixed;
}

// Source-over onto a straight-alpha pixel.
void blendOver(std::uint8_t* pixel, const Premultiplied& source, bool opaque) {
    if (source.a <= 0) return;
    double below = opaque ? 1.0 : pixel[3] / 255.0;
    double kept = below * (1 - source.a);  // how much of the pixel below shows through
    double alpha = source.a + kept;
    pixel[0] = toByte((source.r + pixel[0] / 255.0 * kept) / alpha);
    pixel[1] = toByte((source.g + pixel[1] / 255.0 * kept) / alpha);
    pixel[2] = toByte((source.b + pixel[2] / 255.0 * kept) / alpha);
    pixel[3] = opaque ? 255 : toByte(alpha);
}

// A move by whole pixels: every pixel lands on one texel centre, so sampling has
// nothing to mix, smoothing or not.
bool wholePixelShift(const Matrix& m) {
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb) : _transparent(transparent) {
    _pixels.width = checkedSide(width);
    _pixels.height = checkedSide(height);
    _pixels.rgba.resize(static_cast<std::size_t>(_pixels.width) * static_cast<std::size_t>(_pixels.height) * 4);
    fillRect(rect(), fillArgb);
    _revision = 0;  // a new picture, not a changed one
}

BitmapData::BitmapData(platform::Bitmap pixels) {
    bool sized = pixels.width >= 0 && pixels.height >= 0 &&
                 pixels.rgba.size() ==
                     static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
    if (!sized) {
        warn("pixel buffer does not match " + std::to_string(pixels.width) + "x" + std::to_string(pixels.height));
        return;
    }
    _pixels = std::move(pixels);
}

void BitmapData::draw(const BitmapData& source, const Matrix& toThis, bool smoothing) {
    if (_disposed || source._disposed || source.width() == 0 || source.height() == 0) return;
    auto inverse = toThis.inverted();
    if (!inverse) return;  // a degenerate transform covers no pixel
    Rect box = toThis.bounds(source.rect());
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.right()) ||
        !std::isfinite(box.bottom()))
        return;
    int left = clampEdge(std::floor(box.x), width());
    int right = clampEdge(std::ceil(box.right()), width());
    int top = clampEdge(std::floor(box.y), height());
    int bottom = clampEdge(std::ceil(box.bottom()), height());
    if (left >= right || top >= bottom) return;

    // Drawing into itself reads the pixels as they were before the call.
    platform::Bitmap ownCopy;
    if (&source == this) ownCopy = _pixels;
    const platform::Bitmap& from = &source == this ? ownCopy : source._pixels;
    if (wholePixelShift(toThis)) {
        drawShifted(from, static_cast<int>(toThis.tx), static_cast<int>(toThis.ty), left, right, top, bottom);
        touched();
        return;
    }
    double sourceWidth = from.width;
    double sourceHeight = from.height;

    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            Point at = inverse->apply(x + 0.5, y + 0.5);
            if (!(at.x >= 0 && at.y >= 0 && at.x < sourceWidth && at.y < sourceHeight)) continue;
            Premultiplied colour = smoothing ? bilinear(from, at.x, at.y)
                                             : texel(from, static_cast<int>(at.x), static_cast<int>(at.y));
            blendOver(&_pixels.rgba[offsetOf(_pixels, x, y)], colour, !_transparent);
        }
    }
    touched();
}

// The same pixels as the sampled path gives a whole-pixel move (the picture shown at its
// own size, as the start-up picture is), without its per-pixel arithmetic where blending
// leaves the texel as it is: an opaque texel, or a visible one over a clear pixel.
void BitmapData::drawShifted(const platform::Bitmap& from, int dx, int dy, int left, int right, int top, int bottom) {
    for (int y = std::max(top, dy); y < std::min(bottom, dy + from.height); ++y) {
        for (int x = std::max(left, dx); x < std::min(right, dx + from.width); ++x) {
            const std::uint8_t* texelBytes = &from.rgba[offsetOf(from, x - dx, y - dy)];
            std::uint8_t* pixel = &_pixels.rgba[offsetOf(_pixels, x, y)];
            if (texelBytes[3] == 255 || (_transparent && pixel[3] == 0 && texelBytes[3] != 0)) {
                std::copy_n(texelBytes, 4, pixel);
            } else {
                blendOver(pixel, texel(from, x - dx, y - dy), !_transparent);
            }
        }
    }
}

void BitmapData::fillRect(const Rect& area, std::uint32_t argb) {
    if (_disposed) return;
    int left = clampEdge(platform::roundHalfUp(area.x), width());
    int right = clampEdge(platform::roundHalfUp(area.right()), width());
    int top = clampEdge(platform::roundHalfUp(area.y), height());
    int bottom = clampEdge(platform::roundHalfUp(area.bottom()), height());
    if (left >= right || top >= bottom) return;
    std::uint8_t colour[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                              static_cast<std::uint8_t>(argb),
                              _transparent ? static_cast<std::uint8_t>(argb >> 24) : std::uint8_t{255}};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) std::copy_n(colour, 4, &_pixels.rgba[offsetOf(_pixels, x, y)]);
    }
    touched();
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 0;
    const std::uint8_t* p = &_pixels.rgba[offsetOf(_pixels, x, y)];
    return static_cast<std::uint32_t>(p[3]) << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
           static_cast<std::uint32_t>(p[1]) << 8 | p[2];
}

void BitmapData::dispose() {
    if (_disposed) return;
    _disposed = true;
    _pixels = {};
    _image.reset();
    touched();
}

void BitmapData::drawOn(platform::Canvas& canvas, const Matrix& toCanvas, double alpha, bool smoothing) const {
    if (_disposed || width() == 0 || height() == 0) return;
    if (!_image) {
        // The image reads these pixels only while it uploads, so the picture is held here
        // and by the texture, never a third time. It is this object's own member and
        // used only from here, so it never outlives the pixels it points to.
        _image = std::make_unique<platform::GpuImage>(platform::Bitmap{width(), height(), {}},
                                                      [pixels = &_pixels] { return std::optional(*pixels); });
        _imageRevision = _revision;
    } else if (_imageRevision != _revision) {
        _image->sourceChanged();
        _imageRevision = _revision;
    }
    canvas.drawImage(*_image, rect(), width(), height(), toCanvas, alpha, smoothing);
}

}  // namespace native

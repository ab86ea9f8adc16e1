/*
 * Turns mapped quads and source rectangles given in doubles into whole-pixel rectangles.
 * axisAlignedPixels and wholeTexels answer only when a plain copy or fill can stand for the draw,
 * and return nothing otherwise, while touchedPixels answers for any mapping. Both pixel functions
 * round first and then convert through pixelEdge.
 */
#include "platform/render/PixelRect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"

namespace platform {

namespace {

// Coordinates far outside any canvas are clamped, so the conversion to int is defined.
constexpr double kFarthest = 1 << 24;

// The cast cuts toward zero, so callers floor or ceil first; they also rule out NaN, which clamp
// would let through.
int pixelEdge(double x) { return static_cast<int>(std::clamp(x, -kFarthest, kFarthest)); }

}  // namespace

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int farRight = std::min(right(), other.right());
    const int farBottom = std::min(bottom(), other.bottom());
    // Rectangles that only share an edge have no common pixel: 0-10 and 10-20 give left 10 and
    // farRight 10, hence an empty result.
    if (farRight <= left || farBottom <= top) return {};
    return {left, top, farRight - left, farBottom - top};
}

std::optional<PixelRect> axisAlignedPixels(double width, double height, const Matrix& toCanvas) {
    if (toCanvas.b != 0 || toCanvas.c != 0 || toCanvas.a == 0 || toCanvas.d == 0) return std::nullopt;
    if (!(width > 0) || !(height > 0)) return std::nullopt;
    const double acrossEnd = toCanvas.tx + toCanvas.a * width;
    const double downEnd = toCanvas.ty + toCanvas.d * height;
    if (!std::isfinite(toCanvas.tx) || !std::isfinite(toCanvas.ty) || !std::isfinite(acrossEnd) ||
        !std::isfinite(downEnd))
        return std::nullopt;
    // An edge pair 10.6 and 30.6 becomes 10 and 30, and a neighbour starting at 30.6 also starts
    // at 30. A quad from 10.2 to 10.8 gets width 0, so a returned rectangle can still be empty.
    const int x0 = pixelEdge(std::floor(std::min(toCanvas.tx, acrossEnd)));
    const int y0 = pixelEdge(std::floor(std::min(toCanvas.ty, downEnd)));
    return PixelRect{x0, y0, pixelEdge(std::floor(std::max(toCanvas.tx, acrossEnd))) - x0,
                     pixelEdge(std::floor(std::max(toCanvas.ty, downEnd))) - y0};
}

std::optional<PixelRect> wholeTexels(const Rect& source, int imageWidth, int imageHeight) {
    if (!(source.x >= 0) || !(source.y >= 0) || !(source.width > 0) || !(source.height > 0) ||
        source.right() > imageWidth || source.bottom() > imageHeight)
        return std::nullopt;
    const PixelRect texels{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                           static_cast<int>(source.height)};
    // The casts dropped any fraction, so a difference reveals one: x = 2.5 became 2.
    if (texels.x != source.x || texels.y != source.y || texels.width != source.width || texels.height != source.height)
        return std::nullopt;
    return texels;
}

PixelRect touchedPixels(double width, double height, const Matrix& toCanvas) {
    const Rect box = toCanvas.bounds({0, 0, width, height});
    // Without finite bounds the widest rectangle is returned, so the answer errs toward touching
    // too much.
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.right()) || !std::isfinite(box.bottom()))
        return {-static_cast<int>(kFarthest), -static_cast<int>(kFarthest), 2 * static_cast<int>(kFarthest),
                2 * static_cast<int>(kFarthest)};
    const int x0 = pixelEdge(std::floor(box.x));
    const int y0 = pixelEdge(std::floor(box.y));
    return {x0, y0, pixelEdge(std::ceil(box.right())) - x0, pixelEdge(std::ceil(box.bottom())) - y0};
}

}  // namespace platform

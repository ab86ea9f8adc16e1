#pragma once
#include <optional>

#include "platform/geom/Matrix.hpp"

namespace platform {

// A rectangle of whole canvas pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(const PixelRect& other) const {
        return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
    }
    PixelRect intersected(const PixelRect& other) const;
};

// The pixels the quad (0, 0)-(width, height) mapped by `toCanvas` fills when the mapping
// only scales and moves (a negative factor mirrors that axis): each edge goes to the pixel
// edge at or below it, so neighbouring quads meet without gap or overlap. Nothing for any
// other mapping, or an empty or non-finite quad.
std::optional<PixelRect> axisAlignedPixels(double width, double height, const Matrix& toCanvas);

// The source rectangle of an image of imageWidth x imageHeight texels as whole texels
// inside it, which a copy needs; nothing for a fractional, empty or overhanging one.
std::optional<PixelRect> wholeTexels(const Rect& source, int imageWidth, int imageHeight);

// Every pixel the mapped quad can touch, whatever the mapping (its bounding box, grown to
// whole pixels).
PixelRect touchedPixels(double width, double height, const Matrix& toCanvas);

}  // namespace platform

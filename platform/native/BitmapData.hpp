#pragma once
#include <cstdint>
#include <memory>

#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/GpuImage.hpp"

namespace native {

// Pixels the native display list shows and draws into, colours as 0xAARRGGBB. An opaque
// one (transparent = false) keeps every pixel at full alpha, whatever is drawn into it.
//
// The pixels are worked on in a plain bitmap; the image a canvas draws from is made on
// first use and reads them only when it uploads, after they changed, so a shown picture
// is held here and by its texture alone. A disposed one has no pixels (0 x 0) and ignores every
// drawing call.
class BitmapData {
public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0xFFFFFFFF);
    // Decoded pixels, kept transparent. A buffer that does not match its size is logged
    // and gives an empty one.
    explicit BitmapData(platform::Bitmap pixels);
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const { return _pixels.width; }
    int height() const { return _pixels.height; }
    platform::Rect rect() const { return {0, 0, static_cast<double>(width()), static_cast<double>(height())}; }
    bool transparent() const { return _transparent; }
    bool disposed() const { return _disposed; }

    // Composites `source`, mapped by `toThis` from its pixels into these, over these pixels
    // (source-over). `smoothing` samples bilinearly, otherwise the nearest source pixel.
    // Only the destination pixels whose centres the mapped source covers change.
    void draw(const BitmapData& source, const platform::Matrix& toThis = {}, bool smoothing = false);
    // Sets every pixel of `area` (edges rounded half up, clipped) to `argb`, without blending.
    void fillRect(const platform::Rect& area, std::uint32_t argb);
    // The pixel at (x, y) as 0xAARRGGBB; 0 outside or when disposed.
    std::uint32_t getPixel32(int x, int y) const;
    void dispose();

    const platform::Bitmap& pixels() const { return _pixels; }
    // Counts every change of the pixels.
    std::uint64_t revision() const { return _revision; }
    // Draws the whole picture over the quad (0, 0)-(width, height) mapped by `toCanvas`.
    void drawOn(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha, bool smoothing) const;

private:
    void touched() { ++_revision; }
    // draw() for a whole-pixel move of `from` by (dx, dy), within the clipped box.
    void drawShifted(const platform::Bitmap& from, int dx, int dy, int left, int right, int top, int bottom);

    platform::Bitmap _pixels;
    bool _transparent = true;
    bool _disposed = false;
    std::uint64_t _revision = 0;
    mutable std::unique_ptr<platform::GpuImage> _image;  // made and refreshed by drawOn
    mutable std::uint64_t _imageRevision = 0;
};

}  // namespace native

#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/render/GpuImage.hpp"

namespace platform {

// How a draw mixes with what lies under it: straight alpha blending, or adding the
// source's colour weighted by its alpha (sparks and glows brighten what they cross).
enum class BlendMode { Normal, Add };

// Where a frame is drawn: the window or an off-screen pixel buffer. Coordinates are the
// canvas's pixels, y down. Alpha is straight (not premultiplied); colours are 0xRRGGBB.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // Starts a frame: the whole canvas becomes `rgb`, opaque.
    virtual void begin(std::uint32_t rgb) = 0;
    // Draws the `source` rectangle of `image` (its pixels) stretched over the quad
    // (0, 0)-(width, height), which `toCanvas` maps into canvas pixels. `tint` multiplies
    // the colour (0xFFFFFF leaves it); `smoothing` picks linear over nearest sampling;
    // `opaque` promises that no texel of `source` is transparent, so at full alpha the
    // texels may be copied instead of blended (not with `BlendMode::Add`, which always
    // adds). The image must live until finish().
    virtual void drawImage(const GpuImage& image, const Rect& source, double width, double height,
                           const Matrix& toCanvas, double alpha, bool smoothing, std::uint32_t tint = 0xFFFFFF,
                           bool opaque = false, BlendMode blend = BlendMode::Normal) = 0;
    // Fills the quad (0, 0)-(width, height) mapped by `toCanvas`.
    virtual void fillRect(double width, double height, const Matrix& toCanvas, std::uint32_t rgb, double alpha) = 0;
    // Makes the image's texture now rather than at its first draw, so a reloadable
    // image lets go of its pixels as soon as it is loaded. Canvases without textures
    // have nothing to do.
    virtual void upload(const GpuImage&) {}
    // Ends the frame: shows it in the window, or keeps it for readPixels.
    virtual void finish() = 0;

    // The last finished frame, as straight RGBA.
    virtual std::optional<Bitmap> readPixels() = 0;
    // A window's frame is gone once finish() has shown it: asked before a frame, the
    // canvas reads that frame back just before showing it, for readPixels. An off-screen
    // canvas keeps every frame anyway.
    virtual void keepNextFrame() {}
};

// Writes a bitmap as a PNG file; false (and nothing written) when it cannot, or when the
// path names anything but a regular file (a link, a directory, a device, a FIFO).
bool savePng(const Bitmap& bitmap, const std::string& path);

}  // namespace platform

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/images/Bitmap.hpp"
#include "platform/images/OpacityMask.hpp"

struct SDL_Texture;

namespace platform {

// Pixels that a canvas draws from: the decoded page of an atlas, a rendered text, a
// captured element. The canvas uploads them on first use (or when asked to at once) and
// keeps the upload until the pixels change or either side goes away.
//
// An image that can be had again from where it came from (a page read from a file, bitmap
// data that keeps its own pixels) is given a reload: once a canvas holds its texture it
// lets go of its pixels, so a page is held once, by the canvas, and a later canvas (the
// headless screen makes a new one on every resize) reloads them just for its own upload.
// The size stays known throughout.
class GpuImage {
public:
    // The pixels again, as they were given; nothing when they cannot be had.
    using Reload = std::function<std::optional<Bitmap>()>;

    explicit GpuImage(Bitmap pixels, Reload reload = nullptr);
    ~GpuImage();
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;

    // Empty once a reloadable image's texture exists.
    const Bitmap& pixels() const { return _pixels; }
    int width() const { return _width; }
    int height() const { return _height; }
    // What the reload gives has changed (keeping its size): the next draw uploads it afresh.
    void sourceChanged();
    // Counts every change of the pixels, so uploads know when they are stale.
    std::uint64_t revision() const { return _revision; }
    // Whether every pixel of the columns [left, right) and rows [top, bottom) is fully
    // opaque: read from the pixels, or once they are let go from what was noted of them
    // then. False when neither is at hand.
    bool regionOpaque(int left, int top, int right, int bottom) const;

private:
    friend class SdlCanvas;
    struct Upload;
    // A reloadable image that has let go of its pixels.
    bool needsReload() const { return _reload && _pixels.rgba.empty(); }
    // What an upload reads: the pixels held, or for a reloadable image that let go of
    // them, the reloaded ones put in `reloaded`. Null when neither has the image's size.
    const Bitmap* pixelsToUpload(std::optional<Bitmap>& reloaded) const;
    // After an upload that worked: a reloadable image keeps nothing but the texture.
    void uploaded() const;

    // Mutable so that uploading (a const use of the picture) can let go of a copy the
    // texture already holds; the picture itself never changes without a new revision.
    mutable Bitmap _pixels;
    mutable OpacityMask _opacity;  // noted when a reloadable image lets go of its pixels
    int _width = 0;
    int _height = 0;
    Reload _reload;
    std::uint64_t _revision = 0;
    mutable std::unique_ptr<Upload> _upload;  // owned by the canvas that made it, checked before use
};

}  // namespace platform

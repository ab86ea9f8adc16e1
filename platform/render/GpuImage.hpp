#pragma once
#include <cstdint>
#include <memory>

#include "platform/images/Bitmap.hpp"

struct SDL_Texture;

namespace platform {

// Pixels that a canvas draws from: the decoded page of an atlas, a rendered text, a
// captured element. The canvas uploads them on first use and keeps the upload until the
// pixels change or either side goes away; replacing the pixels drops the upload.
class GpuImage {
public:
    explicit GpuImage(Bitmap pixels);
    ~GpuImage();
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(const GpuImage&) = delete;

    const Bitmap& pixels() const { return _pixels; }
    int width() const { return _pixels.width; }
    int height() const { return _pixels.height; }
    void replacePixels(Bitmap pixels);
    // Counts every change of the pixels, so uploads know when they are stale.
    std::uint64_t revision() const { return _revision; }

private:
    friend class SdlCanvas;
    struct Upload;
    Bitmap _pixels;
    std::uint64_t _revision = 0;
    mutable std::unique_ptr<Upload> _upload;  // owned by the canvas that made it, checked before use
};

}  // namespace platform

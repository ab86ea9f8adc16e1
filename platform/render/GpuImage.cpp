/*
 * Manages when an image holds its pixels, lets go of them or fetches them again for an upload. An
 * upload takes its source from pixelsToUpload and reports success through uploaded, which notes
 * opacity before releasing a reloadable image's pixels.
 */
#include "platform/render/GpuImage.hpp"

#include "platform/render/GpuImageUpload.hpp"

namespace platform {

namespace {

bool holdsItsSize(const Bitmap& pixels) {
    // Widened before multiplying, so large sizes do not overflow int.
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
}

}  // namespace

GpuImage::GpuImage(Bitmap pixels, Reload reload)
    : _pixels(std::move(pixels)), _width(_pixels.width), _height(_pixels.height), _reload(std::move(reload)) {}

GpuImage::~GpuImage() = default;

void GpuImage::sourceChanged() {
    // Without a reload these pixels are the only copy and must stay.
    if (_reload) _pixels = Bitmap{};
    _opacity = OpacityMask{};
    ++_revision;
}

bool GpuImage::regionOpaque(int left, int top, int right, int bottom) const {
    if (!holdsItsSize(_pixels)) return _opacity.covers(left, top, right, bottom);
    if (left < 0 || top < 0 || right > _pixels.width || bottom > _pixels.height || right <= left || bottom <= top)
        return false;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* alpha = _pixels.rgba.data() + (static_cast<std::size_t>(y) * _pixels.width + left) * 4 + 3;
        for (int x = left; x < right; ++x, alpha += 4)
            if (*alpha != 255) return false;
    }
    return true;
}

const Bitmap* GpuImage::pixelsToUpload(std::optional<Bitmap>& reloaded) const {
    // The result may point into `reloaded`, so the caller must keep that alive while reading.
    if (!needsReload()) return holdsItsSize(_pixels) ? &_pixels : nullptr;
    reloaded = _reload();
    const bool same = reloaded && reloaded->width == _width && reloaded->height == _height && holdsItsSize(*reloaded);
    return same ? &*reloaded : nullptr;
}

void GpuImage::uploaded() const {
    if (!_reload) return;
    // Regions made later still learn whether they are opaque.
    if (holdsItsSize(_pixels)) _opacity = OpacityMask(_pixels);
    _pixels = Bitmap{};
}

}  // namespace platform

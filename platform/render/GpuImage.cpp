#include "platform/render/GpuImage.hpp"

#include "platform/render/GpuImageUpload.hpp"

namespace platform {

namespace {

bool holdsItsSize(const Bitmap& pixels) {
    return pixels.width > 0 && pixels.height > 0 &&
           pixels.rgba.size() == static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
}

}  // namespace

GpuImage::GpuImage(Bitmap pixels, Reload reload)
    : _pixels(std::move(pixels)), _width(_pixels.width), _height(_pixels.height), _reload(std::move(reload)) {}

GpuImage::~GpuImage() = default;

void GpuImage::sourceChanged() {
    if (_reload) _pixels = Bitmap{};
    ++_revision;
}

const Bitmap* GpuImage::pixelsToUpload(std::optional<Bitmap>& reloaded) const {
    if (!needsReload()) return holdsItsSize(_pixels) ? &_pixels : nullptr;
    reloaded = _reload();
    const bool same = reloaded && reloaded->width == _width && reloaded->height == _height && holdsItsSize(*reloaded);
    return same ? &*reloaded : nullptr;
}

void GpuImage::uploaded() const {
    if (_reload) _pixels = Bitmap{};
}

}  // namespace platform

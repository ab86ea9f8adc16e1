/*
 * Makes textures that are rectangular views onto a shared GPU image. A bitmap is wrapped in an
 * image and covered whole, while a texture cut from another one shares its image and scale without
 * copying pixels. Regions and frames are held in image pixels, and the public size is divided by
 * the scale.
 */
#include "platform/pyrel/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace pyrel {
namespace {

// A scale that would make sizes meaningless (0, negative, NaN) stands for 1.
double usableScale(double scale) { return scale > 0 && std::isfinite(scale) ? scale : 1; }

// Whether `region`, widened to whole pixels, is fully opaque in `image`.
bool regionOpaque(const platform::GpuImage& image, const Rect& region) {
    // Rounds outwards, so pixels the region only partly covers must be opaque too: x from 0.5 to
    // 2.5 checks columns 0 up to 3.
    return image.regionOpaque(static_cast<int>(std::floor(region.x)), static_cast<int>(std::floor(region.y)),
                              static_cast<int>(std::ceil(region.right())), static_cast<int>(std::ceil(region.bottom())));
}

}  // namespace

std::shared_ptr<Texture> Texture::fromBitmap(platform::Bitmap bitmap, double scale, platform::GpuImage::Reload reload) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.rgba.empty()) return nullptr;
    return fromImage(std::make_shared<platform::GpuImage>(std::move(bitmap), std::move(reload)), scale);
}

std::shared_ptr<Texture> Texture::fromImage(std::shared_ptr<platform::GpuImage> image, double scale) {
    if (!image || image->width() <= 0 || image->height() <= 0) return nullptr;
    Rect whole{0, 0, static_cast<double>(image->width()), static_cast<double>(image->height())};
    return std::make_shared<Texture>(std::move(image), whole, std::nullopt, scale);
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              std::optional<Rect> frame) {
    if (!parent) return nullptr;
    // The region counts from the parent's own corner: (10, 20) inside a parent at (100, 50) lies
    // at (110, 70) in the image.
    Rect inImage{parent->_region.x + region.x, parent->_region.y + region.y, region.width, region.height};
    return std::make_shared<Texture>(parent->_image, inImage, frame, parent->_scale);
}

Texture::Texture(std::shared_ptr<platform::GpuImage> image, Rect region, std::optional<Rect> frame, double scale)
    : _image(std::move(image)), _region(region), _frame(frame), _scale(usableScale(scale)) {
    // Fills the cached answer now, so later calls scan the pixels again only after the image's
    // revision changes.
    opaque();
}

bool Texture::opaque() const {
    if (!_image) return false;
    if (_opaqueRevision != _image->revision()) {
        _opaque = regionOpaque(*_image, _region);
        _opaqueRevision = _image->revision();
    }
    return _opaque;
}

// A frame overrides the region's size: a frame 64 wide around a region 50 wide at scale 2 reports
// 32.
double Texture::width() const { return (_frame ? _frame->width : _region.width) / _scale; }

double Texture::height() const { return (_frame ? _frame->height : _region.height) / _scale; }

}  // namespace pyrel

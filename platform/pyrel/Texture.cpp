#include "platform/pyrel/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace pyrel {
namespace {

// A scale that would make sizes meaningless (0, negative, NaN) stands for 1.
double usableScale(double scale) { return scale > 0 && std::isfinite(scale) ? scale : 1; }

// Whether `region` lies in whole pixels inside `pixels` and each of its alphas is 255.
bool regionOpaque(const platform::Bitmap& pixels, const Rect& region) {
    const std::size_t bytes = static_cast<std::size_t>(std::max(pixels.width, 0)) *
                              static_cast<std::size_t>(std::max(pixels.height, 0)) * 4;
    if (bytes == 0 || pixels.rgba.size() != bytes) return false;
    const int left = static_cast<int>(std::floor(region.x));
    const int top = static_cast<int>(std::floor(region.y));
    const int right = static_cast<int>(std::ceil(region.right()));
    const int bottom = static_cast<int>(std::ceil(region.bottom()));
    if (left < 0 || top < 0 || right > pixels.width || bottom > pixels.height || right <= left || bottom <= top)
        return false;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* alpha = pixels.rgba.data() + (static_cast<std::size_t>(y) * pixels.width + left) * 4 + 3;
        for (int x = left; x < right; ++x, alpha += 4)
            if (*alpha != 255) return false;
    }
    return true;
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
    Rect inImage{parent->_region.x + region.x, parent->_region.y + region.y, region.width, region.height};
    return std::make_shared<Texture>(parent->_image, inImage, frame, parent->_scale);
}

Texture::Texture(std::shared_ptr<platform::GpuImage> image, Rect region, std::optional<Rect> frame, double scale)
    : _image(std::move(image)), _region(region), _frame(frame), _scale(usableScale(scale)) {
    // Looked at now, while the decoded pixels are surely at hand.
    opaque();
}

bool Texture::opaque() const {
    if (!_image) return false;
    if (_opaqueRevision != _image->revision()) {
        _opaque = regionOpaque(_image->pixels(), _region);
        _opaqueRevision = _image->revision();
    }
    return _opaque;
}

double Texture::width() const { return (_frame ? _frame->width : _region.width) / _scale; }

double Texture::height() const { return (_frame ? _frame->height : _region.height) / _scale; }

}  // namespace pyrel

#include "platform/render/GpuImage.hpp"

#include "platform/render/GpuImageUpload.hpp"

namespace platform {

GpuImage::GpuImage(Bitmap pixels) : _pixels(std::move(pixels)) {}

GpuImage::~GpuImage() = default;

void GpuImage::replacePixels(Bitmap pixels) {
    _pixels = std::move(pixels);
    ++_revision;
}

}  // namespace platform

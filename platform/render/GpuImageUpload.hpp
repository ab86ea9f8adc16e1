#pragma once
#include <cstdint>
#include <memory>

#include <SDL.h>

#include "platform/render/GpuImage.hpp"

namespace platform {

// A GpuImage's texture on one canvas's renderer. The renderer is reached only through a
// weak reference: once the canvas is gone, SDL_DestroyRenderer has already freed the
// texture, so it is neither used nor destroyed again.
struct GpuImage::Upload {
    std::weak_ptr<SDL_Renderer> renderer;
    SDL_Texture* texture = nullptr;  // null: the upload failed for this revision, not retried
    int width = 0;
    int height = 0;
    std::uint64_t revision = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;

    Upload(std::weak_ptr<SDL_Renderer> owner, SDL_Texture* made, int pixelWidth, int pixelHeight,
           std::uint64_t pixelsRevision)
        : renderer(std::move(owner)), texture(made), width(pixelWidth), height(pixelHeight), revision(pixelsRevision) {}
    ~Upload() {
        if (texture != nullptr && !renderer.expired()) SDL_DestroyTexture(texture);
    }
    Upload(const Upload&) = delete;
    Upload& operator=(const Upload&) = delete;

    bool madeBy(const std::shared_ptr<SDL_Renderer>& owner) const {
        return renderer.lock() == owner;
    }
};

}  // namespace platform

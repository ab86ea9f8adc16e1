#include <filesystem>
#include <memory>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/render/Canvas.hpp"

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

bool savePng(const Bitmap& bitmap, const std::string& path) {
    if (bitmap.width <= 0 || bitmap.height <= 0 || path.empty() ||
        bitmap.rgba.size() != static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4)
        return false;
    // SDL only reads through this pointer while saving; the surface borrows the pixels.
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height, 32, bitmap.width * 4,
        SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;

    // Written beside the target and renamed over it, so a reader sees the old file or the whole new one.
    const std::string partial = path + ".partial";
    std::error_code error;
    if (IMG_SavePNG(surface.get(), partial.c_str()) != 0) {
        std::filesystem::remove(partial, error);
        return false;
    }
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        return false;
    }
    return true;
}

}  // namespace platform

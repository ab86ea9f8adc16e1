#include "platform/images/ImageDecoder.hpp"

#include <climits>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

}  // namespace

std::optional<Bitmap> ImageDecoder::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr) return std::nullopt;
    Surface loaded(IMG_Load_RW(stream, 1));
    if (!loaded) return std::nullopt;
    // RGBA32 is R, G, B, A in memory order on every host; SDL keeps alpha unpremultiplied.
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    Bitmap bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    bitmap.rgba.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    if (SDL_LockSurface(rgba.get()) != 0) return std::nullopt;
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(bitmap.rgba.data() + rowBytes * static_cast<std::size_t>(y),
                    source + static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y), rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return bitmap;
}

}  // namespace platform

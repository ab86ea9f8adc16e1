#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/files/FileKind.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// A file of its own beside `path`, made here and now (never an existing file or a link
// planted under its name), open for writing; nullptr when none can be made.
SDL_RWops* createPartial(const std::string& path, std::string& partial) {
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        partial = path + ".partial-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        FILE* file = fdopen(descriptor, "wb");
        if (file == nullptr) {
            close(descriptor);
            unlink(partial.c_str());
            return nullptr;
        }
        SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
        if (stream == nullptr) {
            std::fclose(file);
            unlink(partial.c_str());
        }
        return stream;
    }
    return nullptr;
}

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
    // A device, a FIFO, a directory or a link at the path is never replaced by a picture.
    if (notARegularFile(path)) return false;

    // Written beside the target and renamed over it, so a reader sees the old file or the
    // whole new one; the rename replaces a link made at the path meanwhile, never its target.
    std::string partial;
    SDL_RWops* stream = createPartial(path, partial);
    if (stream == nullptr) return false;
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    const bool closed = SDL_RWclose(stream) == 0;
    std::error_code error;
    if (!saved || !closed) {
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

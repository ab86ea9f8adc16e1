/*
 * Draws images and rectangles through an SDL renderer that targets either an off-screen surface or
 * a window. Each draw first turns its alpha into a byte and stops at zero; an image then gets its
 * texture from textureFor, which caches it on the image by renderer and revision. Quads that land
 * on whole pixels are copied or filled directly, and the rest go through drawQuad as a grid of
 * triangles. Texture and renderer settings persist between calls, so each path sets the ones it
 * depends on. For a window, finish() reads back a requested frame before presenting it.
 */
#include "platform/render/SdlCanvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <SDL.h>

#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/render/GpuImageUpload.hpp"
#include "platform/render/PixelRect.hpp"

namespace platform {

namespace {

// Appends SDL's current error text, so call it right after the failing call, before another SDL
// call can replace that text.
void logLine(const std::string& line) { Runtime::instance().trace().write("SdlCanvas: " + line + ": " + SDL_GetError()); }

// Colours are packed as 0xRRGGBB: for 0x336699, shift 16 gives red 0x33, shift 8 green 0x66 and
// shift 0 blue 0x99.
std::uint8_t channel(std::uint32_t rgb, int shift) { return static_cast<std::uint8_t>((rgb >> shift) & 0xFF); }

// Alpha outside 0 to 1 is clamped, so 1.5 gives 255 and -1 gives 0. Callers test this byte rather
// than the double, so an alpha too small to show counts as zero.
std::uint8_t alphaByte(double alpha) {
    return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, roundToUnsigned(std::clamp(alpha, 0.0, 1.0) * 255)));
}

SDL_FRect floatRect(const PixelRect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
            static_cast<float>(rect.height)};
}

// Shared ownership lets textures' uploads refer to the renderer weakly; SDL_DestroyRenderer runs
// when the last owner lets go.
std::shared_ptr<SDL_Renderer> ownRenderer(SDL_Renderer* renderer) {
    return std::shared_ptr<SDL_Renderer>(renderer, SDL_DestroyRenderer);
}

}  // namespace

void SdlCanvas::SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

std::unique_ptr<SdlCanvas> SdlCanvas::headless(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<SDL_Surface, SurfaceFree> target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target) {
        logLine("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " buffer");
        return nullptr;
    }
    // The renderer draws straight into the surface's memory without owning it, so the canvas must
    // keep both. If this fails, the unique_ptr frees the surface.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    if (renderer == nullptr) {
        logLine("no software renderer");
        return nullptr;
    }
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(std::move(target), renderer, false));
}

// The software attempt runs only after the accelerated one fails. The canvas gets no surface of
// its own, because the renderer draws to the window, and it is marked as presenting so that
// finish() shows the frame.
std::unique_ptr<SdlCanvas> SdlCanvas::forWindow(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        logLine("no accelerated renderer, drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) return nullptr;
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(nullptr, renderer, true));
}

SdlCanvas::SdlCanvas(std::unique_ptr<SDL_Surface, SurfaceFree> target, SDL_Renderer* renderer, bool presents)
    : _target(std::move(target)), _renderer(ownRenderer(renderer)), _presents(presents) {}

SdlCanvas::~SdlCanvas() = default;

// Asked of the renderer on each call, so a changed output size is seen at once; the result stays 0
// if SDL cannot tell.
int SdlCanvas::pixelWidth() const {
    int width = 0;
    SDL_GetRendererOutputSize(_renderer.get(), &width, nullptr);
    return width;
}

int SdlCanvas::pixelHeight() const {
    int height = 0;
    SDL_GetRendererOutputSize(_renderer.get(), nullptr, &height);
    return height;
}

// The clear replaces every pixel at full alpha without blending, whatever draw blend mode an
// earlier fill left behind.
void SdlCanvas::begin(std::uint32_t rgb) {
    SDL_SetRenderDrawColor(_renderer.get(), channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), 255);
    SDL_RenderClear(_renderer.get());
}

void SdlCanvas::drawImage(const GpuImage& image, const Rect& source, double width, double height,
                          const Matrix& toCanvas, double alpha, bool smoothing, std::uint32_t tint, bool opaque,
                          BlendMode blend) {
    // Tested before textureFor, so an invisible image costs no upload or reload.
    const std::uint8_t opacity = alphaByte(alpha);
    if (opacity == 0) return;
    SDL_Texture* texture = textureFor(image);
    if (texture == nullptr) return;
    // Taken only after textureFor, which may replace the upload object; a non-null texture means
    // there is one.
    GpuImage::Upload& upload = *image._upload;
    const SDL_ScaleMode mode = smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (upload.scaleMode != mode) {
        // Queued draws read the mode when they run, so they go out before it changes.
        SDL_RenderFlush(_renderer.get());
        SDL_SetTextureScaleMode(texture, mode);
        upload.scaleMode = mode;
    }
    // Both must hold for a copy: the quad lands on whole pixels and the source is whole texels
    // inside the texture. If either fails, the draw goes through geometry, which accepts
    // fractional texture coordinates and turned quads.
    const std::optional<PixelRect> target = axisAlignedPixels(width, height, toCanvas);
    const std::optional<PixelRect> texels = wholeTexels(source, upload.width, upload.height);
    if (target && texels) {
        if (target->empty()) return;
        // Colour, alpha and blending are taken with each queued copy, unlike the scale mode.
        SDL_SetTextureColorMod(texture, channel(tint, 16), channel(tint, 8), channel(tint, 0));
        SDL_SetTextureAlphaMod(texture, opacity);
        // Adding wins even for an opaque image, since it must keep what lies beneath. Blending is
        // switched off only for an image promised opaque at opacity 255; at 254 the same image is
        // blended.
        SDL_SetTextureBlendMode(texture, blend == BlendMode::Add            ? SDL_BLENDMODE_ADD
                                         : opaque && opacity == 255 ? SDL_BLENDMODE_NONE
                                                                    : SDL_BLENDMODE_BLEND);
        const SDL_FRect onCanvas = floatRect(*target);
        const SDL_Rect fromTexels{texels->x, texels->y, texels->width, texels->height};
        // The target rectangle has its edges in order and so has lost the mirroring; the signs of
        // the scale factors bring it back. With a = -1 and d = 1 only the horizontal flip is set.
        const int flip = (toCanvas.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toCanvas.d < 0 ? SDL_FLIP_VERTICAL : 0);
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(_renderer.get(), texture, &fromTexels, &onCanvas);
        } else {
            // A mirrored picture is copied and flipped, rather than drawn as triangles.
            SDL_RenderCopyExF(_renderer.get(), texture, &fromTexels, &onCanvas, 0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // Geometry takes its colour from the vertices, and blends (or adds).
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    // An earlier copy may have left a tint or lower opacity on this texture. Here both are
    // neutral, and tint and alpha travel in the vertices instead.
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_SetTextureBlendMode(texture, blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // Geometry wants coordinates as fractions of the texture: a source 64 texels wide starting at
    // 32 in a 128-texel texture gives x = 0.25 and width = 0.5.
    const Rect uv{source.x / upload.width, source.y / upload.height, source.width / upload.width,
                  source.height / upload.height};
    drawQuad(texture, uv, source.width, source.height, width, height, toCanvas, tint, alpha);
}

void SdlCanvas::fillRect(double width, double height, const Matrix& toCanvas, std::uint32_t rgb, double alpha) {
    const std::uint8_t opacity = alphaByte(alpha);
    if (opacity == 0) return;
    if (const std::optional<PixelRect> target = axisAlignedPixels(width, height, toCanvas)) {
        if (target->empty()) return;
        SDL_SetRenderDrawColor(_renderer.get(), channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), opacity);
        // Set on every fill because the mode belongs to the renderer and drawQuad changes it too.
        // At 255 the pixels are simply replaced.
        SDL_SetRenderDrawBlendMode(_renderer.get(), opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        const SDL_FRect onCanvas = floatRect(*target);
        SDL_RenderFillRectF(_renderer.get(), &onCanvas);
        return;
    }
    // With no texture the texel sizes are 0, so the grid depends only on the quad's size on the
    // canvas.
    drawQuad(nullptr, Rect{}, 0, 0, width, height, toCanvas, rgb, alpha);
}

// Cuts the quad into across x down cells, maps each grid corner through toCanvas, and sends two
// triangles per cell in a single call. A textured caller must set the texture's blend mode
// beforehand.
void SdlCanvas::drawQuad(SDL_Texture* texture, const Rect& uv, double uvTexelsX, double uvTexelsY, double width,
                         double height, const Matrix& toCanvas, std::uint32_t rgb, double alpha) {
    const std::uint8_t opacity = alphaByte(alpha);
    if (opacity == 0 || !(width > 0) || !(height > 0)) return;
    // SDL's software triangles sample wrongly once a triangle spans a few hundred pixels
    // and texels (its fixed-point steps overflow): a large turned picture came out as
    // stripes. A grid of cells of at most CELL on both keeps every triangle small.
    constexpr double CELL = 256;
    constexpr int MOST_CELLS = 16;
    const Point origin = toCanvas.apply(0, 0);
    const Point acrossEnd = toCanvas.apply(width, 0);
    const Point downEnd = toCanvas.apply(0, height);
    // The larger of the canvas length and texel count decides: 600 pixels over 100 texels gives
    // ceil(600 / 256) = 3 cells. The lower bound of 1 keeps the divisions below from dividing by
    // zero, and the upper bound keeps the grid within the fixed arrays; beyond 16 * 256 = 4096 the
    // cells grow larger than CELL.
    auto cells = [&](const Point& end, double texels) {
        const double span = std::max(std::hypot(end.x - origin.x, end.y - origin.y), texels);
        return std::clamp(static_cast<int>(std::ceil(span / CELL)), 1, MOST_CELLS);
    };
    const int across = cells(acrossEnd, uvTexelsX);
    const int down = cells(downEnd, uvTexelsY);

    const SDL_Color color{channel(rgb, 16), channel(rgb, 8), channel(rgb, 0), opacity};
    // Sized for the largest grid, 17 x 17 corners and 16 x 16 cells of 6 indices. Neither array is
    // cleared, so only the counted part may be passed on.
    std::array<SDL_Vertex, (MOST_CELLS + 1) * (MOST_CELLS + 1)> vertices;
    std::array<int, MOST_CELLS * MOST_CELLS * 6> triangles;
    int vertexCount = 0;
    // Runs to `down` and `across` inclusive, as n cells have n + 1 corners. Neighbouring cells
    // share these vertices, so no seam can open between them.
    for (int row = 0; row <= down; ++row) {
        for (int column = 0; column <= across; ++column) {
            const double fx = static_cast<double>(column) / across;
            const double fy = static_cast<double>(row) / down;
            const Point p = toCanvas.apply(width * fx, height * fy);
            vertices[vertexCount++] = SDL_Vertex{
                SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}, color,
                SDL_FPoint{static_cast<float>(uv.x + uv.width * fx), static_cast<float>(uv.y + uv.height * fy)}};
        }
    }
    int indexCount = 0;
    for (int row = 0; row < down; ++row) {
        for (int column = 0; column < across; ++column) {
            // Each row holds across + 1 vertices. With across = 3, row 1 and column 2 give topLeft
            // 6 and bottomLeft 10, hence triangles 6, 7, 11 and 6, 11, 10.
            const int topLeft = row * (across + 1) + column;
            const int bottomLeft = topLeft + across + 1;
            for (int corner : {topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft}) {
                triangles[indexCount++] = corner;
            }
        }
    }
    // Plain triangles blend with the renderer's draw mode, which the fills change.
    if (texture == nullptr) SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), vertexCount, triangles.data(), indexCount);
}

// Off-screen there is nothing to present, and the buffer stays readable as it is. For a window the
// read must come before the present, after which the back buffer's contents are no longer defined.
// The request holds for one frame, and each finish() replaces or drops the frame kept before.
void SdlCanvas::finish() {
    if (!_presents) return;
    _keptFrame = _keepNextFrame ? readBack() : std::nullopt;
    _keepNextFrame = false;
    SDL_RenderPresent(_renderer.get());
}

// A kept frame takes precedence even once new drawing has begun, until the next finish() replaces
// it.
std::optional<Bitmap> SdlCanvas::readPixels() {
    if (_keptFrame) return _keptFrame;
    return readBack();
}

std::optional<Bitmap> SdlCanvas::readBack() {
    Bitmap bitmap;
    if (SDL_GetRendererOutputSize(_renderer.get(), &bitmap.width, &bitmap.height) != 0 || bitmap.width <= 0 ||
        bitmap.height <= 0)
        return std::nullopt;
    // Widened before multiplying so the product cannot overflow int; rows are packed at width * 4
    // bytes, matching the pitch given to SDL below.
    bitmap.rgba.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) * 4);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(), bitmap.width * 4) !=
        0) {
        logLine("cannot read the pixels");
        return std::nullopt;
    }
    return bitmap;
}

// Makes the texture ahead of the first draw; a later drawImage of the same revision finds it
// cached.
void SdlCanvas::upload(const GpuImage& image) { textureFor(image); }

SDL_Texture* SdlCanvas::textureFor(const GpuImage& image) {
    std::unique_ptr<GpuImage::Upload>& upload = image._upload;
    const bool ours = upload && upload->madeBy(_renderer);
    // The cached texture may be null: that is a remembered failure, and it is not tried again
    // until the revision changes.
    if (ours && upload->revision == image.revision()) return upload->texture;

    const bool reloading = image.needsReload();
    std::optional<Bitmap> reloaded;
    const Bitmap* pixels = image.pixelsToUpload(reloaded);
    if (pixels == nullptr) {
        if (!reloading) return nullptr;  // no pixels of its size: nothing to draw
        // Remembered like a failed upload, so the file is not read again every frame.
        logLine("cannot reload a " + std::to_string(image.width()) + "x" + std::to_string(image.height()) + " image");
        upload = std::make_unique<GpuImage::Upload>(_renderer, nullptr, image.width(), image.height(), image.revision());
        return nullptr;
    }
    const int pitch = pixels->width * 4;
    // Same renderer and same size: the pixels are replaced in place and the texture is kept. If
    // SDL refuses the update, control falls through to making a new texture.
    if (ours && upload->texture != nullptr && upload->width == pixels->width && upload->height == pixels->height &&
        SDL_UpdateTexture(upload->texture, nullptr, pixels->rgba.data(), pitch) == 0) {
        upload->revision = image.revision();
        image.uploaded();
        return upload->texture;
    }
    // An upload for another canvas, or one that no longer fits: this canvas makes its own.
    upload.reset();
    SDL_Texture* texture = SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels->width, pixels->height);
    // No Upload owns the new texture yet, so it must be destroyed here when it cannot be filled.
    if (texture != nullptr && SDL_UpdateTexture(texture, nullptr, pixels->rgba.data(), pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    if (texture == nullptr) {
        // Remembered as failed for this revision, so a bad image is reported once, not every frame.
        logLine("cannot upload a " + std::to_string(pixels->width) + "x" + std::to_string(pixels->height) + " image");
    } else {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // A starting mode; drawImage compares the upload's recorded mode with the wanted one and
        // switches when they differ.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    // Stored on success and failure alike, with the revision that the check at the top compares
    // next time.
    upload = std::make_unique<GpuImage::Upload>(_renderer, texture, pixels->width, pixels->height, image.revision());
    // Last: `pixels` may be the image's own, which a reloadable image now lets go of.
    if (texture != nullptr) image.uploaded();
    return texture;
}

}  // namespace platform

#pragma once
#include <memory>

#include "platform/render/Canvas.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// The one drawing path of both backends, so the window and the off-screen buffer show the
// same picture. A quad that is only scaled (mirrored or not) and moved snaps to whole
// pixels and is copied (an image, flipped if mirrored) or filled (a rectangle), without
// blending when it is opaque; any other quad
// becomes two triangles through SDL_RenderGeometry, blended with straight alpha.
// Invariant: the renderer outlives every texture this canvas hands out; images keep only
// a weak reference to it, so neither side can outlive the other unsafely.
class SdlCanvas : public Canvas {
public:
    // An off-screen RGBA buffer drawn by SDL's software renderer; needs no display.
    // Nothing when the size is not positive or the buffer cannot be made.
    static std::unique_ptr<SdlCanvas> headless(int width, int height);
    // Draws into `window`: accelerated with vsync when possible, else in software.
    // Nothing when no renderer at all can be made for it.
    static std::unique_ptr<SdlCanvas> forWindow(SDL_Window* window);

    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    int pixelWidth() const override;
    int pixelHeight() const override;
    void begin(std::uint32_t rgb) override;
    void drawImage(const GpuImage& image, const Rect& source, double width, double height, const Matrix& toCanvas,
                   double alpha, bool smoothing, std::uint32_t tint = 0xFFFFFF, bool opaque = false,
                   BlendMode blend = BlendMode::Normal) override;
    void fillRect(double width, double height, const Matrix& toCanvas, std::uint32_t rgb, double alpha) override;
    void finish() override;
    void upload(const GpuImage& image) override;
    // The off-screen buffer: what has been drawn so far. A window: the frame kept by
    // keepNextFrame, else what has been drawn since the last finish().
    std::optional<Bitmap> readPixels() override;
    void keepNextFrame() override { _keepNextFrame = true; }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* surface) const;
    };

    SdlCanvas(std::unique_ptr<SDL_Surface, SurfaceFree> target, SDL_Renderer* renderer, bool presents);
    // The image's texture on this renderer, uploaded or refreshed as needed; null when
    // the image has no pixels or the upload fails.
    SDL_Texture* textureFor(const GpuImage& image);
    // A quad through SDL's geometry. `uvTexels` is the quad's size in texels (0 for a fill).
    void drawQuad(SDL_Texture* texture, const Rect& uv, double uvTexelsX, double uvTexelsY, double width, double height,
                  const Matrix& toCanvas, std::uint32_t rgb, double alpha);
    std::optional<Bitmap> readBack();

    // Declared first so it is freed after the renderer that draws into it.
    std::unique_ptr<SDL_Surface, SurfaceFree> _target;
    std::shared_ptr<SDL_Renderer> _renderer;
    bool _presents;
    bool _keepNextFrame = false;
    std::optional<Bitmap> _keptFrame;
};

}  // namespace platform

#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/render/Canvas.hpp"
#include "platform/render/PixelRect.hpp"

namespace platform {

// A frame's drawing held back until finish(), then handed to the target canvas without
// the draws (the starting clear included) that opaque draws above them cover entirely,
// and without those that fall outside the canvas. What counts as opaque is what the
// canvas copies or fills without blending: an axis-aligned quad at full alpha, filled,
// or showing whole texels of an image promised opaque, blended normally (an added draw
// keeps what lies under it).
// Invariant: the picture the target ends up with is the one it would have been drawn
// without culling; only work is left out.
class OcclusionCulling : public Canvas {
public:
    explicit OcclusionCulling(Canvas& target) : _target(target) {}

    int pixelWidth() const override { return _target.pixelWidth(); }
    int pixelHeight() const override { return _target.pixelHeight(); }
    void begin(std::uint32_t rgb) override;
    void drawImage(const GpuImage& image, const Rect& source, double width, double height, const Matrix& toCanvas,
                   double alpha, bool smoothing, std::uint32_t tint = 0xFFFFFF, bool opaque = false,
                   BlendMode blend = BlendMode::Normal) override;
    void fillRect(double width, double height, const Matrix& toCanvas, std::uint32_t rgb, double alpha) override;
    void finish() override;
    std::optional<Bitmap> readPixels() override { return _target.readPixels(); }
    void keepNextFrame() override { _target.keepNextFrame(); }

private:
    enum class Kind { Clear, Image, Fill };
    struct Draw {
        Kind kind;
        const GpuImage* image;
        Rect source;
        double width;
        double height;
        Matrix toCanvas;
        double alpha;
        bool smoothing;
        std::uint32_t rgb;  // the clear's or fill's colour, the image's tint
        bool opaque;
        BlendMode blend;
        PixelRect touched;                // every pixel it may change
        std::optional<PixelRect> covers;  // the pixels it makes opaque, when it surely does
    };

    void replay(const Draw& draw);

    Canvas& _target;
    std::vector<Draw> _draws;
};

}  // namespace platform

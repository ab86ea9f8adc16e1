#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/geom/Matrix.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/render/GpuImage.hpp"

namespace pyrel {

using platform::Rect;

// A picture to draw: a region of a GPU image (in the image's pixels) with a scale
// factor, so that its design size is pixels / scale. A frame (in pixels, relative to the
// region) says where the region sits inside the picture's full untrimmed area: a region
// trimmed of transparent edges keeps its original size and offset.
class Texture {
public:
    // A whole bitmap as one texture; nothing for an empty bitmap. A bitmap that can be
    // read again (a page file) comes with its reload, so the upload can let go of it.
    static std::shared_ptr<Texture> fromBitmap(platform::Bitmap bitmap, double scale = 1,
                                               platform::GpuImage::Reload reload = nullptr);
    static std::shared_ptr<Texture> fromImage(std::shared_ptr<platform::GpuImage> image, double scale = 1);
    // A region of `parent` (in the parent's pixels, relative to its region), optionally
    // with a frame; the result shares the parent's image and scale.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                                std::optional<Rect> frame = std::nullopt);

    // Design size: the frame's size when there is one, else the region's, over scale.
    double width() const;
    double height() const;
    double scale() const { return _scale; }
    const Rect& region() const { return _region; }  // in the image's pixels
    const std::optional<Rect>& frame() const { return _frame; }
    const std::shared_ptr<platform::GpuImage>& image() const { return _image; }
    // Whether every pixel of the region is fully opaque, so it may be copied unblended.
    // Looked at when the texture is made and again whenever the image's pixels change;
    // pixels that are not at hand count as not opaque.
    bool opaque() const;

    Texture(std::shared_ptr<platform::GpuImage> image, Rect region, std::optional<Rect> frame, double scale);

private:
    std::shared_ptr<platform::GpuImage> _image;
    Rect _region;
    std::optional<Rect> _frame;
    double _scale;
    mutable bool _opaque = false;
    mutable std::optional<std::uint64_t> _opaqueRevision;  // the pixels `_opaque` was found for
};

}  // namespace pyrel

#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeDisplayObject.hpp"

namespace native {

// A frame-animated clip of the native display list: one picture per frame, shown from
// its top left corner at (0, 0), above which its children (if any) are drawn. Frames are
// numbered from 1; the clip never plays by itself, it shows the frame it was sent to.
// A clip always has at least one frame: without pictures it has one empty frame.
class NativeMovieClip : public NativeDisplayObject {
public:
    explicit NativeMovieClip(std::vector<std::shared_ptr<BitmapData>> frames = {});

    std::uint32_t totalFrames() const;
    std::uint32_t currentFrame() const { return _current; }
    // Frames outside 1..totalFrames() are clamped into it.
    void gotoAndStop(std::uint32_t frame);
    // The picture of the current frame, or nothing for an empty frame.
    const std::shared_ptr<BitmapData>& currentFrameData() const;

protected:
    platform::Rect localBounds() const override;
    void drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const override;
    std::uint64_t contentRevision() const override;

private:
    std::vector<std::shared_ptr<BitmapData>> _frames;
    std::uint32_t _current = 1;
};

}  // namespace native

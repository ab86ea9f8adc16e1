/*
 * Shows one picture from a list by a frame number counted from 1, with measuring, drawing and
 * change detection all going through currentFrameData().
 */
#include "platform/native/NativeMovieClip.hpp"

#include <algorithm>

namespace native {

NativeMovieClip::NativeMovieClip(std::vector<std::shared_ptr<BitmapData>> frames) : _frames(std::move(frames)) {}

std::uint32_t NativeMovieClip::totalFrames() const {
    // At least 1, which also keeps the range given to std::clamp below valid.
    return std::max<std::uint32_t>(1, static_cast<std::uint32_t>(_frames.size()));
}

void NativeMovieClip::gotoAndStop(std::uint32_t frame) {
    // With 5 frames, 0 gives 1 and 9 gives 5.
    std::uint32_t clamped = std::clamp<std::uint32_t>(frame, 1, totalFrames());
    if (clamped == _current) return;
    _current = clamped;
    changed();
}

const std::shared_ptr<BitmapData>& NativeMovieClip::currentFrameData() const {
    static const std::shared_ptr<BitmapData> none;
    // Without pictures the current frame is still 1, which exceeds the size 0 and gives the empty
    // pointer.
    return _current <= _frames.size() ? _frames[_current - 1] : none;
}

platform::Rect NativeMovieClip::localBounds() const {
    const auto& data = currentFrameData();
    return data ? data->rect() : platform::Rect{};
}

void NativeMovieClip::drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const {
    if (const auto& data = currentFrameData()) data->drawOn(canvas, toCanvas, alpha, false);
}

std::uint64_t NativeMovieClip::contentRevision() const {
    const auto& data = currentFrameData();
    return data ? data->revision() : 0;
}

}  // namespace native

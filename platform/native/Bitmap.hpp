#pragma once
#include <memory>

#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeDisplayObject.hpp"

namespace native {

// A node showing a BitmapData from its top left corner at (0, 0). Several bitmaps may
// share one BitmapData; drawing into it changes every one that shows it. Without data
// (or with disposed data) it shows nothing and covers no area.
class Bitmap : public NativeDisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return _data; }
    void setBitmapData(std::shared_ptr<BitmapData> data);
    // Linear over nearest sampling when the bitmap is drawn scaled or rotated.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool value);

protected:
    platform::Rect localBounds() const override;
    void drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const override;
    std::uint64_t contentRevision() const override;

private:
    std::shared_ptr<BitmapData> _data;
    bool _smoothing;
};

}  // namespace native

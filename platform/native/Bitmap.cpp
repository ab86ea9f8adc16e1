/*
 * Answers bounds, drawing and revision from the shared picture at each call, keeping only the
 * pointer and the smoothing choice.
 */
#include "platform/native/Bitmap.hpp"

namespace native {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    if (data == _data) return;
    _data = std::move(data);
    changed();
}

void Bitmap::setSmoothing(bool value) {
    if (value == _smoothing) return;
    _smoothing = value;
    changed();
}

platform::Rect Bitmap::localBounds() const { return _data ? _data->rect() : platform::Rect{}; }

void Bitmap::drawContent(platform::Canvas& canvas, const platform::Matrix& toCanvas, double alpha) const {
    if (_data) _data->drawOn(canvas, toCanvas, alpha, _smoothing);
}

// A fresh picture also starts at 0, so this number alone can miss a swap; setBitmapData calls
// changed() for that.
std::uint64_t Bitmap::contentRevision() const { return _data ? _data->revision() : 0; }

}  // namespace native

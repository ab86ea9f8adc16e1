/*
 * Flattens a native node tree into pixels by walking it from the top, multiplying alphas and
 * concatenating matrices on the way down, each node's picture below those of its children. A
 * capture first measures the area in the node's own space, then draws the tree shifted so that the
 * area's corner lands on pixel (0, 0), and trims the result unless a hint child fixed the area.
 * Measuring and drawing both ask shownPixels() for the node's own picture, so they agree on what
 * it shows.
 */
#include "platform/native/Capture.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Numbers.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/SimpleButton.hpp"

namespace native {

using platform::Matrix;
using platform::Rect;

namespace {

// Fully transparent white: what a capture starts from.
constexpr std::uint32_t CLEAR = 0x00FFFFFF;

// The pixels a node shows itself, children excluded; nothing for a container.
const BitmapData* shownPixels(const NativeDisplayObject& node) {
    const BitmapData* data = nullptr;
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        data = bitmap->bitmapData().get();
    } else if (const auto* button = dynamic_cast<const SimpleButton*>(&node)) {
        // A pressed button without a down state falls back to its up state.
        data = button->pressed() && button->downState() ? button->downState().get() : button->upState().get();
    } else if (const auto* clip = dynamic_cast<const NativeMovieClip*>(&node)) {
        data = clip->currentFrameData().get();
    }
    // A disposed picture counts as none, so callers need only test for null.
    return data != nullptr && !data->disposed() ? data : nullptr;
}

// Source-over of `source` at `alpha`; a faded copy is only made when the alpha is partial.
void drawPixels(BitmapData& target, const BitmapData& source, const Matrix& toTarget, double alpha, bool smoothing) {
    if (alpha >= 1) {
        target.draw(source, toTarget, smoothing);
        return;
    }
    // The fading works on a copy, since the source may be shown elsewhere and must keep its
    // pixels.
    platform::Bitmap faded = source.pixels();
    // Byte 3 of each four is the alpha; colours stay as they are. At alpha 0.5 a stored 200
    // becomes 100.
    for (std::size_t i = 3; i < faded.rgba.size(); i += 4)
        faded.rgba[i] = static_cast<std::uint8_t>(platform::roundHalfUp(faded.rgba[i] * alpha));
    target.draw(BitmapData(std::move(faded)), toTarget, smoothing);
}

// `toTarget` and `alpha` already belong to `node`; a child's own are folded in just before the
// recursion, so 0.5 inside 0.5 is drawn at 0.25.
void drawTree(BitmapData& target, const NativeDisplayObject& node, const Matrix& toTarget, double alpha,
              bool smoothing) {
    if (const BitmapData* own = shownPixels(node)) drawPixels(target, *own, toTarget, alpha, smoothing);
    for (const auto& child : node.children()) {
        double childAlpha = alpha * child->alpha();
        if (!child->visible() || childAlpha <= 0) continue;
        drawTree(target, *child, child->transformationMatrix().concat(toTarget), childAlpha, smoothing);
    }
}

// A side in whole pixels, fractions cut off; NaN and negatives give 0.
int wholePixels(double side) { return static_cast<int>(platform::toUnsignedCount(std::floor(side))); }

}  // namespace

Rect Capture::localRect(const NativeDisplayObject& node) {
    std::optional<Rect> area;
    // The first area that is not empty is taken as it is, so the result need not touch the origin:
    // a lone child from x 50 to 80 gives an area starting at 50.
    if (const BitmapData* own = shownPixels(node); own != nullptr && !own->rect().empty()) area = own->rect();
    for (const auto& child : node.children()) {
        Rect inner = child->bounds();
        if (inner.empty()) continue;
        area = area ? area->united(inner) : inner;
    }
    return area.value_or(Rect{});
}

Rect Capture::drawingRect(const NativeDisplayObject& node) {
    auto hint = node.getChildByName(HINT);
    // A child's bounds() are in its parent's space, which is the same space localRect() answers
    // in.
    return hint ? hint->bounds() : localRect(node);
}

void Capture::draw(BitmapData& target, const NativeDisplayObject& node, const Matrix& toTarget, bool smoothing) {
    drawTree(target, node, toTarget, 1, smoothing);
}

Rect Capture::visibleBounds(const BitmapData& pixels) {
    const auto& rgba = pixels.pixels().rgba;
    int width = pixels.width();
    int height = pixels.height();
    // The limits start inside out, so the first visible pixel sets all four, and `right` stays -1
    // when there is none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1: columns 2 to 5 are 4 wide.
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

std::shared_ptr<BitmapData> Capture::capture(NativeDisplayObject& node) {
    auto hint = node.getChildByName(HINT);
    Rect area = drawingRect(node);
    // drawTree() skips invisible children, which keeps the marker out of the picture. It stays
    // hidden even when nothing is returned below.
    if (hint) hint->setVisible(false);
    int width = wholePixels(area.width);
    int height = wholePixels(area.height);
    // A side under one pixel, such as 0.9, has become 0 here.
    if (width == 0 || height == 0) return nullptr;

    auto whole = std::make_shared<BitmapData>(width, height, true, CLEAR);
    // An area starting at (-20, -10) is shifted by (20, 10).
    draw(*whole, node, Matrix::translation(-area.x, -area.y), true);
    Rect visible = visibleBounds(*whole);
    if (visible.empty()) return nullptr;
    if (hint) return whole;

    auto trimmed = std::make_shared<BitmapData>(static_cast<int>(visible.width), static_cast<int>(visible.height), true,
                                                CLEAR);
    trimmed->draw(*whole, Matrix::translation(-visible.x, -visible.y), true);
    whole->dispose();
    return trimmed;
}

}  // namespace native

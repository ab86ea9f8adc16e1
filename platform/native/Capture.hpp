#pragma once
#include <memory>

#include "platform/geom/Matrix.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeDisplayObject.hpp"

namespace native {

// Draws native node trees into pixels, for the asset stores' captures of symbols.
//
// The nodes that show pixels are Bitmap, SimpleButton (the state it shows) and
// NativeMovieClip (its current frame); any other node is a plain container. A node is
// drawn in its own space: its own transform, alpha and visibility are left out, as a
// capture of it wants, while those of everything under it apply. Invisible children are
// not drawn but still count in the areas measured here.
class Capture {
public:
    // The child by which the art marks the area that a picture of its parent covers.
    static constexpr const char* HINT = "hint";

    // The node's area in its own space: its own picture and its children's bounds.
    static platform::Rect localRect(const NativeDisplayObject& node);
    // The area a picture of the node covers, in its own space: its "hint" child's
    // bounds when it has one, else localRect().
    static platform::Rect drawingRect(const NativeDisplayObject& node);
    // Composites the node's tree over `target`, the node's space mapped by `toTarget`.
    static void draw(BitmapData& target, const NativeDisplayObject& node, const platform::Matrix& toTarget,
                     bool smoothing);
    // The smallest rectangle holding every pixel that is not fully transparent; empty
    // when there is none.
    static platform::Rect visibleBounds(const BitmapData& pixels);

    // The node as a picture. With a "hint" child: the hint's area (fractions cut off),
    // with the hint hidden for good, untrimmed. Without: the node's area trimmed to its
    // visible pixels. Nothing when the area is empty or nothing in it shows.
    static std::shared_ptr<BitmapData> capture(NativeDisplayObject& node);
};

}  // namespace native

/*
 * Records a frame's draws instead of passing them on, then drops those hidden by opaque draws
 * above them and replays the rest on the target canvas. Each record carries two areas: the pixels
 * it may touch, which decide whether it is hidden, and the pixels it surely covers, which can hide
 * others. All doubt falls on the side of drawing: a draw without a known covered area hides
 * nothing.
 */
#include "platform/render/OcclusionCulling.hpp"

#include <algorithm>

namespace platform {

namespace {

// How many uncovered pieces one test may track before it gives up and keeps the draw:
// past that, knowing is no longer cheap.
constexpr std::size_t kMostPieces = 32;

bool fullAlpha(double alpha) { return alpha >= 1; }

// Adds what is left of `piece` outside `hole` (at most four rectangles) to `out`.
void subtract(const PixelRect& piece, const PixelRect& hole, std::vector<PixelRect>& out) {
    const PixelRect overlap = piece.intersected(hole);
    if (overlap.empty()) {
        out.push_back(piece);
        return;
    }
    // Full-width strips above and below, then the sides at the overlap's height, so the parts
    // never overlap. Piece {0, 0, 10, 10} minus hole {2, 3, 4, 5} leaves {0, 0, 10, 3}, {0, 8, 10,
    // 2}, {0, 3, 2, 5} and {6, 3, 4, 5}.
    if (overlap.y > piece.y) out.push_back({piece.x, piece.y, piece.width, overlap.y - piece.y});
    if (overlap.bottom() < piece.bottom())
        out.push_back({piece.x, overlap.bottom(), piece.width, piece.bottom() - overlap.bottom()});
    if (overlap.x > piece.x) out.push_back({piece.x, overlap.y, overlap.x - piece.x, overlap.height});
    if (overlap.right() < piece.right())
        out.push_back({overlap.right(), overlap.y, piece.right() - overlap.right(), overlap.height});
}

// Whether the opaque rectangles together cover all of `area`.
bool coveredBy(const PixelRect& area, const std::vector<PixelRect>& opaque) {
    // Holds what is still uncovered; each opaque rectangle cuts it down, and the area is covered
    // once nothing remains. Several rectangles can therefore hide a draw that none hides alone.
    std::vector<PixelRect> pieces{area};
    std::vector<PixelRect> left;
    for (const PixelRect& hole : opaque) {
        left.clear();
        for (const PixelRect& piece : pieces) subtract(piece, hole, left);
        pieces.swap(left);
        if (pieces.empty()) return true;
        // Giving up answers "not covered", which costs a needless draw but never loses a visible
        // one.
        if (pieces.size() > kMostPieces) return false;
    }
    return false;
}

}  // namespace

void OcclusionCulling::begin(std::uint32_t rgb) {
    _draws.clear();
    const PixelRect whole{0, 0, pixelWidth(), pixelHeight()};
    _draws.push_back({Kind::Clear, nullptr, {}, 0, 0, {}, 1, false, rgb, true, BlendMode::Normal, whole, whole});
}

void OcclusionCulling::drawImage(const GpuImage& image, const Rect& source, double width, double height,
                                 const Matrix& toCanvas, double alpha, bool smoothing, std::uint32_t tint,
                                 bool opaque, BlendMode blend) {
    std::optional<PixelRect> covers;
    // Opaque texels hide what is below only at full alpha and without adding. Tint does not
    // matter, as it changes colour and not alpha.
    if (opaque && blend == BlendMode::Normal && fullAlpha(alpha) && wholeTexels(source, image.width(), image.height()))
        covers = axisAlignedPixels(width, height, toCanvas);
    // Only the image's address is stored, and it is read again at replay.
    _draws.push_back({Kind::Image, &image, source, width, height, toCanvas, alpha, smoothing, tint, opaque, blend,
            touchedPixels(width, height, toCanvas), covers});
}

void OcclusionCulling::fillRect(double width, double height, const Matrix& toCanvas, std::uint32_t rgb,
                                double alpha) {
    const std::optional<PixelRect> covers = fullAlpha(alpha) ? axisAlignedPixels(width, height, toCanvas) : std::nullopt;
    _draws.push_back({Kind::Fill, nullptr, {}, width, height, toCanvas, alpha, false, rgb, false, BlendMode::Normal,
            touchedPixels(width, height, toCanvas), covers});
}

void OcclusionCulling::finish() {
    const PixelRect canvas{0, 0, pixelWidth(), pixelHeight()};
    // From the top down: a draw is needed unless what lies above it hides all it touches.
    std::vector<PixelRect> opaqueAbove;
    std::vector<bool> needed(_draws.size(), false);
    for (std::size_t i = _draws.size(); i-- > 0;) {
        const Draw& draw = _draws[i];
        const PixelRect visible = draw.touched.intersected(canvas);
        // A hidden draw is skipped before its own cover is added, which loses nothing since that
        // area is already covered. A fill of {10, 10, 20, 20} under an opaque {0, 0, 50, 50} is
        // dropped here.
        if (visible.empty() || coveredBy(visible, opaqueAbove)) continue;
        needed[i] = true;
        if (draw.covers) {
            // Clipped like the visible areas it is compared with; a cover wholly off the canvas
            // would only lengthen the list.
            const PixelRect covered = draw.covers->intersected(canvas);
            if (!covered.empty()) opaqueAbove.push_back(covered);
        }
    }
    // Replay runs in recorded order, bottom to top, because blending depends on what is already
    // drawn.
    for (std::size_t i = 0; i < _draws.size(); ++i)
        if (needed[i]) replay(_draws[i]);
    // The records hold image pointers that need not stay valid after this frame.
    _draws.clear();
    _target.finish();
}

void OcclusionCulling::replay(const Draw& draw) {
    switch (draw.kind) {
    case Kind::Clear: _target.begin(draw.rgb); return;
    case Kind::Image:
        _target.drawImage(*draw.image, draw.source, draw.width, draw.height, draw.toCanvas, draw.alpha, draw.smoothing,
                          draw.rgb, draw.opaque, draw.blend);
        return;
    case Kind::Fill: _target.fillRect(draw.width, draw.height, draw.toCanvas, draw.rgb, draw.alpha); return;
    }
}

}  // namespace platform

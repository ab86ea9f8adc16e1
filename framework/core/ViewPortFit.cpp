/*
 * Fits the design into a screen, then reads the cut-off part back from that placement: a negative
 * offset from `fit` is what `visibleBand` takes as cropping on that axis.
 */
#include "framework/core/ViewPortFit.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/Numbers.hpp"

namespace ambrix::ViewPortFit {

std::optional<platform::Rect> fit(const platform::Rect& resolution, double width, double height, bool fillScreen) {
    const double W = resolution.width;
    const double H = resolution.height;
    // Written as `!(a > 0)` so that NaN is refused along with zero and negative sizes.
    if (!(width > 0) || !(height > 0) || !(W > 0) || !(H > 0)) return std::nullopt;
    const double sx = W / width;
    const double sy = H / height;
    // `k` is design units per screen pixel: 1000x500 on 800x600 gives 1.25 and 0.833, so the whole
    // design takes 800x400 at y 100, and filling takes 1200x600 at x -200.
    const double k = fillScreen ? std::min(sx, sy) : std::max(sx, sy);
    const double vw = W / k;
    const double vh = H / k;
    // The offsets use the unrounded size; each of the four is then rounded half up.
    const double x = (width - vw) / 2;
    const double y = (height - vh) / 2;
    using platform::roundHalfUp;
    return platform::Rect{roundHalfUp(x), roundHalfUp(y), roundHalfUp(vw), roundHalfUp(vh)};
}

VisibleBand visibleBand(const std::optional<platform::Rect>& viewPort, const platform::Rect& resolution) {
    VisibleBand band{0, resolution.height, 0, resolution.width};
    if (!viewPort) return band;
    const platform::Rect& v = *viewPort;
    if (v.y < 0) {
        band.top = std::fabs(v.y) * resolution.height / v.height;
        band.bottom = (v.height - std::fabs(v.y)) * resolution.height / v.height;
    }
    if (v.x < 0) {
        // With x -200 and width 1200 for a 1000-wide design, left is 166.7 and right 833.3.
        band.left = std::fabs(v.x) * resolution.width / v.width;
        band.right = (v.width - std::fabs(v.x)) * resolution.width / v.width;
    }
    return band;
}

}  // namespace ambrix::ViewPortFit

#pragma once
#include <optional>

#include "platform/geom/Matrix.hpp"

namespace ambrix {

// The geometry of showing the design resolution on a screen: where the picture goes, and
// which band of the design stays visible once it is there. Pure functions of sizes, so
// the hub keeps only the state (which screen, which mode) and these stay testable alone.
namespace ViewPortFit {

// The view port, in screen pixels, that shows `resolution` centred on a `width` x
// `height` screen at one scale: with `fillScreen` the screen is covered and the design's
// overflow cut off ("no_border"), else the whole design shows with bars beside it. Each
// of the four values is rounded half up from the unrounded size. Nothing when a size is
// not positive.
std::optional<platform::Rect> fit(const platform::Rect& resolution, double width, double height, bool fillScreen);

// The part of the design that a view port leaves on screen, in design units; the whole
// design without a view port or when nothing is cut off on that axis.
struct VisibleBand {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};
VisibleBand visibleBand(const std::optional<platform::Rect>& viewPort, const platform::Rect& resolution);

}  // namespace ViewPortFit

}  // namespace ambrix

#pragma once
#include <string_view>

namespace tween {

// The standard Robert Penner easing curves, looked up by name ("linear", "easeNone",
// "easeInQuad" ... "easeInOutBounce").
//
// Every curve gives exactly 0 at 0 and exactly 1 at 1, so a tween never lands a rounding
// error away from where it started or ends; Back and Elastic overshoot in between.
// Outside [0, 1] a curve holds its end value.
class EasingTable {
public:
    using Curve = double (*)(double);

    static constexpr std::string_view DEFAULT_NAME = "easeOutExpo";

    // The curve of a name, or nullptr when there is none of that name.
    static Curve find(std::string_view name);
    // The curve of DEFAULT_NAME, for empty and unknown names.
    static Curve fallback();
};

}  // namespace tween

#include "game/forms/FartuneSpin.hpp"

#include "platform/tween/Tweener.hpp"

namespace game::FartuneSpin {

double landingRadians(double startRadians, std::uint32_t frames) {
    const auto ease = tween::Tweener::easing(SPIN_EASE);
    double radians = startRadians;
    // The tween's frames before its last: start + (end - start) * eased progress.
    for (std::uint32_t frame = 1; frame < frames; ++frame) {
        const double speed = START_SPEED + (END_SPEED - START_SPEED) * ease(static_cast<double>(frame) / frames);
        radians = turned(radians, speed);
    }
    // Its last frame lands on the end speed itself.
    return turned(radians, END_SPEED);
}

}  // namespace game::FartuneSpin

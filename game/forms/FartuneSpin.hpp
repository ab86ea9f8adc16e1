#pragma once
#include <cstdint>
#include <numbers>

namespace game::FartuneSpin {

// One spin of the wheel: its speed in degrees per frame falls from START_SPEED to
// END_SPEED along SPIN_EASE over a length drawn from [SPIN_FRAMES, SPIN_FRAMES +
// SPIN_EXTRA_FRAMES] frames at 60 per second, and every frame turns the wheel by the
// speed of that frame. Nothing else moves the wheel, so where it stops is known the
// moment the length is drawn.
inline constexpr double START_SPEED = 20;
inline constexpr double END_SPEED = 0;
inline constexpr double SPIN_FRAMES = 200;
inline constexpr double SPIN_EXTRA_FRAMES = 100;
inline constexpr const char* SPIN_EASE = "easeInOutBack";

inline constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

// The wheel's rotation in radians after one frame at `speed` degrees per frame.
inline double turned(double radians, double speed) { return radians + speed / DEGREES_PER_RADIAN; }

// The rotation in radians a spin of `frames` frames started at `startRadians` stops at:
// the speed tween's value on each of its frames, computed as the tween computes it.
double landingRadians(double startRadians, std::uint32_t frames);

}  // namespace game::FartuneSpin

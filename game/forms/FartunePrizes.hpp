#pragma once
#include <array>
#include <cmath>
#include <cstddef>

namespace game::FartunePrizes {

// The wheel's sixteen sectors, in crystals, from index 0; each spans 22.5 degrees.
inline constexpr std::array<double, 16> PRIZES{0, 35, 30, 25, 75, 15, 10, 5, 250, 5, 10, 15, 75, 25, 30, 35};
inline constexpr double SECTOR_DEGREES = 360.0 / PRIZES.size();
// The sector under the pointer at angle -180 degrees.
inline constexpr std::size_t POINTER_OFFSET = 5;

// Any angle in degrees, however many turns, as the same angle from -180 to 180.
inline double normalisedDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

// The sector under the pointer with the wheel turned clockwise by `degrees` (normalised
// first, so a wheel that turned many times reads the same as one that did not). Header-only,
// so the art generator lays the wheel out by the same reading.
inline std::size_t sectorAt(double degrees) {
    // From 0 to 360 inclusive: 360 is the sector after the last one, which wraps to 0.
    const double fromStart = normalisedDegrees(degrees) + 180;
    const auto sector = static_cast<std::size_t>(std::floor(fromStart / SECTOR_DEGREES)) + POINTER_OFFSET;
    return sector % PRIZES.size();
}

inline double prizeAt(double degrees) { return PRIZES[sectorAt(degrees)]; }

}  // namespace game::FartunePrizes

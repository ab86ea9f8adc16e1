#include "game/forms/FartunePrizes.hpp"

#include <cmath>

namespace game::FartunePrizes {

double normalisedDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    double angle = std::fmod(degrees, 360.0);
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return angle;
}

std::size_t sectorAt(double degrees) {
    // From 0 to 360 inclusive: 360 is the sector after the last one, which wraps to 0.
    const double fromStart = normalisedDegrees(degrees) + 180;
    const auto sector = static_cast<std::size_t>(std::floor(fromStart / SECTOR_DEGREES)) + POINTER_OFFSET;
    return sector % PRIZES.size();
}

double prizeAt(double degrees) { return PRIZES[sectorAt(degrees)]; }

}  // namespace game::FartunePrizes

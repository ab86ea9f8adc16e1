#pragma once
#include <array>
#include <cstddef>

namespace game::FartunePrizes {

// The wheel's sixteen sectors, in crystals, from index 0; each spans 22.5 degrees.
inline constexpr std::array<double, 16> PRIZES{0, 35, 30, 25, 75, 15, 10, 5, 250, 5, 10, 15, 75, 25, 30, 35};
inline constexpr double SECTOR_DEGREES = 360.0 / PRIZES.size();
// The sector under the pointer at angle -180 degrees.
inline constexpr std::size_t POINTER_OFFSET = 5;

// Any angle in degrees, however many turns, as the same angle from -180 to 180.
double normalisedDegrees(double degrees);
// The sector under the pointer with the wheel turned by `degrees` (normalised first, so a
// wheel that turned many times reads the same as one that did not).
std::size_t sectorAt(double degrees);
double prizeAt(double degrees);

}  // namespace game::FartunePrizes

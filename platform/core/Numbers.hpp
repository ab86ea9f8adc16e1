#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace platform {

// Rounds to the nearest whole number, halves upward (-0.5 gives 0, unlike std::round).
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// A real number as an unsigned 32-bit count: NaN and negatives give 0, too large saturates.
inline std::uint32_t toUnsignedCount(double x) {
    if (!(x > 0)) return 0;
    if (x >= static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return static_cast<std::uint32_t>(x);
}

inline std::uint32_t roundToUnsigned(double x) { return toUnsignedCount(roundHalfUp(x)); }

}  // namespace platform

#pragma once
#include <cstdint>

namespace ambrix {

// The frame rate the game's animations were authored at.
inline constexpr double AUTHORED_FRAME_RATE = 60;

// A count of frames authored at 60 per second, at the native stage's frame rate: the rate
// times the whole part of the count over 60, halves up; 0 while the rate is 0.
std::uint32_t framesAtNativeRate(double authoredFrames);

}  // namespace ambrix

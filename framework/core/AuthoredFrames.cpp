/*
 * Rescales a frame count to the native stage's current rate; at 30 frames per second, 7.9 gives
 * 3.5, then 4.
 */
#include "framework/core/AuthoredFrames.hpp"

#include <cmath>

#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

std::uint32_t framesAtNativeRate(double authoredFrames) {
    const double rate = platform::Runtime::instance().nativeStage().frameRate();
    return platform::roundToUnsigned(rate * std::floor(authoredFrames) / AUTHORED_FRAME_RATE);
}

}  // namespace ambrix

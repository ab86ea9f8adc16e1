/*
 * Shapes finished sample buffers in place, setting the peak level and smoothing both ends.
 */
#include "tools/assetgen/SampleLevels.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

void normalisePeak(std::span<float> samples, double peakDb) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::fabs(sample));
    if (peak <= 0) return;
    // Decibels become a linear factor: -6 dB is about 0.5, so a peak of 0.25 gets a gain of about
    // 2.
    const float gain = static_cast<float>(std::pow(10.0, peakDb / 20.0)) / peak;
    for (float& sample : samples) sample *= gain;
}

void fadeEdges(std::span<float> samples, int channels, std::size_t fadeIn, std::size_t fadeOut) {
    const std::size_t width = static_cast<std::size_t>(std::max(channels, 1));
    const std::size_t frames = samples.size() / width;
    auto ramp = [](std::size_t step, std::size_t steps) {
        // Rises from 0 at step 0 and stays just short of 1: four steps give 0, 0.15, 0.5 and 0.85.
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(step) / static_cast<double>(steps)));
    };
    for (std::size_t frame = 0; frame < std::min(fadeIn, frames); ++frame)
        for (std::size_t side = 0; side < width; ++side) samples[frame * width + side] *= ramp(frame, fadeIn);
    // Counts back from the last frame, which becomes silent.
    for (std::size_t step = 0; step < std::min(fadeOut, frames); ++step)
        for (std::size_t side = 0; side < width; ++side) samples[(frames - 1 - step) * width + side] *= ramp(step, fadeOut);
}

}  // namespace assetgen

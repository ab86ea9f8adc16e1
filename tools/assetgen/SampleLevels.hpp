#pragma once
#include <cstddef>
#include <span>

namespace assetgen {

// Level shaping shared by every synthesised sound.

// Scales the samples so that the largest magnitude sits at `peakDb` dBFS; silence stays silence.
void normalisePeak(std::span<float> samples, double peakDb);

// Raised-cosine fades over the first `fadeIn` and the last `fadeOut` frames of interleaved
// samples, so a sound neither starts nor stops with a click.
void fadeEdges(std::span<float> samples, int channels, std::size_t fadeIn, std::size_t fadeOut);

}  // namespace assetgen

#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/assetgen/SoundLayer.hpp"

namespace assetgen {

// Mixes sound layers into one buffer of interleaved samples at RATE. A looping sound wraps
// the tails that run past its end round to its start, so it repeats without a seam; any
// other sound cuts them. Each layer draws its noise from a seed derived from the sound's
// seed and the layer's position, so a recipe always renders to the same samples.
class LayeredSound {
public:
    static constexpr int RATE = 44100;

    LayeredSound(double seconds, int channels, bool loops, std::uint64_t seed);

    void add(const SoundLayer& layer);
    void add(const std::vector<SoundLayer>& layers);

    // The mix with its peak at `peakDb` dBFS; a sound that does not loop is faded at its
    // edges.
    std::vector<float> finish(double peakDb) &&;

private:
    void mix(std::size_t frame, double value, double pan);

    int _channels;
    bool _loops;
    std::uint64_t _seed;
    std::size_t _frames;
    std::size_t _layers = 0;
    std::vector<double> _mix;
};

}  // namespace assetgen

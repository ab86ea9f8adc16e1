#pragma once
#include <cstdint>

#include <cairo.h>

#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// A target's debris: its first frame cut into shards along a jittered grid, which crack
// (frame 0, with an impact flash), then fly out from the centre, spinning, shrinking
// and fading over the frames, above a dust cloud in the target's dust colour. Drawn in
// the target's design box; the same seed always cuts the same shards.
class Shatter {
public:
    static constexpr int FRAMES = 7;

    static void draw(cairo_t* cr, const TargetArt& target, int frame, std::uint64_t seed);
};

}  // namespace assetgen

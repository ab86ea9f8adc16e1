#pragma once
#include <vector>

namespace assetgen {

// The menu tune: an original cheerful sixteen-bar piece in C major (melody, bass, off-beat
// chords, a soft pad and light drums), synthesised in stereo. It is exactly BARS bars long
// and the tails of its last notes are wrapped round to its start, so it loops seamlessly.
class MenuMusic {
public:
    static constexpr double PEAK_DB = -3;
    static constexpr double BEATS_PER_MINUTE = 132;
    static constexpr int BARS = 16;
    static constexpr int EIGHTHS_PER_BAR = 8;

    static double seconds();
    // Interleaved stereo at LayeredSound::RATE.
    static std::vector<float> synthesise();
};

}  // namespace assetgen

#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// SDL's video drivers that draw where nobody sees them (offscreen, dummy). When no display
// answers, SDL falls back to one of them without a word, and a window would run unseen
// until killed; only a run that names the driver in SDL_VIDEODRIVER wants that.
struct InvisibleVideoDriver {
    std::string name;
    // The drivers SDL tried before it, in its order.
    std::vector<std::string> tried;

    // What happened, in one sentence for the player.
    std::string describe() const;

    // With SDL's video started: the driver it fell back to, or nothing when the driver shows
    // a window or was asked for.
    static std::optional<InvisibleVideoDriver> fallenBackTo();
};

}  // namespace platform

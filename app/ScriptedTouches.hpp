#pragma once
#include <cstdint>
#include <vector>

#include "app/CommandLine.hpp"

namespace app {

// The taps a headless run injects, from the command line or a session script: each one
// pressed on its pass of the loop and released on the next, as the mouse (touch 0), at
// design coordinates.
class ScriptedTouches {
public:
    void add(const ScriptedTap& tap) { _taps.push_back(tap); }
    // Before pass `pass` runs: presses the taps of that pass, releases those of the one
    // before and forgets them.
    void inject(std::uint64_t pass);

private:
    std::vector<ScriptedTap> _taps;
};

}  // namespace app

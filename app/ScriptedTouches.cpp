/*
 * Feeds the queued taps to the renderer as touch 0, given the number of the pass about to run.
 */
#include "app/ScriptedTouches.hpp"

#include <algorithm>

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace app {

void ScriptedTouches::inject(std::uint64_t pass) {
    auto* renderer = platform::Runtime::instance().renderer();
    if (renderer != nullptr) {
        for (const auto& tap : _taps) {
            if (tap.frame == pass) renderer->stageTouch(0, pyrel::TouchPhase::BEGAN, tap.x, tap.y);
            if (tap.frame + 1 == pass) renderer->stageTouch(0, pyrel::TouchPhase::ENDED, tap.x, tap.y);
        }
    }
    // A tap of frame 5 goes at pass 6, after its release, and goes even without a renderer.
    std::erase_if(_taps, [pass](const ScriptedTap& tap) { return tap.frame + 1 <= pass; });
}

}  // namespace app

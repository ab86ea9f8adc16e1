#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/ScriptedTouches.hpp"
#include "app/SessionScript.hpp"

namespace app {

// Plays a parsed session script on the loop, pass by pass. The taps of frame N are
// pressed before pass N runs (and released before N+1); the screenshots, prints and
// expectations of frame N look at the game after pass N, in the script's order. The
// first failure (an expectation not met, a tap on a screen or element not shown, a
// screenshot not written) is written to stderr as "FILE:LINE: ..." and ends the script.
class ScriptRunner {
public:
    ScriptRunner(std::string file, std::vector<ScriptCommand> commands, ScriptedTouches& touches);

    // The pass after which the script is done: its last frame, or the one after when
    // that frame taps, so the tap is released.
    std::uint64_t lastPass() const { return _lastPass; }
    void beforePass(std::uint64_t pass);
    void afterPass(std::uint64_t pass);
    // After the loop: a run stopped before the script's end (a signal, the game quitting)
    // fails at the first command it did not play.
    void ended(std::uint64_t passesRun);
    bool failed() const { return _failed; }

private:
    void run(const ScriptCommand& command);
    void fail(const ScriptCommand& command, const std::string& reason);

    std::string _file;
    std::vector<ScriptCommand> _commands;
    ScriptedTouches& _touches;
    std::size_t _next = 0;  // the first command of a frame not yet played
    std::uint64_t _lastPass = 0;
    bool _failed = false;
};

}  // namespace app

#pragma once
#include <memory>

#include "platform/pyrel/DisplayObject.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace ambrix {

// The base of every transition, and itself the instant default one. A gate is made in two
// steps: its class's constructor (its own fields), then `launch`, which puts it on top of
// the gate layer and runs `engine()`. A gate class calls `close()` once the display is
// covered (the next screen is built then) and `finish()` once it is uncovered again.
//
// Invariant: each of close and finish announces at most once; after finish (or abandon) the
// gate is off its layer and forgets it.
class AmbrixGameFrameworkAbstractGate : public pyrel::DisplayObjectContainer {
public:
    static constexpr const char* NAME = "AmbrixGameFrameworkAbstractGate";
    // A gate still running this long after its launch is reported once in debug runs.
    static constexpr double OVERDUE_MS = 10000;

    AmbrixGameFrameworkAbstractGate() = default;

    // The second construction step; runs once. The gate must be owned by a shared_ptr. Its
    // display name is the one a debug report of an overdue gate shows.
    void launch(const std::shared_ptr<pyrel::DisplayObjectContainer>& layer);

    // The layer the gate was added to; none after finish.
    std::shared_ptr<pyrel::DisplayObjectContainer> formContainer() const { return _formContainer.lock(); }

    // Announce "game_gate_start", "game_gate_close" and "game_gate_finish" on the core's bus.
    void start();
    void close();
    // Takes the gate off its layer first.
    void finish();
    // Takes a gate whose animation failed off its layer without a word; whatever it would
    // still announce is ignored.
    void abandon();
    bool closed() const { return _closed; }
    bool finished() const { return _finished; }

protected:
    // The gate's animation; the base one covers and uncovers at once.
    virtual void engine();

private:
    void watchOverdue();
    void leaveLayer();

    std::weak_ptr<pyrel::DisplayObjectContainer> _formContainer;
    platform::TimerHandle _overdue;
    bool _launched = false;
    bool _closed = false;
    bool _finished = false;
};

}  // namespace ambrix

/*
 * Books one write per marking; the booked callback and flush() both end in run(), where the shared
 * mark decides.
 */
#include "game/PassEndWrite.hpp"

#include "platform/loop/Runtime.hpp"

namespace game {

PassEndWrite::PassEndWrite(std::function<void()> write) : _state(std::make_shared<State>()) {
    _state->write = std::move(write);
}

void PassEndWrite::mark() {
    if (_state->marked) return;
    _state->marked = true;
    platform::Runtime::instance().atPassEnd([weak = std::weak_ptr<State>(_state)] {
        if (auto state = weak.lock()) run(*state);
    });
}

void PassEndWrite::flush() { run(*_state); }

void PassEndWrite::run(State& state) {
    if (!state.marked) return;
    // Cleared before the write, so a mark() made inside write() books another pass end instead of
    // being lost.
    state.marked = false;
    state.write();
}

}  // namespace game

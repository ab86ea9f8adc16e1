#pragma once
#include <functional>
#include <memory>

namespace game {

// Writes its owner's state at the end of the loop pass in which it was marked, once
// however often the pass marked it, so a kill loses at most the pass running. The
// booking holds only a weak reference: an owner that dies first is never called into,
// and writes its last state itself (flush).
class PassEndWrite {
public:
    explicit PassEndWrite(std::function<void()> write);

    void mark();
    // Writes now when marked; the booked write then finds nothing to do.
    void flush();
    bool pending() const { return _state->marked; }

private:
    struct State {
        std::function<void()> write;
        bool marked = false;
    };
    static void run(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace game

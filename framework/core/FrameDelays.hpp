#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace ambrix {

// Calls booked for a number of frames of one frame stream (the GPU stage's or the native
// stage's). A call booked for n frames runs at the n-th advanceFrame() after booking
// (0 acts as 1); calls due in the same frame run in booking order; a call booked while a
// frame's calls run is first counted at the next frame. There is no handle: owners that
// may die first book a callback that checks a weak reference.
//
// Bookings are kept in one list per due frame, in booking order, the lists ordered by
// frame over a frame counter: a frame with nothing due costs one comparison, and a frame
// runs its list straight through, whatever else is pending.
class FrameDelays {
public:
    using Function = std::function<void()>;

    void book(Function function, std::uint32_t frames = 1);
    void advanceFrame();
    std::size_t pending() const { return _pending; }

private:
    std::map<std::uint64_t, std::vector<Function>> _due;
    std::uint64_t _frame = 0;
    std::size_t _pending = 0;
};

}  // namespace ambrix

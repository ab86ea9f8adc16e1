#include "framework/core/FrameDelays.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/loop/Runtime.hpp"

namespace ambrix {

void FrameDelays::book(Function function, std::uint32_t frames) {
    // While calls run, the counter already names the frame in progress, so a call booked
    // from one of them is counted from the next frame on, like any other.
    std::uint64_t due = _frame + std::max<std::uint32_t>(frames, 1);
    _due[due].push_back(std::move(function));
    ++_pending;
}

void FrameDelays::advanceFrame() {
    ++_frame;
    if (_due.empty() || _due.begin()->first > _frame) return;
    // Off the books before any call: a call that fails, or books again, never runs twice.
    std::vector<Function> calls = std::move(_due.begin()->second);
    _due.erase(_due.begin());
    for (auto& call : calls) {
        --_pending;
        if (!call) continue;
        try {
            call();
        } catch (const std::exception& error) {
            platform::Runtime::instance().trace().write(std::string("delayed call failed: ") + error.what());
        }
    }
}

}  // namespace ambrix

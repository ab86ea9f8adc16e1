/*
 * Covers the design area with a quad and times the gate's close and finish with two chained
 * delayed calls.
 */
#include "tests/support/CurtainGate.hpp"

#include <memory>

#include "framework/core/AmbrixGameFramework.hpp"
#include "platform/tween/Tweener.hpp"

namespace test {

void CurtainGate::engine() {
    const auto& design = ambrix::AmbrixGameFramework::instance().resolution();
    addChild(std::make_shared<pyrel::Quad>(design.width, design.height, COLOR));
    // Held weakly, so the closures do not keep the gate alive and a call that fires after it has
    // gone does nothing.
    std::weak_ptr<CurtainGate> weak = std::static_pointer_cast<CurtainGate>(shared_from_this());
    auto& tweener = tween::Tweener::instance();
    tweener.delayedCall(shared_from_this(), COVER_FRAMES, [weak] {
        auto gate = weak.lock();
        if (!gate) return;
        gate->close();
        // Counted from the close, not from the start, so the finish falls due 10 + 10 = 20 frames
        // in.
        tween::Tweener::instance().delayedCall(gate, COVER_FRAMES, [weak] {
            if (auto later = weak.lock()) later->finish();
        });
    });
}

}  // namespace test

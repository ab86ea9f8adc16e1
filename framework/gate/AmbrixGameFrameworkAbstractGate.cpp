/*
 * Drives one transition from joining the layer to leaving it, announcing each stage on the
 * framework's bus. launch() runs engine(), which here goes straight through start, close and
 * finish. The flags are set before each announcement, so a listener that calls back in finds the
 * stage already done.
 */
#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

void AmbrixGameFrameworkAbstractGate::launch(const std::shared_ptr<pyrel::DisplayObjectContainer>& layer) {
    if (_launched) return;
    _launched = true;
    _formContainer = layer;
    if (layer) layer->addChild(shared_from_this());
    // Before engine(), because the instant gate finishes inside it and finishing cancels this
    // timer.
    watchOverdue();
    engine();
}

void AmbrixGameFrameworkAbstractGate::engine() {
    start();
    close();
    finish();
}

void AmbrixGameFrameworkAbstractGate::start() {
    AmbrixGameFramework::instance().dispatchEventWith(FrameworkEvents::GATE_START);
}

void AmbrixGameFrameworkAbstractGate::close() {
    if (_closed) return;
    _closed = true;
    AmbrixGameFramework::instance().dispatchEventWith(FrameworkEvents::GATE_CLOSE);
}

void AmbrixGameFrameworkAbstractGate::finish() {
    if (_finished) return;
    _finished = true;
    // Comes before the announcement, so listeners find the gate already off its layer.
    leaveLayer();
    AmbrixGameFramework::instance().dispatchEventWith(FrameworkEvents::GATE_FINISH);
}

// Setting both flags turns any later close() or finish() into a no-op, so no finish event is sent.
void AmbrixGameFrameworkAbstractGate::abandon() {
    _closed = true;
    _finished = true;
    leaveLayer();
}

void AmbrixGameFrameworkAbstractGate::leaveLayer() {
    _overdue.cancel();
    // The layer's release keeps the gate alive until the loop's pass has ended.
    removeFromParent(true);
    _formContainer.reset();
}

// A gate that never finishes leaves every later full screen refused; in debug runs say so.
void AmbrixGameFrameworkAbstractGate::watchOverdue() {
    if (!AmbrixGameFramework::instance().debug()) return;
    // Weak, so that the waiting timer does not keep a dropped gate alive.
    std::weak_ptr<AmbrixGameFrameworkAbstractGate> weak =
        std::static_pointer_cast<AmbrixGameFrameworkAbstractGate>(shared_from_this());
    _overdue = platform::Runtime::instance().timers().once(OVERDUE_MS, [weak] {
        auto gate = weak.lock();
        if (!gate || gate->_finished) return;
        AmbrixGameFramework::instance().log("Warning gate '" + gate->name() + "' is not finished 10 seconds after its start");
    });
}

}  // namespace ambrix

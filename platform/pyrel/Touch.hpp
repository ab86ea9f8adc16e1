#pragma once
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace pyrel {

enum class TouchPhase { BEGAN, MOVED, ENDED };

// One finger (or the mouse, touch 0) in stage coordinates. `target` is the node the
// touch began on; it keeps that target until it ends, wherever it moves.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::BEGAN;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    std::weak_ptr<DisplayObject> target;

    // The position in `space`'s coordinates.
    Point getLocation(const DisplayObject& space) const;
};

// What a "touch" event carries: the touches that changed in this frame on its target,
// and every touch currently down. Readers use these helpers on the event.
namespace TouchEvent {
// The changed touches whose target is `node` or lies inside it, optionally of one phase.
std::vector<Touch> getTouches(const platform::Event& event, const DisplayObject& node);
const Touch* getTouch(const platform::Event& event, const DisplayObject& node, TouchPhase phase);
std::shared_ptr<const platform::EventData> make(std::vector<Touch> changed);
}  // namespace TouchEvent

// Turns raw input into touches on the display list. Samples arrive between frames (in
// stage coordinates) and are processed at the start of a GPU frame: each began sample is
// hit-tested and the touch takes its target; the "touch" event goes to the target and
// bubbles through its ancestors. Touches that are down when the stage goes away, or
// when the renderer stops, are ended.
class TouchProcessor {
public:
    void enqueue(int id, TouchPhase phase, double stageX, double stageY);
    void process(Stage& stage);
    // Forgets queued samples and ends touches that are down (the renderer stopped).
    void cancel(Stage& stage);
    std::size_t touchesDown() const { return _down.size(); }

private:
    struct Sample {
        int id;
        TouchPhase phase;
        double x;
        double y;
    };
    std::vector<Sample> _queue;
    std::vector<Touch> _down;
};

}  // namespace pyrel

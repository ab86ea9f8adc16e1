/*
 * Queues raw samples and, when processed, turns them into touch events sent to the node each
 * finger went down on. The list of touches that are down carries a finger's target and last
 * position from one sample to the next. Each dispatched event holds a single touch under one data
 * key, and the reading helpers filter it by walking up from the touch's target.
 */
#include "platform/pyrel/Touch.hpp"

#include <algorithm>

namespace pyrel {

Point Touch::getLocation(const DisplayObject& space) const { return space.globalToLocal({globalX, globalY}); }

namespace TouchEvent {

namespace {
constexpr const char* CHANGED = "touches";

bool inside(const Touch& touch, const DisplayObject& node) {
    // The lock keeps the target alive during the walk; a target that is already gone counts as
    // inside nothing.
    auto target = touch.target.lock();
    for (const DisplayObject* n = target.get(); n != nullptr; n = n->parent()) {
        if (n == &node) return true;
    }
    return false;
}
}  // namespace

std::shared_ptr<const platform::EventData> make(std::vector<Touch> changed) {
    auto data = std::make_shared<platform::EventData>();
    data->set(CHANGED, std::move(changed));
    return data;
}

std::vector<Touch> getTouches(const platform::Event& event, const DisplayObject& node) {
    std::vector<Touch> result;
    const auto* changed = event.record().find<std::vector<Touch>>(CHANGED);
    if (changed == nullptr) return result;
    for (const Touch& touch : *changed) {
        if (inside(touch, node)) result.push_back(touch);
    }
    return result;
}

// The result points into the event's data, so it is good only while that data lives; getTouches
// hands out copies instead.
const Touch* getTouch(const platform::Event& event, const DisplayObject& node, TouchPhase phase) {
    if (!event.data) return nullptr;
    auto found = event.data->find<std::vector<Touch>>(CHANGED);
    if (found == nullptr) return nullptr;
    for (const Touch& touch : *found) {
        if (touch.phase == phase && inside(touch, node)) return &touch;
    }
    return nullptr;
}

}  // namespace TouchEvent

void TouchProcessor::enqueue(int id, TouchPhase phase, double stageX, double stageY) {
    _queue.push_back({id, phase, stageX, stageY});
}

void TouchProcessor::process(Stage& stage) {
    // Taken out before any dispatch, so a sample that a listener enqueues waits for the next call
    // and does not disturb this loop.
    auto samples = std::move(_queue);
    _queue.clear();
    for (const Sample& sample : samples) {
        auto down = std::find_if(_down.begin(), _down.end(), [&](const Touch& t) { return t.id == sample.id; });
        Touch touch;
        if (sample.phase == TouchPhase::BEGAN) {
            if (down != _down.end()) continue;  // a second press of a finger already down
            touch.id = sample.id;
            // A new touch has not moved yet, so both positions start equal. If it begins at x 10
            // and then moves to 15, the second event has previousGlobalX 10 and globalX 15.
            touch.previousGlobalX = sample.x;
            touch.previousGlobalY = sample.y;
            DisplayObject* hit = stage.hitTest({sample.x, sample.y});
            // A press that hits nothing is still recorded as down, without a target: its later
            // samples are matched to it but send no event.
            if (hit != nullptr) touch.target = hit->weak_from_this();
        } else {
            if (down == _down.end()) continue;  // moves and releases of no known touch
            touch = *down;
            touch.previousGlobalX = touch.globalX;
            touch.previousGlobalY = touch.globalY;
        }
        touch.phase = sample.phase;
        touch.globalX = sample.x;
        touch.globalY = sample.y;
        // The list is brought up to date before the dispatch: listeners then see the current
        // count, and the iterator is no longer used should they change the list.
        if (sample.phase == TouchPhase::ENDED) {
            _down.erase(down);
        } else if (sample.phase == TouchPhase::BEGAN) {
            _down.push_back(touch);
        } else {
            *down = touch;
        }
        if (auto target = touch.target.lock()) target->dispatchBubbling(DisplayObject::TOUCH, TouchEvent::make({touch}));
    }
}

void TouchProcessor::cancel(Stage& stage) {
    _queue.clear();
    // Emptied first, so listeners of the final events already find no touch down.
    auto down = std::move(_down);
    _down.clear();
    for (Touch& touch : down) {
        // Ends the touch where it last was, with no movement.
        touch.previousGlobalX = touch.globalX;
        touch.previousGlobalY = touch.globalY;
        touch.phase = TouchPhase::ENDED;
        // A target that has left this stage gets no event, though its touch is forgotten all the
        // same.
        if (auto target = touch.target.lock(); target && target->stage() == &stage) {
            target->dispatchBubbling(DisplayObject::TOUCH, TouchEvent::make({touch}));
        }
    }
}

}  // namespace pyrel

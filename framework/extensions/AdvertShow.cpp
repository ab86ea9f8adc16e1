/*
 * Reduces several possible events and a timer to one answer: listen() ties each of them to the
 * show by a weak reference, and the first to fire calls finish(), which closes the show and
 * reports the outcome through answerAtOnce().
 */
#include "framework/extensions/AdvertShow.hpp"

#include "platform/loop/Runtime.hpp"

namespace ambrix {

std::shared_ptr<AdvertShow> AdvertShow::listen(platform::EventDispatcher& source, const std::vector<Ending>& endings,
                                               bool timeoutOutcome, AdvertHandler handler,
                                               std::function<void()> after) {
    std::shared_ptr<AdvertShow> show(new AdvertShow(std::move(handler), std::move(after)));
    std::weak_ptr<AdvertShow> weak = show;
    for (const Ending& ending : endings) {
        const bool outcome = ending.outcome;
        show->_listeners.push_back(source.addEventListener(ending.event, [weak, outcome](const platform::Event&) {
            if (auto live = weak.lock()) live->finish(outcome);
        }));
    }
    show->_timeout = platform::Runtime::instance().timers().once(ANSWER_TIMEOUT_MS, [weak, timeoutOutcome] {
        if (auto live = weak.lock()) live->finish(timeoutOutcome);
    });
    return show;
}

void AdvertShow::answerAtOnce(bool outcome, const AdvertHandler& handler, const std::function<void()>& after) {
    if (handler) handler(outcome);
    if (after) after();
}

void AdvertShow::finish(bool outcome) {
    if (!_pending) return;
    _pending = false;
    _listeners.clear();
    _timeout.cancel();
    // Moved out, so the show no longer holds the callbacks while they run. As _pending is already
    // false, running() lets the handler request another advert from inside its own call.
    AdvertHandler handler = std::move(_handler);
    std::function<void()> after = std::move(_after);
    answerAtOnce(outcome, handler, after);
}

}  // namespace ambrix

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace ambrix {

// What an advert request reports: true when it was shown (or, for a rewarded video, when
// the reward is earned).
using AdvertHandler = std::function<void(bool)>;

// One advert on screen, from the show request to its outcome. The first of the listened
// extension events decides the outcome; an advert the extension never reports on ends
// after ANSWER_TIMEOUT_MS of real time with the outcome given for that. Either way the
// listeners and the timer go first, then the handler runs, then the `after` step.
//
// Invariant: the handler runs at most once, and nothing runs once the owner has dropped
// the show (the owner holds it; the listeners and the timer hold it weakly).
class AdvertShow {
public:
    static constexpr double ANSWER_TIMEOUT_MS = 60000;

    struct Ending {
        const char* event;
        bool outcome;
    };

    // Listens on `source` before anything is shown, so an extension that reports inside
    // its show call is heard.
    static std::shared_ptr<AdvertShow> listen(platform::EventDispatcher& source, const std::vector<Ending>& endings,
                                              bool timeoutOutcome, AdvertHandler handler,
                                              std::function<void()> after);

    // Reports an outcome that needs no show at all (unsupported, nothing ready): the handler,
    // when there is one, then `after`.
    static void answerAtOnce(bool outcome, const AdvertHandler& handler, const std::function<void()>& after);

    // A show held in `slot` is still waiting for its outcome; a second request meanwhile is
    // answered false at once, so the first keeps its listeners and its one answer.
    static bool running(const std::shared_ptr<AdvertShow>& slot) { return slot && slot->_pending; }

private:
    AdvertShow(AdvertHandler handler, std::function<void()> after)
        : _handler(std::move(handler)), _after(std::move(after)) {}
    void finish(bool outcome);

    AdvertHandler _handler;
    std::function<void()> _after;
    std::vector<platform::Subscription> _listeners;
    platform::TimerHandle _timeout;
    bool _pending = true;
};

}  // namespace ambrix

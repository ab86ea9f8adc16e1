/*
 * Lets an advert through when one is due and routes its end back to the caller. An ask that is not
 * due is answered on the spot; otherwise _showing holds it until the advert's callback or the
 * time-out reaches finish.
 */
#include "game/GameInterstitial.hpp"

#include "platform/loop/Runtime.hpp"

namespace game {

bool GameInterstitial::due(double minIntervalMs, double nowMs) const {
    // After an advert asked for at 10000, an interval of 60000 allows the next at 70001, not at
    // 70000.
    return _show && !_showing && (!_lastShownMs || nowMs - *_lastShownMs > minIntervalMs);
}

void GameInterstitial::ask(double minIntervalMs, Answer answered) {
    auto& runtime = platform::Runtime::instance();
    const double now = runtime.clock().steadyMs();
    if (!due(minIntervalMs, now)) {
        if (answered) answered();
        return;
    }
    _lastShownMs = now;
    auto asked = std::make_shared<Asked>(Asked{std::move(answered)});
    _showing = asked;
    // Both roads hold the ask weakly: whichever comes first answers, the other finds it gone.
    std::weak_ptr<Asked> weak = asked;
    _timeout = runtime.timers().once(ANSWER_TIMEOUT_MS, [this, weak] {
        if (auto pending = weak.lock()) finish(pending);
    });
    _show([weak] {
        auto pending = weak.lock();
        if (pending && GameInterstitial::exists()) GameInterstitial::instance().finish(pending);
    });
}

void GameInterstitial::finish(const std::shared_ptr<Asked>& asked) {
    // An end reported twice within the _show call still finds the ask alive, and is dropped here.
    if (_showing != asked) return;
    _showing.reset();
    _timeout.cancel();
    // Called last, with the state already cleared, so the handler may ask again.
    Answer answered = std::move(asked->answered);
    if (answered) answered();
}

}  // namespace game

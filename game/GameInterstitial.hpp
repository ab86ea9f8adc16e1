#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Singletons.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace game {

// The game's one question to the advertising side: "show an interstitial if one is due,
// and tell me when it is over". An advert is shown only when a show call is installed
// (the desktop has none: unsupported), none is showing and the last one shown was asked
// for more than the given interval ago; otherwise the answer comes at once.
//
// Invariant: every ask is answered exactly once. An advertising side that stays silent
// for ANSWER_TIMEOUT_MS of steady-clock time is taken as having answered, and a late or
// repeated answer from it is ignored, so no caller is left waiting (e.g. with its music off).
class GameInterstitial : public platform::Singleton<GameInterstitial> {
public:
    static constexpr double ANSWER_TIMEOUT_MS = 5000;

    using Answer = std::function<void()>;
    // Shows one advert and calls its argument when the advert has ended or failed.
    using Show = std::function<void(Answer ended)>;

    explicit GameInterstitial(Token) {}

    void setShow(Show show) { _show = std::move(show); }
    void ask(double minIntervalMs, Answer answered);

private:
    struct Asked {
        Answer answered;
    };
    bool due(double minIntervalMs, double nowMs) const;
    void finish(const std::shared_ptr<Asked>& asked);

    Show _show;
    std::shared_ptr<Asked> _showing;
    platform::TimerHandle _timeout;
    std::optional<double> _lastShownMs;
};

}  // namespace game

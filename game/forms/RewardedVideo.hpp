#pragma once
#include <functional>
#include <memory>

#include "platform/core/Singletons.hpp"

namespace game {

// The buy-a-life popup's one question to the advertising side: "is a rewarded video
// ready, and show it". By default it asks the advertising orchestrator, telling a video
// that was never shown (not ready, or another advert running) from one that was shown
// and not watched to its end, since only the first leaves the life to be bought.
//
// Invariant: every show is answered exactly once; a repeated answer from the advertising
// side is ignored.
class RewardedVideo : public platform::Singleton<RewardedVideo> {
public:
    enum class Outcome {
        Refused,     // nothing was shown (not ready, or the advertising side was busy)
        NotWatched,  // shown, but not watched to its end
        Watched,     // the reward is to be granted
    };
    using Answer = std::function<void(Outcome)>;
    using Ready = std::function<bool()>;
    using Show = std::function<void(Answer)>;

    explicit RewardedVideo(Token);

    // Puts another advertising side in the orchestrator's place; an empty call means no
    // video.
    void install(Ready ready, Show show) {
        _ready = std::move(ready);
        _show = std::move(show);
    }

    bool isReady() const { return _ready && _ready(); }
    void show(Answer answered);

private:
    Ready _ready;
    Show _show;
};

}  // namespace game

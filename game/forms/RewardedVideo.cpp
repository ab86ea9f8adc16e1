#include "game/forms/RewardedVideo.hpp"

namespace game {

void RewardedVideo::show(Answer answered) {
    if (!_show) {
        if (answered) answered(Outcome::Refused);
        return;
    }
    auto pending = std::make_shared<Answer>(std::move(answered));
    _show([pending](Outcome outcome) {
        Answer once = std::move(*pending);
        *pending = nullptr;
        if (once) once(outcome);
    });
}

}  // namespace game

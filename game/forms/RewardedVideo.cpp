/*
 * Passes a rewarded-video request to a replaceable pair of calls and reports one of three
 * outcomes. By default the request goes through the single-answer wrapper in show to the
 * advertising orchestrator, whose true or false becomes Watched or NotWatched.
 */
#include "game/forms/RewardedVideo.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixInterstitialModule.hpp"

namespace game {

namespace {

ambrix::AmbrixInterstitialModule& orchestrator() { return ambrix::AmbrixGameFrameworkAddons::instance().interstitial(); }

bool orchestratorCanShow() {
    auto& adverts = orchestrator();
    return adverts.isReady() && !adverts.isBusy() && adverts.isRewardsAdReady();
}

void showThroughOrchestrator(RewardedVideo::Answer answered) {
    // Readiness is tested again because it may have changed since the caller asked; a refusal is
    // answered before this function returns.
    if (!orchestratorCanShow()) {
        answered(RewardedVideo::Outcome::Refused);
        return;
    }
    orchestrator().showRewardsAd([answered = std::move(answered)](bool rewarded) {
        answered(rewarded ? RewardedVideo::Outcome::Watched : RewardedVideo::Outcome::NotWatched);
    });
}

}  // namespace

RewardedVideo::RewardedVideo(Token) : _ready(orchestratorCanShow), _show(showThroughOrchestrator) {}

void RewardedVideo::show(Answer answered) {
    if (!_show) {
        if (answered) answered(Outcome::Refused);
        return;
    }
    auto pending = std::make_shared<Answer>(std::move(answered));
    _show([pending](Outcome outcome) {
        // A moved-from std::function is in an unspecified state, hence the explicit null. Clearing
        // it before the call also stops a repeat made from inside the callback.
        Answer once = std::move(*pending);
        *pending = nullptr;
        if (once) once(outcome);
    });
}

}  // namespace game

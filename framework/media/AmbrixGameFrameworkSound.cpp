/*
 * Plays sound effects, each held under a key so that a repeated call can adjust the running one
 * instead of adding another. One record sits in two maps: by key for callers, and by id for the
 * mixer's completion callback. start() fills both, and remove() and handleComplete() clear both.
 * Anything that restarts an effect must clear its entries first, because play() only adjusts a key
 * it still finds.
 */
#include "framework/media/AmbrixGameFrameworkSound.hpp"

#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "platform/audio/Mixer.hpp"

namespace ambrix {

AmbrixGameFrameworkSound::AmbrixGameFrameworkSound(Token) {
    // Set before setSound(), which leaves the factor alone when the stored switch equals the
    // current one.
    _factor = _sound ? _volume : 0;
    auto& iads = AmbrixGameFrameworkAddons::instance().iadsvexto();
    _interstitialBegin = iads.addEventListener(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN,
                                               [this](const platform::Event&) { activate(false); });
    _interstitialFinished = iads.addEventListener(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED,
                                                  [this](const platform::Event&) { activate(true); });
    auto stored = AmbrixGameFramework::instance().getLocalStore(AmbrixGameFramework::SOUND, platform::LocalStore::Kind::Boolean);
    setSound(!stored || stored->get<bool>());
}

// Gives true only when a new channel was started under this call's own key or after a change of
// looping; adjusting a running effect gives false.
bool AmbrixGameFrameworkSound::play(const MediaSoundPtr& media, const std::string& name, double pan, double volume,
                                    bool loop, double pos) {
    const std::string nameClass = media ? media->className : "null";
    // A nameless call gets a fresh number, so nameless effects overlap instead of adjusting one
    // another.
    const std::string key = name.empty() ? ANONYMOUS_PREFIX + std::to_string(++_lastKey) : name;
    auto found = _byName.find(key);
    if (found == _byName.end()) {
        if (!media) {
            AmbrixGameFramework::instance().log("Warning. Music '" + nameClass + "' is not exist");
            return false;
        }
        return start(media, key, pan, volume, loop, pos);
    }
    std::shared_ptr<Effect> effect = found->second;
    // With the same looping, the channel plays on from where it is: only level and pan change, and
    // pos is not used.
    if (effect->params.loop == loop) {
        effect->params = Params{key, nameClass, loop, pan, volume};
        effect->channel.setVolume(level(volume));
        effect->channel.setPan(pan);
        return false;
    }
    // The repeat count is fixed when a channel starts, so a change of looping needs a new one. The
    // position is read before remove() stops the channel, and the inner call finds the key free,
    // so it goes no deeper.
    const double position = effect->channel.position();
    remove(effect);
    return play(media, name, pan, volume, loop, position);
}

void AmbrixGameFrameworkSound::activate(bool how) {
    _active = how;
    // A copy, because remove() and restart() change the map during the loop. It also keeps each
    // record alive after both maps have let go of it.
    std::vector<std::shared_ptr<Effect>> present;
    for (const auto& [key, effect] : _byName) present.push_back(effect);
    for (const auto& effect : present) {
        if (!how) {
            // The records are not removed here, as activate(true) needs their settings to start
            // the effects again, from the beginning.
            effect->channel.stop();
            continue;
        }
        remove(effect);
        restart(effect->params);
    }
}

void AmbrixGameFrameworkSound::setSound(bool on) {
    if (on != _sound) {
        _sound = on;
        _factor = on ? _volume : 0;
        for (const auto& [key, effect] : _byName) {
            // Muted effects keep running at their new level, so switching the sound on does not
            // restart them.
            effect->channel.setVolume(level(effect->params.volume));
            effect->channel.setPan(effect->params.pan);
        }
    }
    AmbrixGameFramework::instance().setLocalStore(AmbrixGameFramework::SOUND, on);
}

const AmbrixGameFrameworkSound::Effect* AmbrixGameFrameworkSound::effect(const std::string& key) const {
    auto found = _byName.find(key);
    return found == _byName.end() ? nullptr : found->second.get();
}

bool AmbrixGameFrameworkSound::start(const MediaSoundPtr& media, const std::string& key, double pan, double volume,
                                     bool loop, double pos) {
    const std::uint64_t id = ++_lastId;
    // The completion callback may come after the player is gone, so it checks this before touching
    // any member.
    std::weak_ptr<bool> alive = _alive;
    audio::ChannelHandle channel =
        audio::Mixer::instance().play(media->buffer, pos, loop ? REPEATS : 1, level(volume), pan, [this, alive, id] {
            if (!alive.expired()) handleComplete(id);
        });
    if (!channel.valid()) {
        AmbrixGameFramework::instance().log("Warning. No sound channel for '" + media->className + "'");
        return false;
    }
    auto effect = std::make_shared<Effect>(Effect{id, channel, Params{key, media->className, loop, pan, volume}});
    // emplace would keep an existing entry, so the key must be free; play() gets here only after
    // its lookup found nothing.
    _byName.emplace(key, effect);
    _byChannel.emplace(id, std::move(effect));
    return true;
}

// Looks up by id, not by key. If effect 7 was replaced by effect 8 under the same key, a late
// callback for 7 finds nothing and leaves 8 alone.
void AmbrixGameFrameworkSound::handleComplete(std::uint64_t id) {
    auto found = _byChannel.find(id);
    if (found == _byChannel.end()) return;
    std::shared_ptr<Effect> effect = found->second;
    _byChannel.erase(found);
    _byName.erase(effect->params.name);
    if (effect->params.loop) restart(effect->params);
}

// The caller must hold its own pointer; a reference to a map's entry would dangle once that entry
// is erased.
void AmbrixGameFrameworkSound::remove(const std::shared_ptr<Effect>& effect) {
    effect->channel.stop();
    _byChannel.erase(effect->id);
    _byName.erase(effect->params.name);
}

// The record keeps the class name, not the media, so the media is looked up again. Passing the
// stored key keeps a nameless effect under the number it already has.
void AmbrixGameFrameworkSound::restart(const Params& params) {
    MediaSoundPtr media = AmbrixGameFrameworkDepositaryManager::instance().getMedia("", params.name_class);
    play(media, params.name, params.pan, params.volume, params.loop, 0);
}

}  // namespace ambrix

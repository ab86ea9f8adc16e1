/*
 * Plays background tracks by easing each channel's level toward a target, the record's own volume
 * times a shared factor. play(), stopAllMusic() and the mute switches change records or the
 * factor, then call runUpdate(), which takes one step at once and leaves the rest to a timer.
 * update() sets the levels, ends the fades and drops finished tracks from both the list and the
 * name map. The status decides how a record moves: a stopped one jumps to its target, and a
 * fading-out one is removed on arrival.
 */
#include "framework/media/AmbrixGameFrameworkMusic.hpp"

#include <algorithm>
#include <cmath>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/extensions/AmbrixIAdsModule.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {

// A channel closer than this to its target has arrived.
constexpr double ARRIVED = 0.1;
// A larger step is a slower fade. At 10, a fade from 1 to 0 goes 0.9, 0.81 and so on; after 22
// updates less than 0.1 is left and the level snaps to 0.
constexpr double MAX_STEP = 10;

// Steps below 1 would overshoot the target, so they change the level at once.
double clampStep(double step) { return step >= 1 ? std::min(step, MAX_STEP) : 1.0; }

}  // namespace

const char* AmbrixGameFrameworkMusic::statusName(Status status) {
    switch (status) {
        case Status::FADEIN: return FADEIN;
        case Status::PLAYING: return PLAYING;
        case Status::FADEOUT: return FADEOUT;
        case Status::STOPED: return STOPED;
    }
    return STOPED;
}

AmbrixGameFrameworkMusic::AmbrixGameFrameworkMusic(Token) {
    _factor = _volume;
    update();
    auto& iads = AmbrixGameFrameworkAddons::instance().iadsvexto();
    _interstitialBegin = iads.addEventListener(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_BEGIN,
                                               [this](const platform::Event&) { activate(false); });
    _interstitialFinished = iads.addEventListener(AmbrixGameFrameworkAddonsEvents::IADS_INTERSITIALS_FINISHED,
                                                  [this](const platform::Event&) { activate(true); });
    auto stored = AmbrixGameFramework::instance().getLocalStore(AmbrixGameFramework::MUSIC, platform::LocalStore::Kind::Boolean);
    // A missing setting counts as on. The switch starts on, so only a stored false changes the
    // factor here.
    setMusic(!stored || stored->get<bool>());
}

void AmbrixGameFrameworkMusic::play(const MediaSoundPtr& media, double start_time, double pan, double volume,
                                    double fade_in_step) {
    const std::string name = media ? media->className : "null";
    Params params{name, start_time, pan, volume == 1 ? _volume : volume, clampStep(fade_in_step)};
    const Status status = _music ? Status::FADEIN : Status::STOPED;
    // Must come before the lookup, because it takes a step at once: a track whose own step is 1 is
    // stopped and erased in it, so asking for it again starts it anew. A track still on a slower
    // fade is found below and goes on.
    stopAllMusic();

    auto found = _byName.find(name);
    if (found != _byName.end()) {
        Channel& record = *found->second;
        // Also restores the volume that stopAllMusic() has just set to 0.
        record.params = std::move(params);
        record.status = status;
        record.channel.setPan(pan);
    } else {
        // The other tracks are already fading out, so a null media ends the music and logs a
        // warning.
        if (!media) {
            AmbrixGameFramework::instance().log("Warning. Music '" + name + "' is not exist");
            return;
        }
        // Starts at level 0 and leaves the rise to update().
        audio::ChannelHandle channel = audio::Mixer::instance().play(media->buffer, 0, REPEATS, 0, pan);
        if (!channel.valid()) {
            AmbrixGameFramework::instance().log("Warning. No sound channel for music '" + name + "'");
            return;
        }
        auto record = std::make_shared<Channel>(Channel{channel, std::move(params), status});
        _channels.push_back(record);
        _byName.emplace(name, std::move(record));
    }
    runUpdate();
}

void AmbrixGameFrameworkMusic::stopAllMusic() {
    for (auto& record : _channels) {
        record->status = Status::FADEOUT;
        record->params.volume = 0;
    }
    runUpdate();
}

void AmbrixGameFrameworkMusic::activate(bool how) {
    if (!_music) return;
    if (how)
        setFactor(_volume, Status::STOPED, Status::FADEIN);
    else
        setFactor(0, Status::PLAYING, Status::STOPED);
}

void AmbrixGameFrameworkMusic::setMusic(bool on) {
    if (on != _music) {
        _music = on;
        if (on)
            setFactor(_volume, Status::STOPED, Status::FADEIN);
        else
            setFactor(0, Status::PLAYING, Status::STOPED);
    }
    AmbrixGameFramework::instance().setLocalStore(AmbrixGameFramework::MUSIC, on);
}

// The pointer is good only until the record is dropped, which an update does at the end of a
// fade-out.
const AmbrixGameFrameworkMusic::Channel* AmbrixGameFrameworkMusic::channel(const std::string& name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

// Records in other statuses keep theirs but still feel the new factor: on a mute, a track that is
// fading in heads for 0 at its own step instead of jumping there.
void AmbrixGameFrameworkMusic::setFactor(double factor, Status from, Status to) {
    _factor = factor;
    for (auto& record : _channels)
        if (record->status == from) record->status = to;
    runUpdate();
}

void AmbrixGameFrameworkMusic::runUpdate() {
    // The timer is owned here and cancelled with the player, so it never outlives `this`.
    if (!_timer.pending())
        _timer = platform::Runtime::instance().timers().repeating(UPDATE_INTERVAL_MS, [this] { update(); });
    // Runs after the timer is set, since it cancels the timer when nothing moves. The other way
    // round, an idle tick would follow.
    update();
}

void AmbrixGameFrameworkMusic::update() {
    bool moving = false;
    // Erasing moves the next record into place i, so the index grows only when a record stays.
    for (std::size_t i = 0; i < _channels.size();) {
        Channel& record = *_channels[i];
        // A channel holds levels 0..1 only; aiming beyond would keep it moving for ever.
        const double target = std::clamp(record.params.volume * _factor, 0.0, 1.0);
        const double step = record.status == Status::STOPED ? 1.0 : record.params.fade_in_step;
        double level = record.channel.volume();
        level -= (level - target) / step;
        if (std::abs(level - target) < ARRIVED) {
            level = target;
            if (record.status == Status::FADEOUT) {
                record.channel.stop();
                // The name is read from the record, so the map entry goes first; erasing the list
                // entry can free the record.
                _byName.erase(record.params.name);
                _channels.erase(_channels.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            // A fade-in that ends with the switch off becomes stopped, the status setMusic(true)
            // looks for when it fades tracks back in.
            if (record.status == Status::FADEIN) record.status = _music ? Status::PLAYING : Status::STOPED;
        } else {
            moving = true;
        }
        record.channel.setVolume(level);
        ++i;
    }
    if (!moving) _timer.cancel();
}

}  // namespace ambrix

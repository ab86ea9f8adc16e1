#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "framework/depositary/MediaSound.hpp"
#include "platform/audio/ChannelHandle.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {

// The sound-effect player: anonymous effects, each a new sound, and named channels that
// refuse a second start while their effect still sounds. Muting is immediate (no fades);
// deactivation stops what sounds and activation starts those effects again from their
// beginning, fetched anew from the asset stores by class name.
//
// Invariants: a record exists exactly while its channel is meant to sound (or is stopped
// by deactivation); both indexes hold the same records, by key and by the record's id that
// its channel's completion carries, so a completion of a replaced record finds nothing.
// The on/off switch is kept in the core settings store under "sound".
class AmbrixGameFrameworkSound : public platform::Singleton<AmbrixGameFrameworkSound> {
public:
    static constexpr const char* ANONYMOUS_PREFIX = "snd_";
    static constexpr int REPEATS = 1'000'000;

    struct Params {
        std::string name;
        std::string name_class;
        bool loop = false;
        double pan = 0;
        double volume = 1;
    };
    struct Effect {
        std::uint64_t id = 0;
        audio::ChannelHandle channel;
        Params params;
    };

    explicit AmbrixGameFrameworkSound(Token);

    // Plays `media` from `pos` ms; an empty `name` makes an anonymous effect. True when a
    // new sound started; false when a sounding effect of that name was only updated, or
    // there was nothing to play.
    bool play(const MediaSoundPtr& media, const std::string& name = "", double pan = 0, double volume = 1,
              bool loop = false, double pos = 0);
    // false stops every sounding effect; true starts each recorded one again.
    void activate(bool how);
    bool active() const { return _active; }

    bool sound() const { return _sound; }
    void setSound(bool on);
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }
    double currentFactor() const { return _factor; }

    // The record under a key, or null; every record by key.
    const Effect* effect(const std::string& key) const;
    const std::map<std::string, std::shared_ptr<Effect>>& effects() const { return _byName; }

private:
    bool start(const MediaSoundPtr& media, const std::string& key, double pan, double volume, bool loop, double pos);
    void handleComplete(std::uint64_t id);
    void remove(const std::shared_ptr<Effect>& effect);
    void restart(const Params& params);
    // Effects are silent while deactivated: in the background and during an interstitial.
    double level(double volume) const { return _active ? volume * _factor : 0.0; }

    double _volume = 1;
    double _factor = 1;
    bool _sound = true;
    bool _active = true;
    std::uint64_t _lastKey = 0;
    std::uint64_t _lastId = 0;
    std::map<std::string, std::shared_ptr<Effect>> _byName;
    std::map<std::uint64_t, std::shared_ptr<Effect>> _byChannel;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::Subscription _interstitialBegin;
    platform::Subscription _interstitialFinished;
};

}  // namespace ambrix

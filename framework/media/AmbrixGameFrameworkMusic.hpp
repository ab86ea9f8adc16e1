#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/depositary/MediaSound.hpp"
#include "platform/audio/ChannelHandle.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/time/MillisecondTimers.hpp"

namespace ambrix {

// The music player: looping background tracks that cross-fade into one another. Every
// channel moves toward its own level times the current factor by 1/step of the remaining
// distance per update; updates run at once on every change and then on a 1000/30 ms timer
// that runs only while some channel is still moving. Muted tracks keep running at level
// 0, so unmuting resumes them where they have got to.
//
// Invariants: the start-order list and the name map hold the same records, one per track
// name; a record always owns a channel the mixer gave; the current factor is the volume
// setting while the switch is on and the application active, else 0. The on/off switch is
// kept in the core settings store under "music".
class AmbrixGameFrameworkMusic : public platform::Singleton<AmbrixGameFrameworkMusic> {
public:
    enum class Status { FADEIN, PLAYING, FADEOUT, STOPED };
    static constexpr const char* FADEIN = "fadein";
    static constexpr const char* PLAYING = "playing";
    static constexpr const char* FADEOUT = "fadeout";
    static constexpr const char* STOPED = "stoped";
    static const char* statusName(Status status);

    static constexpr double UPDATE_INTERVAL_MS = 1000.0 / 30;
    static constexpr int REPEATS = 1'000'000;

    struct Params {
        std::string name;
        double start_time = 0;
        double pan = 0;
        double volume = 0;
        double fade_in_step = 1;
    };
    struct Channel {
        audio::ChannelHandle channel;
        Params params;
        Status status = Status::FADEIN;
    };

    explicit AmbrixGameFrameworkMusic(Token);

    // Starts `media` (or lets it go on, when it is still fading out) and fades every other
    // track out. A volume of exactly 1 stands for the volume setting; the fade step is
    // clamped to 1..10, anything below 1 meaning an instant change.
    void play(const MediaSoundPtr& media, double start_time = 0, double pan = 0, double volume = 1,
              double fade_in_step = 1);
    void stopAllMusic();
    // false mutes, true resumes; nothing while the switch is off.
    void activate(bool how);

    bool music() const { return _music; }
    void setMusic(bool on);
    double volume() const { return _volume; }
    void setVolume(double volume) { _volume = volume; }
    double currentFactor() const { return _factor; }

    // The record of a track, or null; the records in start order.
    const Channel* channel(const std::string& name) const;
    const std::vector<std::shared_ptr<Channel>>& channels() const { return _channels; }
    bool updating() const { return _timer.pending(); }

private:
    void setFactor(double factor, Status from, Status to);
    void runUpdate();
    void update();

    double _volume = 1;
    double _factor = 1;
    bool _music = true;
    std::vector<std::shared_ptr<Channel>> _channels;
    std::map<std::string, std::shared_ptr<Channel>> _byName;
    platform::TimerHandle _timer;
    platform::Subscription _interstitialBegin;
    platform::Subscription _interstitialFinished;
};

}  // namespace ambrix

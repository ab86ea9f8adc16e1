#pragma once
#include <memory>

#include "platform/audio/ChannelTable.hpp"

namespace audio {

// The caller's hold on one play of a sound: a cheap value naming a mixer slot and the
// generation of the play in it. It never keeps the mixer alive; once the slot has gone to
// a newer play, or the mixer is gone, the handle reads as silent (position, volume and pan
// 0, not playing) and its setters do nothing. A default handle is empty.
class ChannelHandle {
public:
    ChannelHandle() = default;

    // Whether play() gave a channel at all (it may have finished since).
    bool valid() const { return _id.generation != 0; }
    // Started and neither stopped nor at its end.
    bool playing() const;
    // The play head within the sound in ms: monotonic within one play through, back to the
    // start position for each repeat; once stopped or ended it stays where it was.
    double position() const;
    double volume() const;
    double pan() const;
    // Level 0..1 and pan -1..+1, clamped, heard from the next mixed block.
    void setVolume(double volume) const;
    void setPan(double pan) const;
    // Silences the channel; its completion callback never runs.
    void stop() const;

private:
    friend class Mixer;
    ChannelHandle(std::weak_ptr<ChannelTable> table, ChannelId id) : _table(std::move(table)), _id(id) {}

    std::weak_ptr<ChannelTable> _table;
    ChannelId _id;
};

}  // namespace audio

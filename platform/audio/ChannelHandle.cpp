/*
 * Passes each call on to the channel table, holding it by a shared pointer only while the call
 * runs. The table itself compares the generation in the id, so no check for a replaced play is
 * needed here.
 */
#include "platform/audio/ChannelHandle.hpp"

namespace audio {

bool ChannelHandle::playing() const {
    auto table = _table.lock();
    return table && table->playing(_id);
}

double ChannelHandle::position() const {
    auto table = _table.lock();
    return table ? table->positionMs(_id) : 0.0;
}

// After a stop or a natural end this still gives the last level, until the slot is reused.
double ChannelHandle::volume() const {
    auto table = _table.lock();
    return table ? table->volume(_id) : 0.0;
}

double ChannelHandle::pan() const {
    auto table = _table.lock();
    return table ? table->pan(_id) : 0.0;
}

void ChannelHandle::setVolume(double volume) const {
    if (auto table = _table.lock()) table->setVolume(_id, volume);
}

void ChannelHandle::setPan(double pan) const {
    if (auto table = _table.lock()) table->setPan(_id, pan);
}

void ChannelHandle::stop() const {
    if (auto table = _table.lock()) table->stop(_id);
}

}  // namespace audio

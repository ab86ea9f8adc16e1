/*
 * Carries sound plays between the main thread, which keeps the records, and the mixing thread,
 * which keeps the voices. start(), stop() and the setters change a record and post a copy of it as
 * an order; mix() takes the changed orders, adds up the live voices and publishes play heads and
 * ends; collectCompletions() reads those ends and frees the slots. Generations tell plays in the
 * same slot apart, and a count of orders, the epoch, tells the main thread when a released sound
 * may be dropped.
 */
#include "platform/audio/ChannelTable.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Numbers.hpp"

namespace audio {
namespace {

// NaN and anything below 0 are silence.
float clampVolume(double volume) { return volume > 0 ? static_cast<float>(std::min(volume, 1.0)) : 0.0f; }

// NaN is turned into centre first, because clamping alone would let it through.
float clampPan(double pan) { return std::isnan(pan) ? 0.0f : static_cast<float>(std::clamp(pan, -1.0, 1.0)); }

std::uint32_t startFrameOf(double startMs, std::uint32_t frames) {
    return std::min(frames, platform::roundToUnsigned(startMs * SoundBuffer::RATE / 1000.0));
}

// 0 (and anything below) still plays the sound once.
std::uint32_t playsOf(int loops) { return loops > 1 ? static_cast<std::uint32_t>(loops) : 1u; }

// Both halves travel in one atomic, so a reader never pairs a frame with another play's
// generation. Generation 2 at frame 5 packs to 2 * 2^32 + 5.
std::uint64_t packPosition(std::uint32_t generation, std::uint32_t frame) {
    return static_cast<std::uint64_t>(generation) << 32 | frame;
}

template <class Visit>
void forEachBit(std::uint32_t bits, Visit visit) {
    for (std::uint32_t slot = 0; bits != 0; ++slot, bits >>= 1)
        if ((bits & 1u) != 0) visit(slot);
}

}  // namespace

ChannelId ChannelTable::start(std::shared_ptr<const SoundBuffer> sound, double startMs, int loops, double volume,
                              double pan, std::function<void()> onComplete) {
    dropRetired();
    if (!sound || sound->empty()) return {};
    // CHANNELS stands for "no free slot found".
    std::uint32_t chosen = CHANNELS;
    for (std::uint32_t slot = 0; slot < CHANNELS; ++slot) {
        if (_records[slot].busy) continue;
        // Slots never used have freedAt 0 and so come first; on a tie the lower slot stays chosen.
        if (chosen == CHANNELS || _records[slot].freedAt < _records[chosen].freedAt) chosen = slot;
    }
    if (chosen == CHANNELS) return {};
    Record& record = _records[chosen];
    // The count wraps to 1, not 0, since generation 0 marks an empty id.
    record.generation = record.generation == std::numeric_limits<std::uint32_t>::max() ? 1 : record.generation + 1;
    record.busy = true;
    record.startFrame = startFrameOf(startMs, sound->frames());
    record.plays = playsOf(loops);
    record.volume = clampVolume(volume);
    record.pan = clampPan(pan);
    record.finalFrame = record.startFrame;
    record.sound = std::move(sound);
    record.onComplete = std::move(onComplete);
    // Posted last, because the order copies the record's fields and the raw pointer to its sound.
    postOrder(chosen, record);
    return ChannelId{chosen, record.generation};
}

void ChannelTable::stop(ChannelId id) {
    Record* record = current(id);
    if (record == nullptr || !record->busy) return;
    // A play that ended in the audio thread but was not collected yet counts as stopped:
    // no completion follows a stop.
    record->onComplete = nullptr;
    release(id.slot, *record);
}

void ChannelTable::setVolume(ChannelId id, double volume) {
    Record* record = current(id);
    if (record == nullptr || !record->busy) return;
    record->volume = clampVolume(volume);
    // Sends the whole record, so if the start has not been taken yet, the replacing order still
    // starts the play, now at the new level.
    postOrder(id.slot, *record);
}

void ChannelTable::setPan(ChannelId id, double pan) {
    Record* record = current(id);
    if (record == nullptr || !record->busy) return;
    record->pan = clampPan(pan);
    postOrder(id.slot, *record);
}

bool ChannelTable::playing(ChannelId id) const {
    const Record* record = current(id);
    // A play that has reached its end reads as not playing even before its slot is collected.
    return record != nullptr && record->busy && !ended(id.slot, *record);
}

double ChannelTable::positionMs(ChannelId id) const {
    const Record* record = current(id);
    if (record == nullptr) return 0;
    return SoundBuffer::framesToMs(record->busy ? liveFrame(id.slot, *record) : record->finalFrame);
}

double ChannelTable::volume(ChannelId id) const {
    const Record* record = current(id);
    return record != nullptr ? record->volume : 0.0;
}

double ChannelTable::pan(ChannelId id) const {
    const Record* record = current(id);
    return record != nullptr ? record->pan : 0.0;
}

std::vector<std::function<void()>> ChannelTable::collectCompletions() {
    dropRetired();
    std::array<std::pair<std::uint64_t, std::uint32_t>, CHANNELS> endings;  // (ended at, slot)
    std::size_t count = 0;
    for (std::uint32_t slot = 0; slot < CHANNELS; ++slot) {
        const Record& record = _records[slot];
        // The relaxed read is enough: ended() has just made an acquire load of the generation,
        // which is stored after the end time.
        if (record.busy && ended(slot, record))
            endings[count++] = {_published[slot].endedAtFrame.load(std::memory_order_relaxed), slot};
    }
    // Plays that ended on the same frame are ordered by slot number.
    std::sort(endings.begin(), endings.begin() + static_cast<std::ptrdiff_t>(count));
    // Callbacks are handed back rather than run here, so every ended slot is already free when the
    // caller runs them.
    std::vector<std::function<void()>> callbacks;
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = _records[endings[i].second];
        if (record.onComplete) callbacks.push_back(std::move(record.onComplete));
        record.onComplete = nullptr;
        release(endings[i].second, record);
    }
    return callbacks;
}

// Also finds a stopped or ended play until its slot is reused, which is why the changing calls
// test busy themselves.
const ChannelTable::Record* ChannelTable::current(ChannelId id) const {
    if (id.generation == 0 || id.slot >= CHANNELS) return nullptr;
    const Record& record = _records[id.slot];
    return record.generation == id.generation ? &record : nullptr;
}

bool ChannelTable::ended(std::uint32_t slot, const Record& record) const {
    // Comparing generations means the ended mark needs no reset when the slot starts a newer play.
    return _published[slot].endedGeneration.load(std::memory_order_acquire) == record.generation;
}

// Until the mixing thread has taken the start, the play head is still the start position.
std::uint32_t ChannelTable::liveFrame(std::uint32_t slot, const Record& record) const {
    const std::uint64_t packed = _published[slot].position.load(std::memory_order_acquire);
    if (static_cast<std::uint32_t>(packed >> 32) != record.generation) return record.startFrame;
    return static_cast<std::uint32_t>(packed);
}

std::uint64_t ChannelTable::postOrder(std::uint32_t slot, const Record& record) {
    std::lock_guard lock(_ordersLock);
    Order& order = _orders[slot];
    order.generation = record.generation;
    order.active = record.busy;
    // An inactive order names no sound, so once it is taken the voice has no further claim on the
    // old one.
    order.start = Voice::Start{record.busy ? record.sound.get() : nullptr, record.startFrame, record.plays,
                               record.volume, record.pan};
    _changed |= 1u << slot;
    return ++_epoch;
}

// Frees the slot. The sound waits in the retired list until the mixing thread has taken
// the order that silences it.
void ChannelTable::release(std::uint32_t slot, Record& record) {
    // Fixed now, since the mixing thread may go on with this play until it takes the order, and a
    // later play will overwrite the published position.
    record.finalFrame = liveFrame(slot, record);
    record.busy = false;
    record.freedAt = ++_frees;
    // busy must already be false here, or the order would carry on the play instead of silencing
    // it.
    const std::uint64_t epoch = postOrder(slot, record);
    _retired.emplace_back(epoch, std::move(record.sound));
    record.sound = nullptr;
}

void ChannelTable::dropRetired() {
    const std::uint64_t taken = _takenEpoch.load(std::memory_order_acquire);
    // A sound retired with epoch 7 is let go once the taken epoch is 7 or more. The erase happens
    // on the main thread, keeping any freeing of sound data off the mixing thread.
    std::erase_if(_retired, [taken](const auto& entry) { return entry.first <= taken; });
}

void ChannelTable::takeOrders() {
    std::array<Order, CHANNELS> orders;
    std::uint32_t changed = 0;
    std::uint64_t epoch = 0;
    {
        std::unique_lock lock(_ordersLock, std::try_to_lock);
        // Leaving early keeps the changed bits and the taken epoch as they were, so the orders are
        // found again at the next block.
        if (!lock.owns_lock() || _changed == 0) return;
        changed = _changed;
        epoch = _epoch;
        _changed = 0;
        // Only copies are made under the lock; the voices are changed after it is released.
        forEachBit(changed, [&](std::uint32_t slot) { orders[slot] = _orders[slot]; });
    }
    forEachBit(changed, [&](std::uint32_t slot) {
        const Order& order = orders[slot];
        Voice& voice = _voices[slot];
        // A new generation means a play this voice has not seen. If it is already inactive, it was
        // started and stopped between two blocks: it is never heard, but the older play in the
        // slot must still fall silent.
        if (order.generation != _voiceGenerations[slot]) {
            _voiceGenerations[slot] = order.generation;
            if (order.active)
                voice.start(order.start);
            else
                voice.silence();
        } else if (!order.active) {
            voice.silence();
        } else {
            // Same play, still active: only the levels change, as a fresh start would throw the
            // play head back.
            voice.setLevels(order.start.volume, order.start.pan);
        }
    });
    // Stored only after the voices have acted on the orders; earlier, the main thread could free a
    // sound a voice still reads.
    _takenEpoch.store(epoch, std::memory_order_release);
}

void ChannelTable::mix(float* out, std::size_t frames) {
    takeOrders();
    std::fill_n(out, 2 * frames, 0.0f);
    for (std::uint32_t slot = 0; slot < CHANNELS; ++slot) {
        Voice& voice = _voices[slot];
        if (!voice.live()) continue;
        const std::optional<std::size_t> endedAfter = voice.mixInto(out, frames);
        Published& published = _published[slot];
        published.position.store(packPosition(_voiceGenerations[slot], voice.frame()), std::memory_order_release);
        if (endedAfter) {
            // The end time must be stored before the generation that announces it. With 1000
            // frames mixed so far and an end 200 into this block, it is 1200.
            published.endedAtFrame.store(_mixedFrames + *endedAfter, std::memory_order_relaxed);
            published.endedGeneration.store(_voiceGenerations[slot], std::memory_order_release);
        }
    }
    // The limiter works on the finished sum, and also runs on silent blocks, so its gain keeps
    // recovering.
    _limiter.process(out, frames);
    // Advanced after the loop, because the end times above count from the start of the block.
    _mixedFrames += frames;
}

}  // namespace audio

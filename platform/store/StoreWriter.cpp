/*
 * Passes text from the owner's thread to a worker through one slot, _pending, guarded by _mutex.
 * _writing covers the time when the slot is empty but the text is still being written, so waiters
 * test both. One condition variable carries every signal: new text, stopping and a finished write.
 */
#include "platform/store/StoreWriter.hpp"

#include <system_error>
#include <utility>

namespace platform {

StoreWriter::StoreWriter(Write write) : _write(std::move(write)) {
    try {
        // Started in the body, when every member work() uses is built.
        _thread = std::thread([this] { work(); });
    } catch (const std::system_error&) {
        // No thread here: write() writes in place.
    }
}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void StoreWriter::write(std::string text) {
    if (!_thread.joinable()) {
        if (auto failure = _write(text)) _failure = std::move(failure);
        return;
    }
    {
        std::lock_guard lock(_mutex);
        // Replaces any text not yet picked up.
        _pending = std::move(text);
    }
    _changed.notify_all();
}

void StoreWriter::waitUntilWritten() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return !_pending && !_writing; });
}

void StoreWriter::settle() {
    std::unique_lock lock(_mutex);
    // Cleared under the lock, so the worker cannot pick it up once the current write ends.
    _pending.reset();
    _changed.wait(lock, [this] { return !_writing; });
}

std::optional<std::string> StoreWriter::takeFailure() {
    std::lock_guard lock(_mutex);
    return std::exchange(_failure, std::nullopt);
}

// Stops only once nothing is pending, so the last text handed over reaches the disk.
void StoreWriter::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _pending || _stopping; });
        if (!_pending) return;
        std::string text = std::move(*_pending);
        _pending.reset();
        _writing = true;
        // Unlocked during the write, so write() can hand over newer text without waiting for the
        // disk.
        lock.unlock();
        auto failure = _write(text);
        lock.lock();
        _writing = false;
        if (failure) _failure = std::move(failure);
        _changed.notify_all();
    }
}

}  // namespace platform

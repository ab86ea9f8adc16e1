#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace platform {

// Writes a store's text on a thread of its own, so the pass that changed the store does
// not wait on the disk. Only the newest text handed over is written: what came while a
// write was under way is coalesced into the next one. The thread wakes as soon as text
// arrives.
//
// Invariant: at most one write runs at a time, and none runs after settle() or
// waitUntilWritten() has returned until new text is handed over, so the owner may then
// touch the files itself. The destructor writes what is still pending and joins the
// thread. Where no thread can be started (a browser page), each write runs inside
// write().
class StoreWriter {
public:
    // Writes the text to the files; gives why it failed, or nothing.
    using Write = std::function<std::optional<std::string>(const std::string& text)>;

    explicit StoreWriter(Write write);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void write(std::string text);
    // Writes the pending text and waits until the writer is idle.
    void waitUntilWritten();
    // Drops the pending text (the caller writes newer itself) and waits for the write
    // under way.
    void settle();
    // The failure of a write since the last call, for the owner's thread to log.
    std::optional<std::string> takeFailure();

private:
    void work();

    Write _write;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::optional<std::string> _pending;
    bool _writing = false;
    bool _stopping = false;
    std::optional<std::string> _failure;
    std::thread _thread;
};

}  // namespace platform

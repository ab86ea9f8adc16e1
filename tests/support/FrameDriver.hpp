#pragma once
#include <cstdint>

#include "platform/loop/Runtime.hpp"
#include "platform/native/LifecycleNotices.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace test {

// Pumps passes of the loop: each pass is one native frame and, while the renderer runs,
// one GPU frame.
inline void pumpFrames(std::uint64_t passes) {
    for (std::uint64_t i = 0; i < passes; ++i) platform::Runtime::instance().runPass();
}

// Stops and starts the GPU frames as the application going to the background would.
inline void stopRenderer() {
    if (auto* renderer = platform::Runtime::instance().renderer()) renderer->stop();
}
inline void startRenderer() {
    if (auto* renderer = platform::Runtime::instance().renderer()) renderer->start();
}

}  // namespace test

namespace test {

// The application's lifecycle notices, as the window's minimise and restore send them.
inline void sendToBackground() { platform::Runtime::instance().nativeStage().dispatchEventWith(native::LifecycleNotices::DEACTIVATE); }
inline void bringToForeground() { platform::Runtime::instance().nativeStage().dispatchEventWith(native::LifecycleNotices::ACTIVATE); }

}  // namespace test

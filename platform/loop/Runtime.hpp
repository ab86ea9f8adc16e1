#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Identity.hpp"
#include "platform/display/Screen.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/files/FileSource.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/UrlOpener.hpp"
#include "platform/loop/TaskQueue.hpp"
#include "platform/loop/WorkerPool.hpp"
#include "platform/native/NativeStage.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/MillisecondTimers.hpp"
#include "platform/trace/TraceOutput.hpp"

namespace pyrel {
class Renderer;
}

namespace platform {

// The runtime the game runs on: the injectable clock, random source and identity, the
// native stage, the task queue and timers, and one pass of the loop.
//
// Order of work in one pass (frame-exact behaviour depends on it):
//   1. the pollers (HTTP transfers, audio completions) and the screen's events (touches,
//      resize, minimise and restore, close), then the task queue (loader, HTTP,
//      audio-completion and extension callbacks);
//   2. millisecond timers that are due;
//   3. the native frame: "enterFrame" over the native display list;
//   4. while the GPU renderer runs: the GPU frame: touches (hit test, then the bubbling
//      "touch" event), the enter-frame broadcast over the GPU display list in display
//      order, the tweens advance one frame, the animation clock advances by one frame's
//      time. With the renderer stopped the tweens still advance once per native frame;
//      at a frame rate of 0 nothing advances. A tween booked during a pass first counts
//      in the next one;
//   5. the picture: the GPU stage through its viewport, then the native stage above it,
//      unless nothing changed and skipping is on;
//   6. objects released during the pass are destroyed, outside every dispatch;
//   7. the work booked for the pass's end (atPassEnd) runs, in booking order.
class Runtime : public Singleton<Runtime> {
public:
    explicit Runtime(Token);
    ~Runtime();

    Clock& clock() { return *_clock; }
    Random& random() { return *_random; }
    Identity& identity() { return _identity; }
    TraceOutput& trace() { return _trace; }
    TaskQueue& tasks() { return _tasks; }
    // Threads for load-time work, started on first use.
    WorkerPool& workers();
    MillisecondTimers& timers() { return _timers; }
    native::NativeStage& nativeStage() { return *_nativeStage; }
    std::shared_ptr<native::NativeStage> nativeStageHandle() const { return _nativeStage; }

    FileSource& files() { return *_files; }
    HttpClient& http();
    UrlOpener& urlOpener();
    AnalyticsSink& analytics();

    void setFiles(std::unique_ptr<FileSource> files) { _files = std::move(files); }
    void setHttp(std::unique_ptr<HttpClient> http) { _http = std::move(http); }
    void setUrlOpener(std::unique_ptr<UrlOpener> opener) { _urlOpener = std::move(opener); }
    void setAnalytics(std::unique_ptr<AnalyticsSink> sink) { _analytics = std::move(sink); }

    void setClock(std::unique_ptr<Clock> clock) { _clock = std::move(clock); }
    void setRandom(std::unique_ptr<Random> random) { _random = std::move(random); }
    void setIdentity(Identity identity) { _identity = std::move(identity); }

    // The window or the emulated screen; none in tests that draw nothing.
    void setScreen(std::unique_ptr<Screen> screen);
    Screen* screen() const { return _screen.get(); }
    // The screen's size in pixels; without a screen, the identity's.
    int screenWidth() const;
    int screenHeight() const;
    // The window was closed (or the program asked to stop).
    bool quitRequested() const { return _quitRequested; }
    void requestQuit() { _quitRequested = true; }
    // How many pictures have been drawn.
    std::uint64_t framesDrawn() const { return _framesDrawn; }

    // Several touches at once on the GPU display list (without it only the first one
    // begins); a platform-wide setting, made before the renderer exists.
    bool multitouch() const { return _multitouch; }
    void setMultitouch(bool on) { _multitouch = on; }

    // Whether a GPU context can be had (headless builds draw in software: always).
    bool gpuAvailable() const { return _gpuAvailable; }
    void setGpuAvailable(bool available) { _gpuAvailable = available; }

    void attachRenderer(pyrel::Renderer* renderer) { _renderer = renderer; }
    void detachRenderer(pyrel::Renderer* renderer);
    pyrel::Renderer* renderer() const { return _renderer; }

    // Work polled at the start of every pass (the HTTP transfers, for example).
    void addPoller(std::function<void()> poller) { _pollers.push_back(std::move(poller)); }

    // Keeps an object alive until the current pass ends, so something that disposes
    // itself inside a dispatch is never freed under its own feet.
    void releaseLater(std::shared_ptr<void> object) { _releases.push_back(std::move(object)); }

    // Runs `work` once when the current pass ends, after everything else of it (between
    // passes: when the next one ends), so what a pass changed can be written in one go.
    // Work booked while that work runs waits for the end of the next pass. Callers that
    // may die first book work that checks a weak reference.
    void atPassEnd(std::function<void()> work) { _passEnd.push_back(std::move(work)); }

    // Makes the image's texture on the screen's canvas now (see Canvas::upload), so a
    // loaded page need not wait for its first draw; nothing without a screen.
    void upload(const GpuImage& image);

    void runPass();
    // Draws the picture now (the hub asks for one at once on activation).
    void drawFrame();
    std::uint64_t passes() const { return _passes; }
    // The number of the pass running now, or 0 between passes.
    std::uint64_t passInProgress() const { return _inPass ? _passes : 0; }

private:
    class ScreenEvents;
    // The enter-frame notice, the animations and the picture of one pass.
    void runFrame();
    void advanceAnimations(bool gpuFrame);

    std::unique_ptr<Clock> _clock;
    std::unique_ptr<Random> _random;
    Identity _identity;
    TraceOutput _trace;
    std::unique_ptr<FileSource> _files;
    std::unique_ptr<HttpClient> _http;
    std::unique_ptr<UrlOpener> _urlOpener;
    std::unique_ptr<AnalyticsSink> _analytics;
    TaskQueue _tasks;
    std::unique_ptr<WorkerPool> _workers;
    MillisecondTimers _timers;
    std::shared_ptr<native::NativeStage> _nativeStage;
    pyrel::Renderer* _renderer = nullptr;
    std::vector<std::function<void()>> _pollers;
    std::unique_ptr<Screen> _screen;
    std::unique_ptr<ScreenListener> _screenEvents;
    bool _quitRequested = false;
    bool _screenChanged = true;
    std::uint64_t _framesDrawn = 0;
    std::vector<std::shared_ptr<void>> _releases;
    std::vector<std::function<void()>> _passEnd;
    bool _gpuAvailable = true;
    std::uint64_t _passes = 0;
    bool _inPass = false;
    bool _multitouch = false;
};

}  // namespace platform

#include "platform/loop/Runtime.hpp"

#include "platform/render/OcclusionCulling.hpp"

#include "platform/store/LocalStore.hpp"
#include "platform/native/LifecycleNotices.hpp"

#include "platform/analytics/FileAnalyticsSink.hpp"
#include "platform/host/Host.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "platform/tween/Tweener.hpp"

namespace platform {

// Turns the screen's reports into the runtime's notices: touches go to the native stage
// first and to the GPU stage when no native object takes them; minimising is the
// application going to the background, restoring it coming back.
class Runtime::ScreenEvents final : public ScreenListener {
public:
    explicit ScreenEvents(Runtime& runtime) : _runtime(runtime) {}

    void screenTouch(int id, int phase, double x, double y) override {
        auto touchPhase = static_cast<pyrel::TouchPhase>(phase);
        if (_runtime._nativeStage->touch(id, touchPhase, x, y)) return;
        if (_runtime._renderer != nullptr) _runtime._renderer->screenTouch(id, touchPhase, x, y);
    }
    void screenResized() override {
        _runtime._screenChanged = true;
        _runtime._nativeStage->setSize(_runtime.screenWidth(), _runtime.screenHeight());
    }
    void screenMinimised() override { _runtime._nativeStage->dispatchEventWith(native::LifecycleNotices::DEACTIVATE); }
    void screenRestored() override { _runtime._nativeStage->dispatchEventWith(native::LifecycleNotices::ACTIVATE); }
    void screenClosed() override { _runtime._quitRequested = true; }

private:
    Runtime& _runtime;
};

Runtime::Runtime(Token)
    : _clock(std::make_unique<SystemClock>()),
      _random(std::make_unique<EngineRandom>()),
      _identity(hostIdentity()),
      _files(std::make_unique<DiskFileSource>(DiskFileSource::defaultRoot())),
      _nativeStage(std::make_shared<native::NativeStage>()),
      _screenEvents(std::make_unique<ScreenEvents>(*this)) {
    _nativeStage->setSize(screenWidth(), screenHeight());
}

Runtime::~Runtime() = default;

// The outside-facing services are made on first use, so tests that inject their own
// never start a real transfer engine or browser.
HttpClient& Runtime::http() {
    if (!_http) _http = makeHostHttpClient(*this);
    return *_http;
}

WorkerPool& Runtime::workers() {
    if (!_workers) _workers = std::make_unique<WorkerPool>();
    return *_workers;
}

UrlOpener& Runtime::urlOpener() {
    if (!_urlOpener) _urlOpener = makeHostUrlOpener();
    return *_urlOpener;
}

AnalyticsSink& Runtime::analytics() {
    if (!_analytics) _analytics = std::make_unique<FileAnalyticsSink>(LocalStore::dataFolder() / "analytics.log");
    return *_analytics;
}

void Runtime::setScreen(std::unique_ptr<Screen> screen) {
    _screen = std::move(screen);
    _screenChanged = true;
    _nativeStage->setSize(screenWidth(), screenHeight());
}

int Runtime::screenWidth() const { return _screen ? _screen->width() : _identity.screenWidth; }
int Runtime::screenHeight() const { return _screen ? _screen->height() : _identity.screenHeight; }

void Runtime::detachRenderer(pyrel::Renderer* renderer) {
    if (_renderer == renderer) _renderer = nullptr;
}

void Runtime::advanceAnimations(bool gpuFrame) {
    double rate = _nativeStage->frameRate();
    if (rate <= 0) return;
    if (gpuFrame) _renderer->advanceFrame();
    tween::Tweener::instance().advanceFrame();
    if (gpuFrame && _renderer != nullptr) _renderer->animationClock().advanceTime(1.0 / rate);
}

void Runtime::drawFrame() {
    if (!_screen) return;
    // Draws hidden under opaque ones above them are left out before they reach the screen.
    OcclusionCulling canvas(_screen->canvas());
    canvas.begin(0x000000);
    if (_renderer != nullptr) _renderer->render(canvas);
    _nativeStage->render(canvas);
    canvas.finish();
    _nativeStage->clearRedraw();
    _screenChanged = false;
    ++_framesDrawn;
}

void Runtime::upload(const GpuImage& image) {
    if (_screen) _screen->canvas().upload(image);
}

void Runtime::runFrame() {
    _nativeStage->broadcastEnterFrame();
    advanceAnimations(_renderer != nullptr && _renderer->running());
    if (!_screen) return;
    bool gpuWantsIt = _renderer != nullptr && _renderer->needsDrawing();
    bool nativeWantsIt = _nativeStage->requiresRedraw();
    bool skipping = _renderer != nullptr && _renderer->skipUnchangedFrames;
    if (_screenChanged || nativeWantsIt || gpuWantsIt || (!skipping && _renderer == nullptr)) drawFrame();
}

void Runtime::runPass() {
    ++_passes;
    _inPass = true;
    for (auto& poll : _pollers) poll();
    if (_screen) _screen->poll(*_screenEvents);
    _tasks.drain();
    _timers.runDue(_clock->steadyMs());
    // At frame rate 0 (the game in the background) window events, answers and timers are
    // still served; only the frames stop.
    if (_nativeStage->frameRate() > 0) runFrame();
    _inPass = false;
    while (!_releases.empty()) {
        auto doomed = std::move(_releases);
        _releases.clear();
    }
    auto endWork = std::move(_passEnd);
    _passEnd.clear();
    for (auto& work : endWork) work();
}

}  // namespace platform

#include "platform/loop/Runtime.hpp"

#include "platform/store/LocalStore.hpp"

#include "platform/analytics/FileAnalyticsSink.hpp"
#include "platform/net/CurlHttpClient.hpp"
#include "platform/net/SpawnUrlOpener.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace platform {

Runtime::Runtime(Token)
    : _clock(std::make_unique<SystemClock>()),
      _random(std::make_unique<EngineRandom>()),
      _identity(Identity::desktop()),
      _files(std::make_unique<DiskFileSource>(DiskFileSource::defaultRoot())),
      _nativeStage(std::make_shared<native::NativeStage>()) {}

Runtime::~Runtime() = default;

// The outside-facing services are made on first use, so tests that inject their own
// never start a real transfer engine or browser.
HttpClient& Runtime::http() {
    if (!_http) _http = std::make_unique<CurlHttpClient>(*this);
    return *_http;
}

UrlOpener& Runtime::urlOpener() {
    if (!_urlOpener) _urlOpener = std::make_unique<SpawnUrlOpener>();
    return *_urlOpener;
}

AnalyticsSink& Runtime::analytics() {
    if (!_analytics) _analytics = std::make_unique<FileAnalyticsSink>(LocalStore::dataFolder() / "analytics.log");
    return *_analytics;
}

void Runtime::detachRenderer(pyrel::Renderer* renderer) {
    if (_renderer == renderer) _renderer = nullptr;
}

void Runtime::runPass() {
    ++_passes;
    for (auto& poll : _pollers) poll();
    _tasks.drain();
    _timers.runDue(_clock->steadyMs());
    _nativeStage->broadcastEnterFrame();
    if (_renderer != nullptr && _renderer->running() && _nativeStage->frameRate() > 0) {
        _renderer->advanceFrame();
    }
    while (!_releases.empty()) {
        auto doomed = std::move(_releases);
        _releases.clear();
    }
}

}  // namespace platform

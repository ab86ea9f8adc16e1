#include "platform/pyrel/Renderer.hpp"

#include "platform/loop/Runtime.hpp"

namespace pyrel {

bool Renderer::multitouchEnabled = false;

Renderer::Renderer(RootFactory rootFactory, std::string renderMode, std::string profile)
    : _rootFactory(std::move(rootFactory)),
      _renderMode(std::move(renderMode)),
      _profile(std::move(profile)),
      _stage(std::make_shared<Stage>()) {
    platform::Runtime::instance().attachRenderer(this);
}

Renderer::~Renderer() {
    *_alive = false;
    if (platform::Runtime::exists()) platform::Runtime::instance().detachRenderer(this);
}

void Renderer::requestContext() {
    std::weak_ptr<bool> alive = _alive;
    platform::Runtime::instance().tasks().post([this, alive] {
        if (alive.expired()) return;
        if (platform::Runtime::instance().gpuAvailable()) {
            createContext();
        } else {
            failContext();
        }
    });
}

void Renderer::createContext() {
    bool first = !_hasContext;
    _hasContext = true;
    if (first && _rootFactory) {
        _root = _rootFactory();
        if (_root) _stage->addChild(_root);
        dispatchEventWith(ROOT_CREATED);
    }
    dispatchEventWith(CONTEXT3D_CREATE);
}

void Renderer::failContext() { dispatchEventWith(CONTEXT3D_ERROR); }

void Renderer::advanceFrame() {
    if (!running()) return;
    _stage->broadcastEnterFrame();
}

}  // namespace pyrel

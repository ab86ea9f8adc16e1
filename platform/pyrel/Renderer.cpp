/*
 * Carries a GPU context, a viewport and raw touches through to drawn frames of one stage. A
 * context request is answered on a later task, and the first context also builds the root object
 * and puts it on the stage. While started, the renderer queues touches in stage units, and each
 * frame hands them to the stage before the enter-frame broadcast. Drawing does not depend on
 * running: it needs a context, a viewport with an area and no suspension, so a plainly stopped
 * renderer can still repaint its stage.
 */
#include "platform/pyrel/Renderer.hpp"

#include "platform/loop/Runtime.hpp"

namespace pyrel {

Renderer::Renderer(RootFactory rootFactory, std::string renderMode, std::string profile)
    : _rootFactory(std::move(rootFactory)),
      _renderMode(std::move(renderMode)),
      _profile(std::move(profile)),
      _stage(std::make_shared<Stage>()) {
    platform::Runtime::instance().attachRenderer(this);
}

Renderer::~Renderer() {
    *_alive = false;
    // The runtime may already be gone at program exit; asking for its instance is skipped then.
    if (platform::Runtime::exists()) platform::Runtime::instance().detachRenderer(this);
}

// The task holds `_alive` weakly. The renderer is its only strong owner, so the pointer expires
// with the renderer and a task that runs later returns before it touches `this`.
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

// Set before the factory and the events run, so both already see hasContext() as true. A repeated
// call keeps the existing root and sends only CONTEXT3D_CREATE.
void Renderer::createContext() {
    bool first = !_hasContext;
    _hasContext = true;
    if (first && _rootFactory) {
        _root = _rootFactory();
        if (_root) _stage->addChild(_root);
        dispatchEventWith(ROOT_CREATED);
    }
    _stage->markRedraw();
    dispatchEventWith(CONTEXT3D_CREATE);
}

void Renderer::failContext() { dispatchEventWith(CONTEXT3D_ERROR); }

void Renderer::start() {
    _running = true;
    _renderingSuspended = false;
    _stage->markRedraw();
}

void Renderer::stop(bool suspendRendering) {
    _running = false;
    // A suspension sticks: stop(true) followed by stop() stays suspended, and only start() lifts
    // it.
    _renderingSuspended = _renderingSuspended || suspendRendering;
    _touches.cancel(*_stage);
}

void Renderer::setViewPort(const platform::Rect& viewPort) {
    if (viewPort.x == _viewPort.x && viewPort.y == _viewPort.y && viewPort.width == _viewPort.width &&
        viewPort.height == _viewPort.height) {
        return;
    }
    _viewPort = viewPort;
    _stage->markRedraw();
}

double Renderer::contentScaleFactor() const {
    if (_viewPort.width <= 0 || _stage->stageWidth() <= 0) return 1;
    return _viewPort.width / _stage->stageWidth();
}

void Renderer::screenTouch(int id, TouchPhase phase, double screenX, double screenY) {
    if (_viewPort.width <= 0 || _viewPort.height <= 0) return;
    // With a viewport at x 100, 1600 wide, over a stage 800 wide, screen x 500 becomes (500 - 100)
    // * 800 / 1600 = 200.
    double x = (screenX - _viewPort.x) * _stage->stageWidth() / _viewPort.width;
    double y = (screenY - _viewPort.y) * _stage->stageHeight() / _viewPort.height;
    stageTouch(id, phase, x, y);
}

void Renderer::stageTouch(int id, TouchPhase phase, double stageX, double stageY) {
    if (!running()) return;
    // Without multitouch only the mouse (touch 0) and the first finger count.
    if (!platform::Runtime::instance().multitouch() && id != 0 && _touches.touchesDown() > 0 && phase == TouchPhase::BEGAN) return;
    _touches.enqueue(id, phase, stageX, stageY);
}

void Renderer::advanceFrame() {
    if (!running()) return;
    _touches.process(*_stage);
    _stage->broadcastEnterFrame();
}

bool Renderer::needsDrawing() const {
    if (!_hasContext || _renderingSuspended) return false;
    return !skipUnchangedFrames || _stage->requiresRedraw();
}

bool Renderer::drawsStage() const {
    return _hasContext && !_renderingSuspended && _viewPort.width > 0 && _viewPort.height > 0;
}

void Renderer::render(platform::Canvas& canvas) {
    if (!drawsStage()) return;
    double sx = _viewPort.width / _stage->stageWidth();
    double sy = _viewPort.height / _stage->stageHeight();
    RenderState state{canvas, Matrix{sx, 0, 0, sy, _viewPort.x, _viewPort.y}, 1};
    // The stage's own colour fills the design area; the bars outside stay the canvas's.
    // An opaque fill: where it covers the whole canvas, the frame's opening clear is left out.
    state.canvas.fillRect(_stage->stageWidth(), _stage->stageHeight(), state.toCanvas, _stage->color(), 1);
    _stage->render(state);
    // Cleared after drawing, so with skipUnchangedFrames on, needsDrawing() stays false until
    // something marks the stage again.
    _stage->clearRedraw();
}

}  // namespace pyrel

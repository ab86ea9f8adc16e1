#include "platform/display/WindowScreen.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/display/InvisibleVideoDriver.hpp"

namespace platform {

namespace {

// Share of the usable display area the fitted window may take: room for the title bar
// and borders, which the usable bounds do not count.
constexpr double kDisplayShare = 0.92;

std::string withSdlError(const std::string& what) { return what + " (" + SDL_GetError() + ")"; }

// Sizes the player does not choose: the window manager's for a maximised or full-screen
// window.
bool sizeImposed(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0;
}

}  // namespace

std::unique_ptr<WindowScreen> WindowScreen::open(const std::string& title, int width, int height, std::string& failure) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        failure = withSdlError("no video");
        return nullptr;
    }
    if (auto invisible = InvisibleVideoDriver::fallenBackTo()) {
        failure = invisible->describe();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(width, 1), std::max(height, 1),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        failure = withSdlError("cannot open a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlCanvas> canvas = SdlCanvas::forWindow(window);
    if (!canvas) {
        failure = withSdlError("no renderer for the window");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<WindowScreen>(new WindowScreen(window, std::move(canvas)));
}

WindowScreen::Size WindowScreen::fitPortrait(int designWidth, int designHeight) {
    const Size halved{std::max(designWidth / 2, 1), std::max(designHeight / 2, 1)};
    if (designWidth <= 0 || designHeight <= 0 || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return halved;
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) return halved;
    const double scale = std::min(usable.w * kDisplayShare / designWidth, usable.h * kDisplayShare / designHeight);
    return {std::max(static_cast<int>(std::floor(designWidth * scale)), 1),
            std::max(static_cast<int>(std::floor(designHeight * scale)), 1)};
}

WindowScreen::WindowScreen(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas)
    : _window(window), _canvas(std::move(canvas)) {
    SDL_GetWindowSize(_window, &_settled.width, &_settled.height);
}

WindowScreen::~WindowScreen() {
    _canvas.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowScreen::poll(ScreenListener& listener) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event, listener);
    // Settled once the pending events are handled: a burst of resizes while the player
    // drags is corrected once, and a maximise reported beside its resize is already known.
    if (_resizedTo) settleResize();
}

void WindowScreen::settleResize() {
    const Size before = _settled;
    _settled = *_resizedTo;
    _resizedTo.reset();
    // Handed straight back after a correction: a manager that insists (tiling) is not
    // argued with, so the two never resize each other back and forth.
    const bool insisted = _correctedFrom == _settled;
    _correctedFrom.reset();
    if (insisted || sizeImposed(_window)) return;
    const Size kept = resizedKeepingShape(before, _settled, _shape);
    if (kept == _settled) return;
    _correctedFrom = _settled;
    _settled = kept;
    SDL_SetWindowSize(_window, kept.width, kept.height);
}

void WindowScreen::handle(const SDL_Event& event, ScreenListener& listener) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Touches also arrive as mouse events; those are taken from the finger events.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
        _mouseDown = true;
        mouseTouch(0, event.button.x, event.button.y, listener);
        return;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
        mouseTouch(1, event.motion.x, event.motion.y, listener);
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !_mouseDown) return;
        _mouseDown = false;
        mouseTouch(2, event.button.x, event.button.y, listener);
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const int phase = event.type == SDL_FINGERDOWN ? 0 : event.type == SDL_FINGERMOTION ? 1 : 2;
        listener.screenTouch(static_cast<int>(event.tfinger.fingerId) + 1, phase, event.tfinger.x * width(),
                             event.tfinger.y * height());
        return;
    }
    case SDL_WINDOWEVENT:
        if (event.window.windowID == SDL_GetWindowID(_window)) handleWindowEvent(event, listener);
        return;
    case SDL_QUIT:
        closed(listener);
        return;
    default:
        return;
    }
}

void WindowScreen::handleWindowEvent(const SDL_Event& event, ScreenListener& listener) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_RESIZED:
        // Only a change from outside (the player, the window manager) comes as this event.
        _resizedTo = Size{event.window.data1, event.window.data2};
        return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        listener.screenResized();
        return;
    case SDL_WINDOWEVENT_MINIMIZED:
        if (_minimised) return;
        _minimised = true;
        listener.screenMinimised();
        return;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // A window maximised before it was minimised comes back maximised, not restored.
        if (!_minimised) return;
        _minimised = false;
        listener.screenRestored();
        return;
    case SDL_WINDOWEVENT_CLOSE:
        closed(listener);
        return;
    default:
        return;
    }
}

void WindowScreen::mouseTouch(int phase, int x, int y, ScreenListener& listener) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const double scaleX = windowWidth > 0 ? static_cast<double>(width()) / windowWidth : 1;
    const double scaleY = windowHeight > 0 ? static_cast<double>(height()) / windowHeight : 1;
    listener.screenTouch(0, phase, x * scaleX, y * scaleY);
}

void WindowScreen::closed(ScreenListener& listener) {
    // Closing the last window also posts SDL_QUIT: the listener hears it once.
    if (_closed) return;
    _closed = true;
    listener.screenClosed();
}

void WindowScreen::keepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace platform

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Screen.hpp"
#include "platform/display/WindowShape.hpp"
#include "platform/render/SdlCanvas.hpp"

struct SDL_Window;
union SDL_Event;

namespace platform {

// The desktop window the game is shown in, resizable and high-DPI aware. Mouse and
// finger input, size changes, minimising and closing are reported in drawable pixels,
// the canvas's own, whatever the window's size in screen points. Given a shape, the
// window keeps it when the player resizes it; a size the window manager imposes stands.
// Invariant: the canvas is freed before the window it draws into, and the window before
// the video subsystem it holds.
class WindowScreen : public Screen {
public:
    using Size = WindowSize;

    // Nothing, and `failure` says why, when there is no display to show a window on (SDL's
    // drivers that show nothing count only when SDL_VIDEODRIVER asks for them) or no
    // renderer.
    static std::unique_ptr<WindowScreen> open(const std::string& title, int width, int height, std::string& failure);
    // The largest window at the design's proportion that fits the display's usable area
    // with a margin; half the design size when the display cannot be asked.
    static Size fitPortrait(int designWidth, int designHeight);

    ~WindowScreen() override;
    WindowScreen(const WindowScreen&) = delete;
    WindowScreen& operator=(const WindowScreen&) = delete;

    int width() const override { return _canvas->pixelWidth(); }
    int height() const override { return _canvas->pixelHeight(); }
    Canvas& canvas() override { return *_canvas; }
    void poll(ScreenListener& listener) override;
    void keepAwake(bool awake) override;
    // The proportion the window keeps from now on when the player resizes it.
    void keepShape(Size shape) { _shape = shape; }

private:
    WindowScreen(SDL_Window* window, std::unique_ptr<SdlCanvas> canvas);
    void handle(const SDL_Event& event, ScreenListener& listener);
    void handleWindowEvent(const SDL_Event& event, ScreenListener& listener);
    void mouseTouch(int phase, int x, int y, ScreenListener& listener) const;
    void closed(ScreenListener& listener);
    void settleResize();

    SDL_Window* _window;
    std::unique_ptr<SdlCanvas> _canvas;
    Size _shape;
    // The window's size in points once its last resize was settled.
    Size _settled;
    // The latest size the window was resized to since then.
    std::optional<Size> _resizedTo;
    // The size last corrected away from; handed straight back, it is the manager's choice.
    std::optional<Size> _correctedFrom;
    bool _mouseDown = false;
    bool _minimised = false;
    bool _closed = false;
};

}  // namespace platform

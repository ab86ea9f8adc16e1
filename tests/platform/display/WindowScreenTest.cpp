#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/display/WindowScreen.hpp"
#include "tests/platform/display/RecordingScreenListener.hpp"
#include "tests/support/ScopedEnvironment.hpp"
#include "tests/support/XvfbDisplay.hpp"

using platform::WindowScreen;

namespace {

using Heard = std::vector<std::string>;

// SDL's display-less video driver: a real window object and a software renderer, no
// display. Forced over the environment so the tests never open a window on a desktop.
class WindowScreenTest : public testing::Test {
protected:
    void SetUp() override { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    std::string failure;
};

// The screen's window: the only one the test process has open.
SDL_Window* onlyWindow() {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 256 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    return window;
}

SDL_Event windowEvent(SDL_Window* window, Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = SDL_GetWindowID(window);
    event.window.event = what;
    return event;
}

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

void push(std::vector<SDL_Event> events) {
    for (SDL_Event& event : events) SDL_PushEvent(&event);
}

}  // namespace

TEST_F(WindowScreenTest, WindowDrawsThroughItsCanvas) {
    auto screen = WindowScreen::open("test", 120, 200, failure);
    if (!screen) GTEST_SKIP() << "no dummy video driver";
    EXPECT_EQ(screen->width(), 120);
    EXPECT_EQ(screen->height(), 200);
    screen->canvas().begin(0x000080);
    screen->canvas().fillRect(10, 10, platform::Matrix::translation(5, 5), 0xFF0000, 1);
    std::optional<platform::Bitmap> pixels = screen->canvas().readPixels();
    screen->canvas().finish();
    ASSERT_TRUE(pixels);
    const std::size_t inside = (8u * 120u + 8u) * 4u;
    EXPECT_EQ(std::vector<int>(pixels->rgba.begin() + inside, pixels->rgba.begin() + inside + 4),
              (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixels->rgba[2], 128);
}

TEST_F(WindowScreenTest, InputIsReportedAsTouchesInDrawablePixels) {
    auto screen = WindowScreen::open("test", 120, 200, failure);
    if (!screen) GTEST_SKIP() << "no dummy video driver";
    test::RecordingScreenListener listener;
    screen->poll(listener);  // whatever opening the window queued
    listener.heard.clear();
    SDL_Event fromTouch = mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    push({mouseMotion(5, 5),  // no button held: a hover, not a touch
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 7, 7), fromTouch,
          mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), mouseMotion(11, 22),
          mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 12, 24), mouseMotion(13, 26),
          finger(SDL_FINGERDOWN, 0, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 0, 0.5f, 0.5f),
          finger(SDL_FINGERUP, 0, 0.25f, 0.5f)});
    screen->poll(listener);
    EXPECT_EQ(listener.heard, (Heard{"touch 0 0 10 20", "touch 0 1 11 22", "touch 0 2 12 24", "touch 1 0 60 50",
                                     "touch 1 1 60 100", "touch 1 2 30 100"}));
}

TEST_F(WindowScreenTest, WindowLifecycleIsReported) {
    auto screen = WindowScreen::open("test", 120, 200, failure);
    if (!screen) GTEST_SKIP() << "no dummy video driver";
    test::RecordingScreenListener listener;
    screen->poll(listener);
    listener.heard.clear();
    SDL_Window* window = onlyWindow();
    ASSERT_NE(window, nullptr);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push({windowEvent(window, SDL_WINDOWEVENT_RESTORED),  // never minimised: nothing to restore
          windowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(window, SDL_WINDOWEVENT_MINIMIZED),
          windowEvent(window, SDL_WINDOWEVENT_RESTORED), windowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED),
          windowEvent(window, SDL_WINDOWEVENT_CLOSE), quit});
    screen->poll(listener);
    EXPECT_EQ(listener.heard, (Heard{"minimised", "restored", "resized", "closed"}));
}

TEST_F(WindowScreenTest, PortraitFitsTheDisplayAtTheDesignProportion) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no dummy video driver";
    SDL_Rect usable{};
    const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (!known) GTEST_SKIP() << "the dummy display has no bounds";

    const WindowScreen::Size size = WindowScreen::fitPortrait(768, 1364);
    EXPECT_LE(size.width, usable.w);
    EXPECT_LE(size.height, usable.h);
    EXPECT_GE(size.height, usable.h * 8 / 10) << "the display's height limits a portrait window";
    EXPECT_NEAR(static_cast<double>(size.width) / size.height, 768.0 / 1364.0, 0.005);
}

TEST_F(WindowScreenTest, NoDisplayGivesNoWindowAndHalfTheDesign) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    const WindowScreen::Size size = WindowScreen::fitPortrait(768, 1364);
    std::unique_ptr<WindowScreen> screen = WindowScreen::open("test", 120, 200, failure);
    EXPECT_EQ(size.width, 384);
    EXPECT_EQ(size.height, 682);
    EXPECT_FALSE(screen);
    EXPECT_NE(failure.find("no video"), std::string::npos) << failure;
}

namespace {

// The display's own libraries (D-Bus, which SDL's X11 driver starts) keep allocations to
// the end of the process, which a sanitized build would report as leaks: while a real
// window is tested, only memory errors are checked. The dummy driver's tests above check
// the same screen for leaks.
class DisplayLibraryAllocations {
public:
#if defined(__SANITIZE_ADDRESS__)
    DisplayLibraryAllocations() { __lsan_disable(); }
    ~DisplayLibraryAllocations() { __lsan_enable(); }
#endif
};

// A real window on a display of the test's own, which has no window manager: the test
// resizes the window from outside, as a manager does while the player drags its border,
// and reads the size back from the display server. Drawn in software, so no GPU driver
// is loaded into the test process.
class WindowOnDisplayTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(_xvfb.running()) << _xvfb.error();
        _display.emplace("DISPLAY", _xvfb.display());
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        _outside = XOpenDisplay(_xvfb.display().c_str());
        ASSERT_NE(_outside, nullptr);
    }
    void TearDown() override {
        if (_outside != nullptr) XCloseDisplay(_outside);
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    // The X window behind the screen's window.
    static Window xWindow() {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(onlyWindow(), &info) == SDL_TRUE ? info.info.x11.window : 0;
    }

    void resizeFromOutside(Window window, int width, int height) {
        XResizeWindow(_outside, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XSync(_outside, False);
    }

    WindowScreen::Size shownSize(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(_outside, window, &attributes);
        return {attributes.width, attributes.height};
    }

    // Lets the screen handle its events until the display shows `wanted`, for `span` at
    // most; hands back the size shown last.
    WindowScreen::Size pollUntilShown(WindowScreen& screen, Window window, WindowScreen::Size wanted,
                                      std::chrono::milliseconds span) {
        const auto deadline = std::chrono::steady_clock::now() + span;
        WindowScreen::Size shown = shownSize(window);
        while (!(shown == wanted) && std::chrono::steady_clock::now() < deadline) {
            screen.poll(_listener);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            shown = shownSize(window);
        }
        return shown;
    }

    std::string failure;

private:
    DisplayLibraryAllocations _notLeaks;
    test::XvfbDisplay _xvfb;
    std::optional<test::ScopedEnvironment> _display;
    Display* _outside = nullptr;
    test::RecordingScreenListener _listener;
};

::testing::AssertionResult sized(WindowScreen::Size shown, int width, int height) {
    if (shown.width == width && shown.height == height) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown " << shown.width << "x" << shown.height << ", wanted " << width << "x"
                                         << height;
}

}  // namespace

// The player's resize keeps the design's shape: the dragged side stays, the other
// follows. A manager that hands its own size straight back keeps it (no resizing back and
// forth), and the next resize is corrected again.
TEST_F(WindowOnDisplayTest, AResizedWindowKeepsTheDesignShape) {
    auto screen = WindowScreen::open("test", 384, 682, failure);
    ASSERT_TRUE(screen) << failure;
    screen->keepShape({768, 1364});
    const Window window = xWindow();
    ASSERT_NE(window, 0u);
    using std::chrono::milliseconds;
    ASSERT_TRUE(sized(pollUntilShown(*screen, window, {384, 682}, milliseconds(3000)), 384, 682));

    resizeFromOutside(window, 700, 700);
    EXPECT_TRUE(sized(pollUntilShown(*screen, window, {700, 1243}, milliseconds(3000)), 700, 1243));
    EXPECT_EQ(screen->width(), 700);
    EXPECT_EQ(screen->height(), 1243);

    resizeFromOutside(window, 700, 700);
    EXPECT_TRUE(sized(pollUntilShown(*screen, window, {700, 1243}, milliseconds(300)), 700, 700));

    resizeFromOutside(window, 600, 700);
    EXPECT_TRUE(sized(pollUntilShown(*screen, window, {600, 1066}, milliseconds(3000)), 600, 1066));
}

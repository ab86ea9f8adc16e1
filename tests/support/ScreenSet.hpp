#pragma once
#include <cstdint>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

// A small screen set of the tests' own, run through the framework's real start-up: a
// title screen behind the curtain gate, a prize popup over it whose answer sends the
// title on to the play screen, and two screens behind the instant gate for benchmarks. Until the forms' elements are built from their layouts,
// each screen paints its layout record's area in its own colour from its game container.
namespace test::screenset {

inline constexpr const char* TITLE = "title";
inline constexpr const char* PRIZE = "prize";
inline constexpr const char* PLAY = "play";
// Full screens behind the instant default gate: an empty one, and one of GALLERY_ELEMENTS
// images (built once the forms' elements are built from their layouts).
inline constexpr const char* BLANK = "blank";
inline constexpr const char* GALLERY = "gallery";
inline constexpr int GALLERY_ELEMENTS = 40;
// The prize popup's answer that starts a round.
inline constexpr const char* PLAY_ANSWER = "play";

inline constexpr std::uint32_t TITLE_COLOR = 0x3060C0;
inline constexpr std::uint32_t PANEL_COLOR = 0xE0C040;
inline constexpr std::uint32_t PLAY_COLOR = 0x40A050;

// A screen that paints the area of its layout record ("form" child's x, y, w, h).
class PaintedForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    explicit PaintedForm(std::uint32_t color) : _color(color) {}

protected:
    void formOpened() override;

private:
    std::uint32_t _color;
};

// Goes to the play screen when a popup over it closes with PLAY_ANSWER.
class TitleForm : public PaintedForm {
public:
    static constexpr const char* CLASS_PATH = "screenset.TitleForm";
    TitleForm() : PaintedForm(TITLE_COLOR) {}

protected:
    void formOpened() override;
    void formClosed() override { _answers = {}; }

private:
    platform::Subscription _answers;
};

class PrizePopup : public PaintedForm {
public:
    static constexpr const char* CLASS_PATH = "screenset.PrizePopup";
    PrizePopup() : PaintedForm(PANEL_COLOR) {}
    // What its buttons do once elements are built: answer and close.
    void answer(const std::string& value) { close(value); }
};

class PlayForm : public PaintedForm {
public:
    static constexpr const char* CLASS_PATH = "screenset.PlayForm";
    PlayForm() : PaintedForm(PLAY_COLOR) {}
};

// Starts the framework as a game does (the core's ini with this set's forms document,
// its layout store, the curtain gate and the screen classes) on a headless screen of
// `width` x `height`, with a manual clock and a fixed seed, and runs the loop until the
// start screen is built. False when it never is.
bool start(int width, int height);

}  // namespace test::screenset

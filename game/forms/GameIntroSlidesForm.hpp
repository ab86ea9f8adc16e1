#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/tween/Tweener.hpp"

namespace pyrel {
class Image;
}

namespace game {

// An animated lead-in: groups of pictures slide in from either side one after another,
// stay `delay_show` frames, fade out, and the next group follows; after the last group,
// and on "next_btn", it asks for the screen after the intro, on "back_btn" for the main
// menu. Both are the main menu in this game. It never closes itself: the next full
// screen replaces it. The game does not open it yet.
// Invariant: every slide and wait belongs to the screen; once it is closing nothing of
// it runs any more, and `clear` leaves no animation of its pictures.
class GameIntroSlidesForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameIntroSlidesForm";
    static constexpr const char* NEXT_FORM = "main_menu";
    static constexpr const char* BACK_FORM = "main_menu";
    // Frames authored for 60 per second, rescaled by the game singleton.
    static constexpr double START_DELAY = 30;
    static constexpr double SLIDE_FRAMES = 60;
    static constexpr double IMAGE_STAGGER = 30;
    // How far off its place a picture starts.
    static constexpr double SLIDE_DISTANCE = 500;
    static constexpr const char* SLIDE_EASE = "easeOutCubic";

    using Group = std::vector<std::shared_ptr<pyrel::Image>>;

    // Frames a group stays fully shown; may be changed before the slides start.
    double delay_show = 120;
    std::vector<Group> steps;

    void start(std::size_t group = 0);
    void stop(std::size_t group = 0);
    // Ends every slide and wait of the screen's pictures.
    void clear();

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    std::weak_ptr<GameIntroSlidesForm> weakSelf();
    bool running() const { return !closing() && !released(); }
    // Calls `then` on this screen after `frames`, unless it has stopped running.
    void wait(double frames, void (GameIntroSlidesForm::*then)(std::size_t), std::size_t group);
    // Animates picture `j` of `group` after the ones before it; the group's last one
    // calls `afterLast` when it lands.
    void slide(std::size_t group, std::size_t j, std::vector<tween::Track> tracks,
               void (*afterLast)(GameIntroSlidesForm&, std::size_t));
    void next();
};

}  // namespace game

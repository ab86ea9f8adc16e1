/*
 * Plays a slide show as a chain of tween callbacks. Opening gathers the pictures, hides them and
 * books the first start; start slides a group in, and its last picture books stop after the
 * showing time; stop fades the group out, and its last picture starts the next group. The group
 * index is passed along this chain, and running past the last group asks for the next screen.
 * Callbacks check that the screen is still running, and clear cancels what is booked.
 */
#include "game/forms/GameIntroSlidesForm.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/GameEngine.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

constexpr const char* NEXT_BTN = "next_btn";
constexpr const char* BACK_BTN = "back_btn";
const std::vector<std::string> FIRST_GROUP = {"i1", "i2", "i3"};

std::uint32_t frames(double authored) { return GameEngine::instance().getNewFrames(authored); }

}  // namespace

std::weak_ptr<GameIntroSlidesForm> GameIntroSlidesForm::weakSelf() {
    return std::static_pointer_cast<GameIntroSlidesForm>(shared_from_this());
}

void GameIntroSlidesForm::formOpened() {
    Group group;
    for (const auto& name : FIRST_GROUP) {
        // Names the layout lacks are skipped, so the group can be shorter than the list or empty.
        if (auto image = getFormImageByName(name)) group.push_back(std::move(image));
    }
    steps = {std::move(group)};
    for (const auto& each : steps) {
        // The slide fades pictures in to 1, so they must start hidden or they would show during
        // the opening delay.
        for (const auto& image : each) image->setAlpha(0);
    }
    wait(START_DELAY, &GameIntroSlidesForm::start, 0);
}

void GameIntroSlidesForm::formClosed() { clear(); }

void GameIntroSlidesForm::clear() {
    auto& tweens = tween::Tweener::instance();
    // The waits are booked on the screen as a display object.
    tweens.killTweensOf(static_cast<pyrel::DisplayObject*>(this));
    // The slides are booked on the pictures themselves, so they are ended before steps, the list
    // that finds them, is emptied.
    for (const auto& group : steps) {
        for (const auto& image : group) tweens.killTweensOf(image.get());
    }
    steps.clear();
}

void GameIntroSlidesForm::wait(double authored, void (GameIntroSlidesForm::*then)(std::size_t), std::size_t group) {
    auto weak = weakSelf();
    tween::Tweener::instance().delayedCall(shared_from_this(), frames(authored), [weak, then, group] {
        auto self = weak.lock();
        if (self && self->running()) ((*self).*then)(group);
    });
}

void GameIntroSlidesForm::start(std::size_t group) {
    if (!running()) return;
    // An empty group also ends the show: it has no last picture whose landing could carry the
    // chain on.
    if (group >= steps.size() || steps[group].empty()) {
        next();
        return;
    }
    auto& random = platform::Runtime::instance().random();
    const auto& images = steps[group];
    for (std::size_t j = 0; j < images.size(); ++j) {
        auto& image = *images[j];
        // The layout position is read before the picture is moved, as it is the slide's target.
        // With x at 200, a draw of 0.7 puts the picture at 700 and a draw of 0.3 at -300; both
        // slide to 200.
        const double home = platform::roundHalfUp(image.x());
        image.setX(home + (random.next() > 0.5 ? SLIDE_DISTANCE : -SLIDE_DISTANCE));
        slide(group, j, {pyrel::tracks::x(image, home), pyrel::tracks::alpha(image, 1)}, [](GameIntroSlidesForm& self, std::size_t g) {
            self.wait(self.delay_show, &GameIntroSlidesForm::stop, g);
        });
    }
}

void GameIntroSlidesForm::stop(std::size_t group) {
    if (!running() || group >= steps.size()) return;
    const auto& images = steps[group];
    for (std::size_t j = 0; j < images.size(); ++j) {
        slide(group, j, {pyrel::tracks::alpha(*images[j], 0)},
              [](GameIntroSlidesForm& self, std::size_t g) { self.start(g + 1); });
    }
}

void GameIntroSlidesForm::slide(std::size_t group, std::size_t j, std::vector<tween::Track> tracks,
                                void (*afterLast)(GameIntroSlidesForm&, std::size_t)) {
    const auto& image = steps[group][j];
    auto options = tween::Options::frames(frames(SLIDE_FRAMES))
                       .ease(SLIDE_EASE)
                       .delay(frames(static_cast<double>(j) * IMAGE_STAGGER));
    // Delays grow with the index, 0, 30 and 60 authored frames for three pictures, and all slides
    // last equally long. The last picture therefore lands last, and it alone carries the callback,
    // so the chain moves on once per group.
    if (j + 1 == steps[group].size()) {
        auto weak = weakSelf();
        options.onComplete([weak, afterLast, group] {
            auto self = weak.lock();
            if (self && self->running()) afterLast(*self, group);
        });
    }
    tween::Tweener::instance().to(image, std::move(tracks), std::move(options));
}

void GameIntroSlidesForm::next() { ambrix::AmbrixGameFramework::instance().goToForm(NEXT_FORM); }

void GameIntroSlidesForm::formAction(const std::string& value) {
    if (value == NEXT_BTN) {
        next();
    } else if (value == BACK_BTN) {
        ambrix::AmbrixGameFramework::instance().goToForm(BACK_FORM);
    }
}

}  // namespace game

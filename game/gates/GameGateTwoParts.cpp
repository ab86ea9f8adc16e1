/*
 * Plays a two-half gate as a chain of steps, each begun by the end of the one before. engine()
 * builds the halves, starts the opening sound and tweens them together; settled() then waits a few
 * frames, covered() calls close() and sends the halves back out, and uncovered() calls finish().
 * One table of member pointers per axis lets the same steps serve both directions. The meeting
 * point measured in engine() is used again in covered(), so it must be set before the tweens
 * start.
 */
#include "game/gates/GameGateTwoParts.hpp"

#include <vector>

#include "game/GameSounds.hpp"
#include "game/gates/GatePieces.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

namespace {

// Counts at 60 per second. Closing in and settling begin together, so the halves meet at 30 but
// are back at their own size only at 40; the next step therefore hangs on the settling.
constexpr double kCloseInFrames = 30;
constexpr double kSettleFrames = 40;
constexpr double kCoveredFrames = 3;
constexpr double kPartFrames = 30;
constexpr double kStretched = 1.5;
constexpr double kParted = 2;

using pyrel::DisplayObject;

// The properties of a half along one axis.
struct AxisProperties {
    double (DisplayObject::*size)() const;
    void (DisplayObject::*setPivot)(double);
    double (DisplayObject::*position)() const;
    void (DisplayObject::*setPosition)(double);
    double (DisplayObject::*scale)() const;
    void (DisplayObject::*setScale)(double);

    void place(DisplayObject& half, double at, double scaled) const {
        (half.*setPosition)(at);
        (half.*setScale)(scaled);
    }
    tween::Track positionTo(DisplayObject& half, double end) const { return tween::property(half, position, setPosition, end); }
    tween::Track scaleTo(DisplayObject& half, double end) const { return tween::property(half, scale, setScale, end); }
};

const AxisProperties& propertiesOf(GameGateTwoParts::Axis axis) {
    // The pointers must follow the order of the struct's fields: size, position and scale share
    // one type, so a swapped pair would still compile.
    static const AxisProperties vertical{&DisplayObject::height, &DisplayObject::setPivotY, &DisplayObject::y,
                                         &DisplayObject::setY,   &DisplayObject::scaleY,    &DisplayObject::setScaleY};
    static const AxisProperties horizontal{&DisplayObject::width, &DisplayObject::setPivotX, &DisplayObject::x,
                                           &DisplayObject::setX,  &DisplayObject::scaleX,    &DisplayObject::setScaleX};
    return axis == GameGateTwoParts::Axis::Vertical ? vertical : horizontal;
}

tween::Options moving(double frames, const char* ease) { return tween::Options::frames(gates::framesAt60(frames)).ease(ease); }

}  // namespace

void GameGateTwoParts::engine() {
    const auto& axis = propertiesOf(_motion.axis);
    _first = gates::makePanel(FIRST_TEXTURE);
    _second = gates::makePanel(SECOND_TEXTURE);
    // Measured unscaled: the halves meet where the first one, at its own size, ends.
    _meeting = platform::roundHalfUp((*_first.*axis.size)());
    // The first half hangs from its far edge, so at 0 it lies wholly outside the screen.
    (*_first.*axis.setPivot)((*_first.*axis.size)());
    axis.place(*_first, 0, kStretched);
    // With a first half of 400, the second starts at 800 and the first at 0; both then travel 400
    // to meet at 400.
    axis.place(*_second, 2 * _meeting, kStretched);
    addChild(_first);
    addChild(_second);
    playGameSound(gates::SOUND_OPEN, _motion.openChannel);

    auto& tweener = tween::Tweener::instance();
    const std::uint32_t setOff = gates::framesAt60(_motion.setOffFrames);
    // Both halves share one target because the first is placed by its far edge and the second by
    // its near one.
    for (const auto& half : {_first, _second}) {
        tweener.to(half, {axis.positionTo(*half, _meeting)}, moving(kCloseInFrames, "easeOutSine").delay(setOff));
    }
    tweener.to(_first, {axis.scaleTo(*_first, 1)}, moving(kSettleFrames, "easeOutSine").delay(setOff));
    // One callback is enough: both scale tweens have the same delay and length.
    tweener.to(_second, {axis.scaleTo(*_second, 1)},
               moving(kSettleFrames, "easeOutSine").delay(setOff).onComplete(gates::whileAlive(*this, &GameGateTwoParts::settled)));
}

void GameGateTwoParts::settled() {
    gates::afterFrames(gates::framesAt60(kCoveredFrames), gates::whileAlive(*this, &GameGateTwoParts::covered));
}

void GameGateTwoParts::covered() {
    close();
    playGameSound(gates::SOUND_CLOSE, _motion.closeChannel);
    const auto& axis = propertiesOf(_motion.axis);
    auto& tweener = tween::Tweener::instance();
    // Position and scale share a tween here, so the completion below stands for the whole parting
    // move.
    tweener.to(_first, {axis.positionTo(*_first, 0), axis.scaleTo(*_first, kParted)}, moving(kPartFrames, "easeInOutQuint"));
    tweener.to(_second, {axis.positionTo(*_second, 2 * _meeting), axis.scaleTo(*_second, kParted)},
               moving(kPartFrames, "easeInOutQuint").onComplete(gates::whileAlive(*this, &GameGateTwoParts::uncovered)));
}

void GameGateTwoParts::uncovered() {
    auto& tweener = tween::Tweener::instance();
    // Leaves no tween running on either half by the time finish() is called.
    tweener.killTweensOf(_first.get());
    tweener.killTweensOf(_second.get());
    finish();
}

}  // namespace game

#pragma once
#include <memory>
#include <numbers>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

class GameBg;
class GameBgElements;
class GameTiles;

// The play field of a round: from bottom to top the background strip, the decorations
// and debris, and the rows. It hands every shift down to the three layers, passes the
// rows' reports up to the round (sent again on itself), turns the whole field by half a
// turn about the centre of the screen, shakes it, and crushes every target at once.
//
// Invariants: pivot and position are the centre of the screen whenever no shake runs,
// so at angle 0 the field's coordinates are the screen's design coordinates; a turn that
// is replaced or cancelled never reports its end; a layer that could not be made is
// simply absent and every operation passes over it.
class GamePiano : public pyrel::Sprite {
public:
    static constexpr double HALF_TURN = std::numbers::pi;
    // Farthest the shake moves the field from its pivot point, either way.
    static constexpr double SHAKE = 6;

    // The field with rows starting down (`direction` true) or up.
    explicit GamePiano(bool direction);

    // Shifts the field by `dy` (the background layers follow the pack's share of it);
    // `correct` recycles the rows that left the field.
    void updateSpeed(double dy = 0, bool correct = false);
    // Starts half a turn from wherever the field stands; returns the angle aimed at (0 or pi).
    double rotate();
    // "AssetBoom", a shake, and every target on the field crushed.
    void crash(bool calc = false);
    // true: no tile takes taps; false: they take them again and the active row is chosen afresh.
    void pause(bool how = true);
    void vibration();
    void dispose() override;

    const std::shared_ptr<GameBg>& bg() const { return _bg; }
    const std::shared_ptr<GameBgElements>& bgElements() const { return _bgElements; }
    const std::shared_ptr<GameTiles>& tiles() const { return _tiles; }
    double currentRotation() const { return _currentRotation; }

private:
    void initEvents();
    void initBg();
    void initBgElements();
    void initTiles(bool direction);
    void handlerChangePianoDirection();
    void handlerLineDone();
    void handlerLineWrong();
    void handlerLineOutOfScreen(const platform::Event& event);
    // The field itself, for the tweens and their callbacks; empty when not shared.
    std::shared_ptr<GamePiano> self();

    std::shared_ptr<GameBg> _bg;
    std::shared_ptr<GameBgElements> _bgElements;
    std::shared_ptr<GameTiles> _tiles;
    double _currentRotation = 0;

    tween::TweenHandle _turn;
    platform::Subscription _directionChange;
    std::vector<platform::Subscription> _tilesEvents;
};

}  // namespace game

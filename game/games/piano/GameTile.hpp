#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/MovieClip.hpp"

namespace game {

class Game;

// One cell of a row. It shows the cell's target as an animated skin over a transparent
// wrong-tap marker, and judges the taps it takes in their began phase: an empty cell is
// a wrong tap, a target a good one for the round in progress (a bonus also applies its
// effect), which leaves debris on the decoration layer. While the tile has a skin a
// transparent hit quad lets it answer touches up to 0.2 of its height above and below
// its cell.
//
// Invariant: `_empty` is false exactly while the tile holds a target its row needs (a
// skin with bonus code 0 or below); the hit quad takes touches exactly while a skin is
// shown; every late callback (pulse, blink) checks that the tile and the clip it was
// started for still live.
class GameTile : public pyrel::Sprite {
public:
    // The tile at `x` of its row, w by h, empty. Nothing (and a log line) when the play
    // field's store has no texture for the pack's wrong-tap marker.
    static std::shared_ptr<GameTile> create(double x, double w, double h, bool classic, bool direction, bool animate);

    // New content: a tile kind ({skin, die, bonus}) or an empty record.
    void update(const nlohmann::json& cell);
    // True unless the tile holds a target its row needs: empty tiles and bonus tiles.
    bool isEmpty() const { return _empty; }
    // The active mark: the tile's row is the one to clear next (read by the judge only).
    bool activate() const { return _activated; }
    void setActivate(bool value) { _activated = value; }
    // true: the tile takes no touches; false: it takes them again.
    void pause(bool how = true);
    // Crushes the target without a step: debris, no event, no touches. `calc` changes nothing.
    void crash(bool calc = false);
    // Endless blinks: the wrong-tap marker, and the target of a missed row.
    void blick();
    void blick2();
    // Skins made from now on (and debris) are drawn for this direction.
    void setDirection(bool direction) { _direction = direction; }
    void dispose() override;

    double bonus() const { return _bonus; }
    const std::string& skin() const { return _skin; }
    // The target clip and the wrong-tap marker (tests and the row read them).
    const std::shared_ptr<pyrel::MovieClip>& animation() const { return _animation; }
    const std::shared_ptr<pyrel::Image>& substrate() const { return _substrate; }
    const std::shared_ptr<pyrel::Quad>& back() const { return _back; }

private:
    GameTile(double x, double w, double h, bool classic, bool direction, bool animate,
             std::shared_ptr<pyrel::Texture> marker);

    void handlerTouch(const platform::Event& event);
    // Judges one tap.
    void crashClick();
    void handlerContinue();
    // Shows the target named `name`; false when the name is empty (no target).
    bool showSkin(const std::string& name, bool pulse);
    void removeSkin();
    void placeDebris();
    // Stops every tween of the clip, which ends its pulse and its blink.
    void stopClipTweens();
    void pulse(std::uint64_t generation);

    double _tileW;
    double _tileH;
    std::string _skin;
    std::string _skinDie;
    std::shared_ptr<pyrel::Image> _substrate;
    std::shared_ptr<pyrel::MovieClip> _animation;
    bool _empty = true;
    bool _activated = false;
    double _bonus = 0;
    bool _classic;
    bool _direction;
    bool _animate;
    std::shared_ptr<pyrel::Quad> _back;
    std::weak_ptr<Game> _currentGame;

    // Bumped whenever the clip's tweens stop, so a pulse step booked on the frame delay
    // for an earlier clip never restarts a stopped animation.
    std::uint64_t _clipGeneration = 0;
    platform::Subscription _touch;
    platform::Subscription _continue;
};

}  // namespace game

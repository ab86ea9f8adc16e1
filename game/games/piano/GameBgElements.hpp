#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/tween/Tweener.hpp"

namespace game {

// The play field's layer of decorations and debris, above the background strip and
// beneath the rows. Three decorations, one in each third of the screen, show one frame
// of the pack's decoration sequence each and wrap around the screen as the field
// scrolls; every crushed target leaves a short-lived debris clip at its tile. All of
// them follow a share (`bgSpeed`) of every shift of the field.
//
// Invariant: `hits` holds exactly the debris clips that are children of the layer; a
// clip leaves both together, when its play or its fade ends or the layer is disposed.
class GameBgElements : public pyrel::Sprite {
public:
    static constexpr std::uint32_t DECORATIONS = 3;
    static constexpr double DEBRIS_FPS = 24;

    // The layer of the current pack's decorations; nothing (with a line on the debug
    // output) when there is no current pack or the store lacks its decoration frames.
    static std::shared_ptr<GameBgElements> create();

    // `frames`: the decoration variants, at least one; `bgSpeedKof`: the share of each shift followed.
    GameBgElements(const std::vector<std::shared_ptr<pyrel::Texture>>& frames, double bgSpeedKof);

    // Moves decorations and debris for a shift `dy` of the field (design pixels, positive
    // down); `correct` is only there to match the other layers of the field.
    void udpateSpeed(double dy = 0, bool correct = false);

    // Places the debris of a crushed target whose tile has its top-left corner at (x, y)
    // in field coordinates and the size w by h, in a row running down (`direction` true)
    // or up. False only when `skin` is empty; a skin without frames places nothing.
    bool initSkin(const std::string& skin, double x, double y, double w, double h, bool direction);

    // Removes the debris still alive (cancelling its fades), then the layer.
    void dispose() override;

    const std::vector<std::shared_ptr<pyrel::MovieClip>>& bg() const { return _bg; }
    std::vector<std::shared_ptr<pyrel::MovieClip>> hits() const;

private:
    struct Hit {
        std::shared_ptr<pyrel::MovieClip> clip;
        platform::Subscription complete;
        tween::TweenHandle fade;
    };

    // A new x and a new frame for a decoration.
    void updateItem(pyrel::MovieClip& clip);
    void updateYPos(pyrel::MovieClip& clip, std::uint32_t third);
    // Moves a clip by its share of `s`; true when it wrapped around the screen.
    bool checkPos(pyrel::MovieClip& clip, double s);
    // A single frame is held, then faded out; more frames play once on the animation clock.
    void animate(const std::shared_ptr<pyrel::MovieClip>& clip);
    std::vector<Hit>::iterator findHit(const pyrel::MovieClip* clip);
    void removeAnimation(const pyrel::MovieClip* clip);
    void clearHits();

    bool _left = true;
    double _gameWidth;
    double _gameHeight;
    std::vector<std::shared_ptr<pyrel::MovieClip>> _bg;
    std::vector<Hit> _hits;
    double _bgSpeedKof;
};

}  // namespace game

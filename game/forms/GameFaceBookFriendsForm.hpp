#pragma once
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"

namespace pyrel {
class Quad;
}

namespace game {

class VerticalScroller;

// The "fb_friends" popup: the ranking of the player and the friends who play for the
// pack and mode just played, in a scrolling list over a dimmed backing, with a button
// that invites more friends for the configured crystals. It returns no value.
class GameFaceBookFriendsForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameFaceBookFriendsForm";
    static constexpr const char* FRIENDS_LIST = "friends_list";
    static constexpr double BACKING_ALPHA = 0.3;

    const std::shared_ptr<pyrel::Quad>& bg() const { return _bg; }
    const std::shared_ptr<VerticalScroller>& scroller() const { return _scroller; }

protected:
    void formOpened() override;
    void formAction(const std::string& value) override;

private:
    std::shared_ptr<pyrel::Quad> _bg;
    std::shared_ptr<VerticalScroller> _scroller;
};

}  // namespace game

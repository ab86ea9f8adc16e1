#pragma once
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"

namespace game {

// A paged help viewer: the layout's clip "movie" holds one page per frame and is never
// played, "txt" reads "page/pages", "next_btn" and "prev_btn" turn the pages round at
// either end and "play_btn" closes with no value. Its optional parameter is the first
// page to show, counted from 1. The game does not open it yet.
class GameHelpForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameHelpForm";

protected:
    void formOpened() override;
    void formAction(const std::string& value) override;

private:
    void turn(int step) const;
    void showCaption() const;
};

}  // namespace game

/*
 * Fills the popup when it opens, then reacts to its two buttons. Opening looks up the list area in
 * the layout and gives its rectangle to a dimmed backing and a scroller, which receives one row
 * for each ranking item of the current pack and mode. Both buttons close the popup, the invite one
 * after starting the invitation.
 */
#include "game/forms/GameFaceBookFriendsForm.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/LogText.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/forms/VerticalScroller.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/GameFaceBookFriends.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace game {

namespace {
constexpr const char* INVITE_BTN = "invite_btn";
constexpr const char* INVITE_HINT_TXT = "invite_hint_txt";
constexpr const char* BACK_BTN = "back_btn";
constexpr const char* CRYSTALS = "crystals";
}  // namespace

void GameFaceBookFriendsForm::formOpened() {
    auto& engine = GameEngine::instance();
    // A missing template and a missing record end alike: the list is left out with a log line, and
    // the hint and buttons still work.
    auto area = virtualTemplate() ? virtualTemplate()->getChildrenByName(FRIENDS_LIST) : nullptr;
    if (!area) {
        ambrix::AmbrixGameFramework::instance().log("GameFaceBookFriendsForm: no layout record ", FRIENDS_LIST);
    } else {
        _bg = std::make_shared<pyrel::Quad>(area->width(), area->height(), 0x000000);
        _bg->setAlpha(BACKING_ALPHA);
        _bg->setX(area->x());
        _bg->setY(area->y());
        // Added before the scroller so that it lies beneath the rows.
        formContainerAbove()->addChild(_bg);

        _scroller = std::make_shared<VerticalScroller>(area->width(), area->height());
        _scroller->setX(area->x());
        _scroller->setY(area->y());
        formContainerAbove()->addChild(_scroller);
        for (const auto& row :
             GameFaceBookFriends::instance().getFriendsItems(engine.getCurrentPackID(), engine.getCurrentModeID()))
            _scroller->addRow(row);
    }
    // Kept outside the branch above, so the reward is shown even without a list.
    if (auto hint = getFormMultilanguageTextFieldByName(INVITE_HINT_TXT))
        (void)hint->setValue(ambrix::logText(engine.getGameStructure().bonuses().getInvite(CRYSTALS)));
}

void GameFaceBookFriendsForm::formAction(const std::string& value) {
    if (value == INVITE_BTN) {
        // The crystals come with the invitation's answer, after this screen has closed.
        GameFaceBookButton::instance().invite();
        close();
    } else if (value == BACK_BTN) {
        close();
    }
}

}  // namespace game

#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace game {

class PackStructure;

// The "select_mode" popup over the main menu: the current pack's three modes with their
// titles, the best scores and, on a locked mode, a lock and its price in coins. A press
// on a locked mode buys it when the coins suffice; on an unlocked one it spends a life and
// opens the level, or asks "buy_life" for a life and starts the same mode on its "play"
// answer. The pack is the one current when the screen object is made.
class GameSelectTypeForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameSelectTypeForm";
    // Forms this screen opens, and the answer of "buy_life" that starts the mode.
    static constexpr const char* LEVEL_FORM = "level";
    static constexpr const char* BUY_LIFE_FORM = "buy_life";
    static constexpr const char* FARTUNE_FORM = "fartune";
    static constexpr const char* PLAY_ANSWER = "play";
    // The request record's key naming the answer wanted.
    static constexpr const char* REQUEST_ACTION = "action";
    // The pack's sound is this prefix and the pack id.
    static constexpr const char* PACK_SOUND_PREFIX = "AssetPack";
    static constexpr const char* UNLOCK_SOUND = "AssetUnlockLevel";

    GameSelectTypeForm();

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    void showPack();
    void showTitlesAndScores();
    void initPlayButtons();
    void playMode(const std::string& mode);
    void unlock(const std::string& mode);
    void handlerPopUpClose(const platform::Event& event);

    std::shared_ptr<const PackStructure> _pack;
    // The mode last pressed, which buy_life's "play" answer starts; none until a press.
    std::optional<std::string> _selectedPlayMode;
    platform::Subscription _popUpClose;
};

}  // namespace game

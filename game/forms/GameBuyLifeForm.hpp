#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace game {

class ResultSocial;

// The "buy_life" popup, opened when the player has no life to start or replay a round.
// It adds one life for a rewarded video when one is ready at the tap, else for crystals
// (sending the player to the crystal shop when they are short and buying on its
// "add_life" answer), and then closes with the opener's request `action` ("play" or
// "replay") so the opener goes on. Parameters: one record with that `action`; without it
// the popup stays open after a life was added.
// Invariant: crystals are charged only for a life that is added, and nothing it booked
// (video answer, bus listener) acts on it once it is closing or disposed.
class GameBuyLifeForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameBuyLifeForm";
    // The answer it asks the crystal shop for, and the request keys.
    static constexpr const char* ADD_LIFE = "add_life";
    static constexpr const char* REQUEST_CRYSTAL = "crystal";
    static constexpr const char* REQUEST_ACTION = "action";
    static constexpr const char* BUY_CRYSTALS_FORM = "buy_crystals";
    static constexpr const char* FARTUNE_FORM = "fartune";
    static constexpr const char* ADD_LIFE_SOUND = "AssetAddLife";
    // The offer's word while a rewarded video is ready.
    static constexpr const char* REWARDS_WORD = "View Rewards Ads";

    GameBuyLifeForm();
    ~GameBuyLifeForm() override;

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    double price() const;
    // The opener's `action`, or none when it gave no request record.
    std::optional<std::string> requestedAction() const;
    void addLife();
    void watchVideo();
    void buyForCrystals();
    // The life is there: hand the opener its action.
    void finish();
    void handlerPopUpClose(const platform::Event& event);

    std::shared_ptr<ResultSocial> _social;
    // A video is on screen; a second tap must not start another.
    bool _videoShowing = false;
    platform::Subscription _popUpClose;
};

}  // namespace game

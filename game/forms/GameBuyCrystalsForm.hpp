#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace game {

class ResultSocial;

// The "buy_crystals" popup: crystals for coins (100 per exchange, at the configured coins
// per crystal) and three crystal packs for money, which show everywhere and are bought
// only where this edition has a store. Opened with a request {crystal, action}, it closes with the request's action
// as soon as the player holds that many crystals; back closes it with no value. Packs are
// paid and credited by CrystalPurchases, which outlives the screen: the screen only
// listens for the credit while it is open.
class GameBuyCrystalsForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameBuyCrystalsForm";
    // The request record's keys.
    static constexpr const char* REQUEST_CRYSTAL = "crystal";
    static constexpr const char* REQUEST_ACTION = "action";
    static constexpr std::uint32_t EXCHANGE_CRYSTALS = 100;
    static constexpr const char* SOUND_TOO_FEW_COINS = "AssetDontHaveCrystals";
    static constexpr const char* FARTUNE_FORM = "fartune";

    GameBuyCrystalsForm();

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    void showExchange();
    void showPacks();
    void showSocialButton();
    void exchange();
    // Closes with the request's action once the crystals held reach its amount.
    void checkRequest();

    double _exchangePrice;
    std::shared_ptr<ResultSocial> _social;
    platform::Subscription _credited;
};

}  // namespace game

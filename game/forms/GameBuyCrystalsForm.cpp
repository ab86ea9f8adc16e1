/*
 * Fills the shop's texts on opening, then sells crystals in two ways that meet in checkRequest().
 * A coin exchange settles at once and checks the request itself; a pack purchase is only started
 * here, and its check waits for the CREDITED event. Element names are built from a pack's index in
 * CrystalPurchases::PACKS, so that order ties together the buttons, the texts and the products
 * bought.
 */
#include "game/forms/GameBuyCrystalsForm.hpp"

#include <any>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/AmbrixBillingModule.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStore.hpp"
#include "game/forms/CrystalPurchases.hpp"
#include "game/forms/ResultSocial.hpp"
#include "game/games/structure/InAppProductStructure.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/pyrel/Button.hpp"

namespace game {

namespace {

constexpr const char* CHANGE_BTN = "change_btn";
constexpr const char* CHANGE_TXT = "change_txt";
constexpr const char* CHANGE_HINT_TXT = "change_hint_txt";
constexpr const char* FARTUNE_BTN = "fartune_btn";
constexpr const char* FACEBOOK_BTN = "facebook_btn";
constexpr const char* FACEBOOK_HINT_TXT = "facebook_hint_txt";
constexpr const char* BACK_BTN = "back_btn";

// A pack's elements carry its place in the shop, from 1.
std::string packButton(std::size_t index) { return "buy" + std::to_string(index + 1) + "_btn"; }
std::string packText(std::size_t index) { return "buy" + std::to_string(index + 1) + "_txt"; }
std::string packBackground(std::size_t index) { return "buy_bg_" + std::to_string(index + 1); }

// std::to_string on a double prints six decimals; going through a rounded integer shows 500 as
// "500", not "500.000000".
std::string wholeNumber(double value) { return std::to_string(static_cast<long long>(platform::roundHalfUp(value))); }

void hide(const std::shared_ptr<pyrel::DisplayObject>& element) {
    if (!element) return;
    element->setVisible(false);
    element->setTouchable(false);
}

// The store's own price label, "currency price", when the store knows the product.
std::optional<std::string> storePrice(const InAppProductStructure& product) {
    const auto billingId = product.billingID();
    if (!billingId) return std::nullopt;
    const auto record = ambrix::AmbrixGameFrameworkAddons::instance().billing().getProductByID(*billingId);
    if (!record || !record->is_object()) return std::nullopt;
    auto text = [&record](const char* key) {
        // A key the record lacks gives an empty string, where reading it directly would fail.
        auto found = record->find(key);
        if (found == record->end()) return std::string();
        return platform::plainText(*found);
    };
    return text("currency") + " " + text("price");
}

}  // namespace

// The price is worked out once, so the hint, the balance test and the charge share one number. At
// 5 coins per crystal it is 100 * 5 = 500 coins.
GameBuyCrystalsForm::GameBuyCrystalsForm()
    : _exchangePrice(EXCHANGE_CRYSTALS * GameEngine::instance().getGameStructure().cointsToOneCrystal()),
      _social(ResultSocial::make()) {}

void GameBuyCrystalsForm::formOpened() {
    showExchange();
    showPacks();
    showSocialButton();
    // The listener holds the form weakly, so the subscription does not keep it alive, and a credit
    // that arrives after it is gone does nothing.
    std::weak_ptr<GameBuyCrystalsForm> weak = std::static_pointer_cast<GameBuyCrystalsForm>(shared_from_this());
    _credited = CrystalPurchases::instance().addEventListener(CrystalPurchases::CREDITED, [weak](const platform::Event&) {
        if (auto form = weak.lock()) form->checkRequest();
    });
}

void GameBuyCrystalsForm::formClosed() { _credited = {}; }

void GameBuyCrystalsForm::formAction(const std::string& value) {
    // Pack buttons are matched by position: "buy2_btn" is index 1 and buys PACKS[1]. No balance is
    // checked after buy(), since the credit arrives later through the listener.
    for (std::size_t i = 0; i < CrystalPurchases::PACKS.size(); ++i) {
        if (value == packButton(i)) {
            CrystalPurchases::instance().buy(CrystalPurchases::PACKS[i]);
            return;
        }
    }
    if (value == CHANGE_BTN) {
        exchange();
    } else if (value == BACK_BTN) {
        close();
    } else if (value == FARTUNE_BTN) {
        ambrix::AmbrixGameFramework::instance().goToForm(FARTUNE_FORM, ambrix::FormParams{false});
    } else if (value == FACEBOOK_BTN) {
        _social->click();
    }
}

void GameBuyCrystalsForm::showExchange() {
    if (auto hint = getFormMultilanguageTextFieldByName(CHANGE_HINT_TXT)) (void)hint->setValue(wholeNumber(_exchangePrice));
    if (auto amount = getFormMultilanguageTextFieldByName(CHANGE_TXT)) (void)amount->setId(wholeNumber(EXCHANGE_CRYSTALS));
}

// Every pack shows, with its price (the store's once it knows the product, else the
// configured text) and its crystals, also where no store sells it: a press then does
// nothing. Only a pack the configuration lacks or gets wrong stays hidden.
void GameBuyCrystalsForm::showPacks() {
    const auto& billing = GameEngine::instance().getGameStructure().billing();
    for (std::size_t i = 0; i < CrystalPurchases::PACKS.size(); ++i) {
        auto product = billing.getProductByID(CrystalPurchases::PACKS[i]);
        auto button = getFormMultilanguageButtonByName(packButton(i));
        auto crystals = getFormMultilanguageTextFieldByName(packText(i));
        if (!product || !CrystalPurchases::crystalsOf(*product)) {
            hide(getFormImageByName(packBackground(i)));
            hide(getFormButtonByName(packButton(i)));
            if (crystals) hide(crystals->textFiled());
            continue;
        }
        if (button) (void)button->setValue(storePrice(*product).value_or(product->cost()));
        if (crystals) (void)crystals->setId(product->value());
    }
}

void GameBuyCrystalsForm::showSocialButton() {
    auto connect = getFormMultilanguageButtonByName(FACEBOOK_BTN);
    auto hint = getFormMultilanguageTextFieldByName(FACEBOOK_HINT_TXT);
    // Button and hint are hidden before initButton() gets them, so whatever it sets is applied on
    // top of the hidden state.
    hide(getFormButtonByName(FACEBOOK_BTN));
    if (hint) hide(hint->textFiled());
    _social->initButton(connect, hint);
}

void GameBuyCrystalsForm::exchange() {
    auto& store = GameStore::instance();
    // Holding exactly the price is enough. Nothing is changed before this test, so a refused
    // exchange leaves both balances as they were.
    if (store.getCoints() < _exchangePrice) {
        playGameSound(SOUND_TOO_FEW_COINS);
        return;
    }
    store.addCoints(-_exchangePrice);
    store.addCrystals(EXCHANGE_CRYSTALS);
    // Runs after the crystals are added, because it compares the new balance: with 300 requested
    // and 220 held, one exchange gives 320 and closes the popup.
    checkRequest();
}

void GameBuyCrystalsForm::checkRequest() {
    if (closing() || !formParams() || formParams()->empty()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a popup
    // opened with some other parameter just has no request to meet.
    const auto* request = std::any_cast<nlohmann::json>(&formParams()->front());
    if (!request || !request->is_object()) return;
    const auto needed = request->find(REQUEST_CRYSTAL);
    if (needed == request->end() || !needed->is_number()) return;
    if (GameStore::instance().getCrystals() < needed->get<double>()) return;
    // A request without an action closes the popup with an empty string.
    close(request->value(REQUEST_ACTION, std::string()));
}

}  // namespace game

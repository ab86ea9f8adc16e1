/*
 * Shows the three modes of the current pack and carries a press on one of them through to buying
 * it or playing it. The fixed table MODE_SLOTS ties each mode to its numbered layout elements, and
 * the same table serves for filling the screen and for recognising a press. playMode decides
 * between unlocking, starting the level and asking for a life; the answer to that request returns
 * through FORM_CLOSE and runs playMode again for the remembered mode. Without a pack the screen
 * still opens and can be closed, but shows no modes and plays none.
 */
#include "game/forms/GameSelectTypeForm.hpp"

#include <array>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "game/GameEngine.hpp"
#include "game/GameLifes.hpp"
#include "game/GameSounds.hpp"
#include "game/GameStore.hpp"
#include "game/games/GameFaceBookButton.hpp"
#include "game/games/structure/PackStructure.hpp"
#include "platform/core/Numbers.hpp"

namespace game {

namespace {

// A mode and the number its elements carry in the layout.
struct ModeSlot {
    // The key under which GameStore and the pack know the mode.
    const char* mode;
    // The suffix in the layout: the slot with "2" owns "name_mode_2", "play_mode_2",
    // "hint_mode_2", "score_mode_2" and "lock2".
    const char* number;
};
constexpr std::array<ModeSlot, 3> MODE_SLOTS{{{ModeStructure::EASY, "1"},
                                              {ModeStructure::MEDIUM, "2"},
                                              {ModeStructure::HARD, "3"}}};

std::string titleName(const ModeSlot& slot) { return std::string("name_mode_") + slot.number; }
std::string buttonName(const ModeSlot& slot) { return std::string("play_mode_") + slot.number; }
std::string priceName(const ModeSlot& slot) { return std::string("hint_mode_") + slot.number; }
std::string scoreName(const ModeSlot& slot) { return std::string("score_mode_") + slot.number; }
std::string lockName(const ModeSlot& slot) { return std::string("lock") + slot.number; }

constexpr const char* BACK_BUTTON = "back_btn";
constexpr const char* FARTUNE_BUTTON = "fartune_btn";
constexpr const char* FACEBOOK_BUTTON = "facebook_btn";
constexpr const char* FACEBOOK_HINT = "facebook_hint_txt";
// Kept for a layout that adds an invitation button; the social button decides its road.
constexpr const char* INVITE_BUTTON = "invite_btn";

// Whole numbers as the layout shows them ("1500", not "1500.000000").
std::string wholeNumber(double value) { return std::to_string(static_cast<long long>(platform::roundHalfUp(value))); }

}  // namespace

// The pack is fixed here, so GameEngine must already hold the chosen one; the main menu sets it
// before opening this form.
GameSelectTypeForm::GameSelectTypeForm() : _pack(GameEngine::instance().getCurrentPack()) {}

void GameSelectTypeForm::formOpened() {
    if (_pack) {
        showPack();
        showTitlesAndScores();
        initPlayButtons();
        GameFaceBookButton::instance().initButton(getFormMultilanguageButtonByName(FACEBOOK_BUTTON),
                                                  getFormMultilanguageTextFieldByName(FACEBOOK_HINT));
    } else {
        ambrix::AmbrixGameFramework::instance().log("GameSelectTypeForm: no current pack '" +
                                                    GameEngine::instance().getCurrentPackID() + "'");
    }
    // The listener sits in the framework and outlives a single call, so it holds the form weakly
    // and does not keep a closed one alive.
    std::weak_ptr<GameSelectTypeForm> weak = std::static_pointer_cast<GameSelectTypeForm>(shared_from_this());
    _popUpClose = ambrix::AmbrixGameFramework::instance().addEventListener(
        ambrix::FrameworkEvents::FORM_CLOSE, [weak](const platform::Event& event) {
            if (auto form = weak.lock()) form->handlerPopUpClose(event);
        });
}

void GameSelectTypeForm::formClosed() { _popUpClose = {}; }

void GameSelectTypeForm::formAction(const std::string& value) {
    for (const ModeSlot& slot : MODE_SLOTS) {
        // Names are rebuilt from the table for the comparison, so a new slot there is recognised
        // without another branch here.
        if (value == buttonName(slot)) {
            playMode(slot.mode);
            return;
        }
    }
    if (value == BACK_BUTTON) {
        close();
    } else if (value == FARTUNE_BUTTON) {
        ambrix::AmbrixGameFramework::instance().goToForm(FARTUNE_FORM, ambrix::FormParams{false});
    } else if (value == FACEBOOK_BUTTON || value == INVITE_BUTTON) {
        GameFaceBookButton::instance().click();
    }
}

void GameSelectTypeForm::showPack() {
    const std::string id = _pack->id();
    playGameSound(PACK_SOUND_PREFIX + id);
    if (auto header = getFormMovieByName("header")) {
        // Pack "1" shows the first frame; an id that is no number stays on it.
        const long number = std::strtol(id.c_str(), nullptr, 10);
        header->setCurrentFrame(number > 1 ? static_cast<std::size_t>(number - 1) : 0);
        // The frames stand for packs, not for an animation, so the clip must stop on the chosen
        // one.
        header->pause();
    }
}

void GameSelectTypeForm::showTitlesAndScores() {
    const std::string packId = _pack->id();
    for (const ModeSlot& slot : MODE_SLOTS) {
        const ModeStructure& mode = _pack->getMode(slot.mode);
        // The mode's name serves as the text id and its time as the value shown with it. An
        // element absent from the layout is skipped.
        if (auto title = getFormMultilanguageTextFieldByName(titleName(slot))) {
            (void)title->setValue(wholeNumber(mode.time()));
            (void)title->setId(mode.name());
        }
        if (auto score = getFormTextFieldByName(scoreName(slot))) {
            // The pack id and mode form the key under which the level screen saves its score, so
            // both screens must use the same pair.
            score->setText(wholeNumber(GameStore::instance().getScore(packId, slot.mode)));
        }
    }
}

// Runs at opening and again after each purchase, so every pass sets visibility both ways, from the
// lock state in GameStore.
void GameSelectTypeForm::initPlayButtons() {
    const std::string packId = _pack->id();
    for (const ModeSlot& slot : MODE_SLOTS) {
        const bool locked = GameStore::instance().isModeLocked(packId, slot.mode);
        if (auto lock = getFormImageByName(lockName(slot))) lock->setVisible(locked);
        if (auto price = getFormMultilanguageTextFieldByName(priceName(slot))) {
            (void)price->setValue(wholeNumber(_pack->getMode(slot.mode).cost()));
            // The price is filled in for every mode, but its text shows only while the mode is
            // locked.
            if (auto field = price->textFiled()) field->setVisible(locked);
        }
    }
}

void GameSelectTypeForm::playMode(const std::string& mode) {
    if (!_pack) return;
    // Remembered before any branch, because the answer from "buy_life" does not say which mode was
    // meant.
    _selectedPlayMode = mode;
    // The lock is tested before a life is taken, so pressing a locked mode never costs one.
    if (GameStore::instance().isModeLocked(_pack->id(), mode)) {
        unlock(mode);
        return;
    }
    auto& core = ambrix::AmbrixGameFramework::instance();
    if (GameLifes::instance().getOneLife()) {
        close();
        // The level form reads the mode in its constructor, so it must be set before that form is
        // requested.
        GameEngine::instance().setCurrentModeID(mode);
        core.goToForm(LEVEL_FORM);
    } else {
        // The inner braces make an object with one key, {"action": "play"}, which travels as the
        // form's only parameter.
        core.goToForm(BUY_LIFE_FORM, ambrix::FormParams{nlohmann::json{{REQUEST_ACTION, PLAY_ANSWER}}});
    }
}

// Buying a mode does not start it: a second press plays it.
void GameSelectTypeForm::unlock(const std::string& mode) {
    auto& store = GameStore::instance();
    const double cost = _pack->getMode(mode).cost();
    // Having exactly the price is enough: 500 coins buy a mode costing 500 and leave 0, while 499
    // change nothing and the press ends without a sound.
    if (store.getCoints() < cost) return;
    store.setCoints(store.getCoints() - cost);
    store.unlockedMode(_pack->id(), mode);
    playGameSound(UNLOCK_SOUND);
    // Hides the lock and the price of the mode just bought; the other slots come out as they were.
    initPlayButtons();
}

void GameSelectTypeForm::handlerPopUpClose(const platform::Event& event) {
    // Any form's closing arrives here, this one's included, so a form on its way out or one with
    // no press yet ignores it.
    if (closing() || !_selectedPlayMode) return;
    // A close without a text value yields an empty optional, which equals no string. On "play" the
    // whole of playMode runs again, so the life is taken there as for an ordinary press.
    if (event.record().get<std::string>(VALUE) == PLAY_ANSWER) playMode(*_selectedPlayMode);
}

}  // namespace game

/*
 * Lets the player switch music and sound, change the language and reach the credits and the social
 * button. The two switches share addToggle and removeToggle, which differ only in the place, the
 * starting state and the setter they are given. Changes go straight to the framework's music,
 * sound and localisation objects, so there is nothing to save on closing. The language button's
 * label follows the framework's language event, while the version line is written directly.
 */
#include "game/forms/GameSettingsForm.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameToggleSwitche2.hpp"
#include "game/GameSounds.hpp"
#include "game/forms/LanguageCycle.hpp"
#include "game/forms/SettingsFacebookButton.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/TextField.hpp"

namespace game {

namespace {

// These names are both looked up in the layout and compared with the value formAction receives, so
// one spelling has to serve for both.
constexpr const char* LANGUAGE_BTN = "language_btn";
constexpr const char* CREDITS_BTN = "credits_btn";
constexpr const char* FACEBOOK_BTN = "facebook_btn";
constexpr const char* FACEBOOK_HINT_TXT = "facebook_hint_txt";
constexpr const char* BACK_BTN = "back_btn";
constexpr const char* VER_TXT = "ver";
constexpr const char* VERSION_NUMBER = "versionNumber";

}  // namespace

using ambrix::AmbrixGameFramework;

GameSettingsForm::GameSettingsForm() = default;

GameSettingsForm::~GameSettingsForm() = default;

std::string GameSettingsForm::versionLine() {
    auto& core = AmbrixGameFramework::instance();
    // A version of 1.2 and an id of 123 give the prefix followed by "1.2 (123)".
    return std::string(VERSION_PREFIX) + core.getAppProperty(VERSION_NUMBER) + " (" + core.appleId() + ")";
}

void GameSettingsForm::formOpened() {
    auto& core = AmbrixGameFramework::instance();
    // The switch starts from the setting in force, and the setter runs only on a change, so
    // opening the screen alters nothing.
    _music = addToggle(MUSIC_PLACE, core.music().music(), _musicChange,
                       [](bool on) { AmbrixGameFramework::instance().music().setMusic(on); });
    _sound = addToggle(SOUND_PLACE, core.sound().sound(), _soundChange,
                       [](bool on) { AmbrixGameFramework::instance().sound().setSound(on); });
    _facebook = SettingsFacebookButton::create(getFormMultilanguageButtonByName(FACEBOOK_BTN),
                                               getFormMultilanguageTextFieldByName(FACEBOOK_HINT_TXT));
    _facebook->refresh();
    showLanguage();
    // The language event comes from the framework, which lives longer than this form; the weak
    // handle and the released test keep a late event away from disposed buttons.
    std::weak_ptr<GameSettingsForm> weak = std::static_pointer_cast<GameSettingsForm>(shared_from_this());
    _languageChange = core.addEventListener(ambrix::FrameworkEvents::FRAMEWORK_CHANGE_LANGUAGE, [weak](const platform::Event&) {
        if (auto form = weak.lock(); form && !form->released()) form->showLanguage();
    });
    showVersion();
}

// Returns null when the art is missing, leaving the subscription as it was; the caller's field is
// then empty and the screen works without that switch.
std::shared_ptr<GameSettingsForm::Toggle> GameSettingsForm::addToggle(const std::string& place, bool on,
                                                                       platform::Subscription& change,
                                                                       std::function<void(bool)> apply) {
    auto pictures = AmbrixGameFramework::instance().depositary().getTextures(SCREEN_STORE, TOGGLE_ART);
    // Two pictures are needed because both are indexed just below.
    if (pictures.size() < 2) {
        AmbrixGameFramework::instance().log("Error GameSettingsForm: no switch art '" + std::string(TOGGLE_ART) + "'");
        return nullptr;
    }
    auto toggle = Toggle::create(pictures[0], pictures[1], on);
    // The layout only marks the place of the switch. Without a template or a record of that name,
    // the switch is still added, at its default position.
    if (auto record = virtualTemplate() ? virtualTemplate()->getChildrenByName(place) : nullptr) {
        toggle->setPosition(platform::roundHalfUp(record->dxX()), platform::roundHalfUp(record->dyY()));
    }
    gameContainer()->addChild(toggle);
    // The switch holds this listener, so a strong handle inside it would make the switch own
    // itself and never be freed.
    std::weak_ptr<Toggle> weakToggle = toggle;
    change = toggle->addEventListener(Toggle::CHANGE, [weakToggle, apply = std::move(apply)](const platform::Event&) {
        auto switched = weakToggle.lock();
        if (!switched) return;
        // The click first, so that turning the sound off silences it too.
        playGameSound(CLICK_SOUND);
        // The switch has already changed when CHANGE arrives, so selected() gives the new state
        // and not the previous one.
        apply(switched->selected());
    });
    return toggle;
}

// Works on the caller's own fields and leaves both empty. The subscription goes before the switch
// does, and a switch that was never made is accepted.
void GameSettingsForm::removeToggle(std::shared_ptr<Toggle>& toggle, platform::Subscription& change) {
    change = {};
    if (toggle) toggle->removeFromParent(true);
    toggle.reset();
}

void GameSettingsForm::formClosed() {
    removeToggle(_music, _musicChange);
    removeToggle(_sound, _soundChange);
    // Ends the language listener, so a later change no longer reaches this screen's button.
    _languageChange = {};
    _facebook.reset();
}

// The label is an id taken from the localisation's current language name, so this has to run again
// after every change of language.
void GameSettingsForm::showLanguage() const {
    if (auto button = getFormMultilanguageButtonByName(LANGUAGE_BTN)) {
        (void)button->setId(AmbrixGameFramework::instance().localisation().getLanguageName());
    }
}

void GameSettingsForm::showVersion() const {
    if (auto field = getFormTextFieldByName(VER_TXT)) field->setText(versionLine());
}

void GameSettingsForm::formAction(const std::string& value) {
    auto& core = AmbrixGameFramework::instance();
    if (value == LANGUAGE_BTN) {
        auto& dictionary = core.localisation();
        // Moves one step on from the current language through the known ones. The button's label
        // is not touched here; the listener set up in formOpened does that.
        dictionary.setLanguage(nextLanguage(dictionary.languages(), dictionary.language()));
        showVersion();
    } else if (value == CREDITS_BTN) {
        core.goToForm(CREDITS_FORM);
    } else if (value == FACEBOOK_BTN) {
        // _facebook exists only between formOpened and formClosed, so a press outside that span
        // does nothing.
        if (_facebook) _facebook->click();
    } else if (value == BACK_BTN) {
        close();
    }
}

}  // namespace game

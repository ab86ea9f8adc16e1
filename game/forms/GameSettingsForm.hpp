#pragma once
#include <functional>
#include <memory>
#include <string>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace ambrix {
class AmbrixGameToggleSwitche2;
}

namespace game {

class SettingsFacebookButton;

// The "settings" popup over the main menu: music and sound switches, the language button
// that steps through the dictionary's languages, the version line, the credits and the
// social button. It takes no parameters and closes with no value.
// Invariant: the switches, their listeners and the language listener live exactly as long
// as the popup is open; the players and the dictionary keep what was chosen.
class GameSettingsForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameSettingsForm";
    static constexpr const char* CREDITS_FORM = "credits";
    // The switch art in the screen store: the on frame first, then the off frame.
    static constexpr const char* TOGGLE_ART = "AssetToggleSwitch";
    static constexpr const char* SCREEN_STORE = "depositary";
    // Layout placeholders of the music and sound switches.
    static constexpr const char* MUSIC_PLACE = "m1";
    static constexpr const char* SOUND_PLACE = "m2";
    static constexpr const char* CLICK_SOUND = "AssetSoundClick";
    static constexpr const char* VERSION_PREFIX = "ver:";

    GameSettingsForm();
    ~GameSettingsForm() override;

    // The version line: "ver:", the descriptor's version number, and the word the game
    // started the framework with in parentheses.
    static std::string versionLine();

protected:
    void formOpened() override;
    void formClosed() override;
    void formAction(const std::string& value) override;

private:
    using Toggle = ambrix::AmbrixGameToggleSwitche2;
    std::shared_ptr<Toggle> addToggle(const std::string& place, bool on, platform::Subscription& change,
                                      std::function<void(bool)> apply);
    static void removeToggle(std::shared_ptr<Toggle>& toggle, platform::Subscription& change);
    void showLanguage() const;
    void showVersion() const;

    std::shared_ptr<Toggle> _music;
    std::shared_ptr<Toggle> _sound;
    platform::Subscription _musicChange;
    platform::Subscription _soundChange;
    platform::Subscription _languageChange;
    std::shared_ptr<SettingsFacebookButton> _facebook;
};

}  // namespace game

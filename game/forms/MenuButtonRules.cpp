/*
 * Gathers the names to hide from independent edition rules, so an edition matching several gets
 * the names of each, and the set drops repeats.
 */
#include "game/forms/MenuButtonRules.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/Preloader.hpp"
#include "game/forms/MainMenuNames.hpp"

namespace game {

std::set<std::string> hiddenMenuButtons(const MenuEdition& edition) {
    namespace Names = MainMenuNames;
    const bool kids = edition.gameType == ambrix::AmbrixGameFrameworkAddons::GAME_KIDS;
    std::set<std::string> hidden;
    if (kids) hidden.insert({Names::TWITTER_BTN, Names::FACEBOOK_BTN, Names::MOREGAMES_BTN});
    if (edition.partner == ambrix::Preloader::PARTNER)
        hidden.insert({Names::MOREGAMES_BTN, Names::TOPSCORE_BTN, Names::MEDALS_BTN});
    // This adds to the three names the kids rule has already put in, giving five hidden buttons.
    if (edition.android && kids) hidden.insert({Names::TOPSCORE_BTN, Names::MEDALS_BTN});
    return hidden;
}

}  // namespace game

#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "game/forms/GameBuyCrystalsForm.hpp"
#include "game/forms/GameBuyLifeForm.hpp"
#include "game/forms/GameCreditsForm.hpp"
#include "game/forms/GameCompleteForm.hpp"
#include "game/forms/GameFaceBookFriendsForm.hpp"
#include "game/forms/GameFartuneForm.hpp"
#include "game/forms/GameHelpForm.hpp"
#include "game/forms/GameIntroSlidesForm.hpp"
#include "game/forms/GameLevelForm.hpp"
#include "game/forms/GameMainMenuForm.hpp"
#include "game/forms/GameSelectTypeForm.hpp"
#include "game/forms/GameSettingsForm.hpp"
#include "game/gates/GameGate.hpp"
#include "game/gates/GameGateBlinds.hpp"
#include "game/gates/GameGateVertical2Part.hpp"

namespace game {

// The game's embedded data files and the classes it hands to the framework at start.
// Stores, gates and screens join these lists as they are built.
struct GameData {
    static std::shared_ptr<const pugi::xml_document> applicationDescriptor();
    static std::shared_ptr<const pugi::xml_document> forms();
    // The asset stores, in the order the manager loads them.
    static std::vector<ambrix::DepositaryClass> depositaries();
    static std::vector<ambrix::GateClass> gates() {
        return {ambrix::GateClass::of<GameGate>(), ambrix::GateClass::of<GameGateBlinds>(),
                ambrix::GateClass::of<GameGateVertical2Part>()};
    }
    // In the order the main class hands its screens to the framework.
    static std::vector<ambrix::FormClass> forms_classes() {
        return {ambrix::FormClass::of<GameMainMenuForm>(GameMainMenuForm::CLASS_PATH),
                ambrix::FormClass::of<GameIntroSlidesForm>(GameIntroSlidesForm::CLASS_PATH),
                ambrix::FormClass::of<GameSettingsForm>(GameSettingsForm::CLASS_PATH),
                ambrix::FormClass::of<GameCreditsForm>(GameCreditsForm::CLASS_PATH),
                ambrix::FormClass::of<GameSelectTypeForm>(GameSelectTypeForm::CLASS_PATH),
                ambrix::FormClass::of<GameLevelForm>(GameLevelForm::CLASS_PATH),
                ambrix::FormClass::of<GameCompleteForm>(GameCompleteForm::CLASS_PATH),
                ambrix::FormClass::of<GameHelpForm>(GameHelpForm::CLASS_PATH),
                ambrix::FormClass::of<GameBuyCrystalsForm>(GameBuyCrystalsForm::CLASS_PATH),
                ambrix::FormClass::of<GameBuyLifeForm>(GameBuyLifeForm::CLASS_PATH),
                ambrix::FormClass::of<GameFartuneForm>(GameFartuneForm::CLASS_PATH),
                ambrix::FormClass::of<GameFaceBookFriendsForm>(GameFaceBookFriendsForm::CLASS_PATH)};
    }

    // Parses an embedded file; nothing (and a log line) when it is missing or malformed.
    static std::shared_ptr<const pugi::xml_document> embeddedXml(const std::string& path);
};

}  // namespace game

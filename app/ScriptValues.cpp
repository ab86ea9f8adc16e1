/*
 * Reads the running game's state as text for the print and expect commands, and for finding the
 * screen a tap is meant for. The singletons are asked whether they exist before they are fetched,
 * and a missing one reads as NO_VALUE.
 */
#include "app/ScriptValues.hpp"

#include "framework/core/LogText.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameLifes.hpp"
#include "game/GameStore.hpp"

namespace app {

std::string topScreenName() {
    using Manager = ambrix::AmbrixGameFrameworkFormManager;
    if (!Manager::exists() || Manager::instance().openForms().empty()) return NO_VALUE;
    const auto& structure = Manager::instance().openForms().back()->formStructure();
    return structure ? structure->name() : NO_VALUE;
}

std::string currentValue(const ScriptValue& value) {
    using Kind = ScriptValue::Kind;
    using game::GameLifes;
    using game::GameStore;
    if (value.kind == Kind::Screen) return topScreenName();
    if (value.kind == Kind::Lives) return GameLifes::exists() ? ambrix::logText(GameLifes::instance().lifes()) : NO_VALUE;
    // Screen and lives are answered above because they do not need the store; what remains does.
    if (!GameStore::exists()) return NO_VALUE;
    const GameStore& store = GameStore::instance();
    switch (value.kind) {
        case Kind::Coins:
            return ambrix::logText(store.getCoints());
        case Kind::Crystals:
            return ambrix::logText(store.getCrystals());
        case Kind::Best:
            return ambrix::logText(store.getScore(value.pack, value.mode));
        case Kind::Unlocked:
            // The store tells whether a mode is locked and the script asks the opposite, so a
            // locked mode reads "false".
            return ambrix::logText(!store.isModeLocked(value.pack, value.mode));
        default:
            return NO_VALUE;
    }
}

}  // namespace app

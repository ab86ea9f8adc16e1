/*
 * Collects the names that scripts and --round are checked against, from the forms document, the
 * game's rules and the mode constants.
 */
#include "app/GameVocabulary.hpp"

#include "game/GameData.hpp"
#include "game/GameEngine.hpp"
#include "game/games/structure/GameStructure.hpp"

namespace app {

ScriptVocabulary gameVocabulary() {
    ScriptVocabulary vocabulary;
    if (auto forms = game::GameData::forms()) {
        for (pugi::xml_node form : forms->child("forms").children("form"))
            vocabulary.screens.push_back(form.child_value("name"));
    }
    auto rules = game::GameData::embeddedXml(game::GameEngine::CONFIGURATION_FILE);
    // Without a rules document the structure is built on an empty node, so a missing file is not
    // dereferenced.
    game::GameStructure structure(rules ? rules->child("game") : pugi::xml_node());
    for (const auto& [id, pack] : structure.packs()) vocabulary.packs.push_back(id);
    using game::ModeStructure;
    vocabulary.modes = {ModeStructure::EASY, ModeStructure::MEDIUM, ModeStructure::HARD};
    return vocabulary;
}

}  // namespace app

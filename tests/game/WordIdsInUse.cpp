#include "tests/game/WordIdsInUse.hpp"

#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormValues.hpp"
#include "framework/forms/FormsDocument.hpp"
#include "game/GameData.hpp"
#include "game/games/structure/GameStructure.hpp"

namespace test {
namespace {

void addModeTitles(std::set<std::string>& ids) {
    auto rules = game::GameData::embeddedXml("game.xml");
    if (!rules) return;
    const game::GameStructure structure(rules->child("game"));
    for (const auto& [packId, pack] : structure.packs()) {
        for (const char* mode : {game::ModeStructure::EASY, game::ModeStructure::MEDIUM, game::ModeStructure::HARD}) {
            ids.insert(pack->getMode(mode).name());
        }
    }
}

void addFormCaptions(std::set<std::string>& ids) {
    auto forms = game::GameData::forms();
    if (!forms) return;
    for (pugi::xml_node form : ambrix::FormsDocument::forms(*forms)) {
        const ambrix::FormStructure screen(ambrix::FormValues::text(form.child(ambrix::FormsDocument::NAME)), forms);
        for (const auto& item : screen.structure()) ids.insert(item.caption());
    }
}

}  // namespace

std::set<std::string> wordIdsInUse() {
    std::set<std::string> ids;
    addModeTitles(ids);
    addFormCaptions(ids);
    ids.erase("");  // an element without a caption shows no word
    return ids;
}

}  // namespace test

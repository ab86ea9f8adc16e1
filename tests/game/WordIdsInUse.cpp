/*
 * Collects the word ids in one set, so an id shared by several packs or screens appears once.
 */
#include "tests/game/WordIdsInUse.hpp"

#include "game/GameData.hpp"
#include "game/games/structure/GameStructure.hpp"
#include "tests/support/ScreenWords.hpp"

namespace test {
namespace {

void addModeTitles(std::set<std::string>& ids) {
    auto rules = game::GameData::embeddedXml("game.xml");
    // Without the rules file no titles are added, and the caller still gets the screens' ids.
    if (!rules) return;
    const game::GameStructure structure(rules->child("game"));
    for (const auto& [packId, pack] : structure.packs()) {
        for (const char* mode : {game::ModeStructure::EASY, game::ModeStructure::MEDIUM, game::ModeStructure::HARD}) {
            ids.insert(pack->getMode(mode).name());
        }
    }
}

}  // namespace

std::set<std::string> wordIdsInUse() {
    std::set<std::string> ids;
    addModeTitles(ids);
    // Ids already present are not taken over again.
    ids.merge(screenWordIds());
    ids.erase("");  // an element without a caption shows no word
    return ids;
}

}  // namespace test

#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameEngine.hpp"
#include "game/games/Game.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Touch.hpp"
#include "tests/game/piano/FieldLayersWorld.hpp"

namespace test {

// The play field of one shipped pack on a stage of its own: the pack selected, and the
// field's atlas store holding a small generated region for every name the pack uses
// (its marker, two frames per target skin, one per debris, its background and
// decorations), on top of what FieldLayersWorld provides. Taps go through the display
// list's real touch processing. Rebuild it after Singletons::resetAll().
class PlayFieldFixture {
public:
    explicit PlayFieldFixture(const std::string& packID = "1") : world(regionsOf(packID)) {}

    // A round of the pack, registered as the current round, so tiles made from now on
    // report to it.
    std::shared_ptr<game::Game> startRound() {
        auto round = game::Game::create(nullptr);
        EXPECT_NE(round, nullptr);
        return round;
    }

    // The pack's tile kind under `key`.
    static nlohmann::json kind(const std::string& key) { return game::GameEngine::instance().getCurrentPack()->tilesSet().at(key); }

    // One finger down and up at a point of the stage.
    void tap(double x, double y) {
        pyrel::TouchProcessor touches;
        touches.enqueue(0, pyrel::TouchPhase::BEGAN, x, y);
        touches.enqueue(0, pyrel::TouchPhase::ENDED, x, y);
        touches.process(*stage);
    }

    FieldLayersWorld world;
    std::shared_ptr<pyrel::Stage> stage = std::make_shared<pyrel::Stage>();

private:
    // Selects the pack first, so the regions follow its names.
    static std::vector<FieldRegion> regionsOf(const std::string& packID) {
        auto& engine = game::GameEngine::instance();
        engine.setCurrentPackID(packID);
        auto pack = engine.getCurrentPack();
        // Names the base world defines already.
        const std::set<std::string> taken{FieldLayersWorld::BG, FieldLayersWorld::DECO, FieldLayersWorld::DEBRIS_SINGLE,
                                          FieldLayersWorld::DEBRIS_MULTI};
        std::vector<FieldRegion> regions{{pack->tileNo(), 4, 4}};
        std::set<std::string> named;
        auto add = [&](const std::string& prefix, int frames) {
            if (prefix.empty() || taken.count(prefix) != 0 || !named.insert(prefix).second) return;
            for (int i = 1; i <= frames; ++i) regions.push_back({prefix + "000" + std::to_string(i), 4, 4});
        };
        for (const auto& kind : pack->tilesSet()) {
            add(kind.value("skin", ""), 2);
            add(kind.value("die", ""), 1);
        }
        add(pack->backgroundAsset(), 1);
        add(pack->bgElemements(), 2);
        return regions;
    }
};

}  // namespace test

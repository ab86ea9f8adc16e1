#include "game/depositary/GameDepositary.hpp"

#include <array>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"

namespace game {
namespace {

using Atlas = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
using Paths = std::array<const char*, 3>;

constexpr Paths DESCRIPTIONS = {"dep/xml/assets_games_01.xml", "dep/xml/assets_games_02.xml", "dep/xml/assets_games_03.xml"};
constexpr Paths FULL_SIZE_IOS = {"dep/png/x2/assets_games_01.atf", "dep/png/x2/assets_games_02.atf",
                                 "dep/png/x2/assets_games_03.atf"};
constexpr Paths FULL_SIZE = {"dep/png/x2/assets_games_01_opt.png", "dep/png/x2/assets_games_02_opt.png",
                             "dep/png/x2/assets_games_03_opt.png"};
constexpr Paths HALF_SIZE = {"dep/png/x1/assets_games_01_opt.png", "dep/png/x1/assets_games_02_opt.png",
                             "dep/png/x1/assets_games_03_opt.png"};

std::vector<Atlas::PageSource> sources(const Paths& paths) { return {paths.begin(), paths.end()}; }

// The iOS test is made once, as the store is created.
Atlas::PageImages images() {
    const bool iOS = ambrix::AmbrixGameFrameworkAddons::instance().isIOs();
    return Atlas::PageImages::sets(sources(iOS ? FULL_SIZE_IOS : FULL_SIZE), sources(HALF_SIZE));
}

}  // namespace

GameDepositary::GameDepositary() : Atlas(NAME, sources(DESCRIPTIONS), images()) {}

}  // namespace game

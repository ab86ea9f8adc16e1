#pragma once
#include <string>

#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

namespace game {

// The file lists of a game atlas store of three pages named "assets_<set>_01" .. "_03":
// descriptions under "dep/xml/", full-size images under "dep/png/x2/" (".atf" on iOS,
// "_opt.png" elsewhere) and half-size PNG images under "dep/png/x1/".
struct AtlasPages {
    using Atlas = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;

    static constexpr int COUNT = 3;

    static std::vector<Atlas::PageSource> descriptions(const std::string& set);
    // The iOS test is made once per call, as the store is created.
    static Atlas::PageImages images(const std::string& set);
};

}  // namespace game

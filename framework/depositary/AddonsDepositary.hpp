#pragma once
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

namespace ambrix {

// The hub's own atlas store: no pages, no layout library, no layout description; it
// serves the framework's own views from the symbols built into the application and
// completes one native frame after it is made.
class AddonsDepositary : public AmbrixGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr const char* NAME = "addon_atlas";

    AddonsDepositary();
};

}  // namespace ambrix

#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 6, the moon: grey dusty regolith seen from above, pitted with craters and
// crossed by rover tracks; larger craters as decorations; three moon labs standing (a
// white dome, a tower whose beacon blinks, a module with blue solar wings).
class MoonLabsArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 4, the sea: deep blue water seen from above, rippling in rows; white wave crests;
// three boats seen from above, bow up (a red speedboat throwing foam, a sailing boat, a
// green tug with tyre fenders).
class BoatsArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

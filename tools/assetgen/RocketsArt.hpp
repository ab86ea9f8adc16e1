#pragma once
#include "tools/assetgen/PackArt.hpp"

namespace assetgen {

// Pack 5, the launch pad at night: dark concrete slabs seen from above, with hazard
// stripes, pad rings, soot and marker lights; twinkling star flares; two rockets
// standing, engines firing (a white one with red fins and an orange flame, a steel-blue
// one with a blue plasma flame).
class RocketsArt {
public:
    static PackArt pack();
};

}  // namespace assetgen

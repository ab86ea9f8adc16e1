#pragma once
#include <string>
#include <vector>

#include "tools/assetgen/SoundLayer.hpp"

namespace assetgen {

// A named effect as a recipe: its length and its layers.
struct EffectRecipe {
    std::string name;
    double seconds;
    std::vector<SoundLayer> layers;
};

// The game's sound effects (everything in the sound library but the piano notes and the
// music), each a short synthesised sound of its own. Mono at LayeredSound::RATE.
class Effects {
public:
    static constexpr double PEAK_DB = -3;

    static std::vector<EffectRecipe> recipes();
    static std::vector<float> render(const EffectRecipe& recipe);
};

}  // namespace assetgen

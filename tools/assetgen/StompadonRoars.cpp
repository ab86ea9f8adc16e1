/*
 * Turns a table of roars into effect recipes. Each row becomes a stack of layers: a sawtooth growl
 * and a noisy breath through the same vowel, a square wave an octave below the growl, and a thud
 * with debris for each stomp.
 */
#include "tools/assetgen/StompadonRoars.hpp"

#include "tools/assetgen/EffectParts.hpp"

namespace assetgen {
namespace {

using namespace parts;

struct Roar {
    double seconds;
    std::vector<double> pitch;
    std::vector<Formant> vowel;
    std::vector<double> stomps;  // seconds at which a foot comes down
    double flutterHz;
    double breath;
};

Layers layersOf(const Roar& roar) {
    Layers layers;
    // The growl starts at 0.02 s and is shortened by as much, so it ends at roar.seconds. The
    // pitch points spread over that length: 70, 95, 60 in a 1.2 s roar fall at 0.02, 0.61 and 1.2
    // s.
    SoundLayer growl = tone(Wave::Saw, 0.02, roar.seconds - 0.02, roar.pitch, 2.2, roar.seconds * 0.7);
    growl.attack = 0.09;
    growl.vibratoHz = roar.flutterHz;
    growl.vibratoDepth = 0.07;
    growl.wander = 0.05;
    growl.formants = roar.vowel;
    layers.push_back(growl);

    // A rumble an octave below gives the roar its weight.
    std::vector<double> sub;
    for (double hz : roar.pitch) sub.push_back(hz / 2);
    SoundLayer body = tone(Wave::Square, 0.02, roar.seconds - 0.02, sub, 0.35, roar.seconds * 0.6);
    body.attack = 0.1;
    body.lowPassHz = 260;
    body.wander = 0.05;
    layers.push_back(body);

    // The empty pitch path leaves the noise white, so the vowel's formants give it its colour.
    SoundLayer breath = noise(0, roar.seconds, {}, 1, roar.breath, roar.seconds * 0.5);
    breath.attack = 0.05;
    breath.formants = roar.vowel;
    layers.push_back(breath);

    for (double at : roar.stomps) {
        thud(layers, at, 1.3);
        layers.push_back(noise(at + 0.01, 0.25, {900, 300}, 1.2, 0.35, 0.07));  // debris
    }
    return layers;
}

}  // namespace

std::vector<EffectRecipe> StompadonRoars::recipes() {
    const std::vector<Formant> aa{{650, 5}, {1080, 6}, {2650, 8}};
    const std::vector<Formant> oo{{350, 5}, {700, 6}, {2400, 8}};
    const std::vector<Formant> ae{{800, 4}, {1400, 6}, {2600, 8}};
    const std::vector<Formant> uh{{500, 5}, {900, 6}, {2300, 8}};
    const std::vector<Formant> ah{{700, 4}, {1200, 5}, {2500, 7}};
    const std::vector<Roar> roars{
        {1.2, {70, 95, 60}, aa, {0.0, 0.6}, 31, 0.5},
        {1.0, {55, 48, 40}, oo, {0.0}, 24, 0.4},
        {1.4, {90, 130, 85, 70}, ae, {}, 36, 0.6},
        {0.8, {48, 42}, uh, {0.0, 0.28, 0.55}, 22, 0.3},
        {1.6, {60, 110, 75, 50}, ah, {0.9}, 28, 0.7},
    };
    std::vector<EffectRecipe> recipes;
    // A row's place gives the sound its number, so moving rows renames sounds. The extra 0.1 s
    // leaves room for late debris: the fourth roar's last stomp, at 0.55 s, sheds it until 0.81 s,
    // past the roar's own 0.8 s.
    for (std::size_t i = 0; i < roars.size(); ++i)
        recipes.push_back({"AssetStompadon" + std::to_string(i + 1), roars[i].seconds + 0.1, layersOf(roars[i])});
    return recipes;
}

}  // namespace assetgen

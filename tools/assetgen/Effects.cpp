/*
 * Describes the game's sound effects as layered recipes and renders a recipe into samples. Each
 * builder places layers from EffectParts on a time line in seconds and returns them with a name
 * and a total length. recipes() gathers the results and adds the roars from StompadonRoars at the
 * end. render() takes one recipe at a time and seeds its noise from the name, so renaming an
 * effect also changes how its noise comes out.
 */
#include "tools/assetgen/Effects.hpp"

#include <cstdint>

#include "tools/assetgen/EffectParts.hpp"
#include "tools/assetgen/LayeredSound.hpp"
#include "tools/assetgen/NoiseSource.hpp"
#include "tools/assetgen/StompadonRoars.hpp"

namespace assetgen {
namespace {

using namespace parts;

// FNV-1a: the noise of each effect is seeded by its name.
std::uint64_t seedOf(const std::string& name) {
    std::uint64_t hash = 14695981039346656037ULL;
    // The product wraps modulo 2^64, as unsigned arithmetic guarantees. Reading the name as
    // unsigned char keeps a byte above 127 from being sign-extended, so the seed is the same on
    // any platform.
    for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

EffectRecipe miss() {
    Layers layers;
    thud(layers, 0, 1);
    // The buzz waits 0.06 s so that the thud is heard first, and it ends at 0.56, inside the 0.6 s
    // of the effect.
    SoundLayer buzz = tone(Wave::Saw, 0.06, 0.5, {240, 90}, 0.45, 0.3);
    buzz.lowPassHz = 1400;
    buzz.vibratoHz = 28;
    buzz.vibratoDepth = 0.05;
    layers.push_back(buzz);
    return {"AssetMiss", 0.6, layers};
}

EffectRecipe boom() {
    Layers layers{
        noise(0, 1.4, {2500, 700, 200}, 0.5, 1, 0.22),
        noise(0, 1.4, {90, 55}, 1, 0.9, 0.45),
        tone(Wave::Sine, 0, 1.3, {70, 28}, 0.8, 0.4),
    };
    // Seven cracks, 0.11 s apart, run from 0.05 to 0.71 s. They climb from 1500 to 3900 Hz while
    // their level falls from 0.3 to 0.075. The 1500.0 keeps the sum a double, since a braced list
    // of doubles refuses a computed int.
    for (int crack = 0; crack < 7; ++crack)
        layers.push_back(noise(0.05 + crack * 0.11, 0.04, {1500.0 + crack * 400}, 3, 0.3 * (1 - crack / 8.0), 0.01));
    return {"AssetBoom", 1.5, layers};
}

EffectRecipe alert() {
    Layers layers;
    for (double start : {0.0, 0.2}) {
        SoundLayer beep = tone(Wave::Square, start, 0.14, {988}, 0.5);
        beep.lowPassHz = 5000;
        layers.push_back(beep);
        // A sine one octave above the square brightens the beep.
        layers.push_back(tone(Wave::Sine, start, 0.14, {1976}, 0.2));
    }
    return {"AssetAlert", 0.4, layers};
}

EffectRecipe tikTak() {
    Layers layers{
        noise(0, 0.03, {4200}, 5, 1, 0.004),
        tone(Wave::Sine, 0, 0.03, {2600}, 0.4, 0.006),
        noise(0.16, 0.04, {1700}, 4, 0.9, 0.006),
        tone(Wave::Sine, 0.16, 0.04, {1100}, 0.4, 0.01),
    };
    // These layers last 0.03 or 0.04 s and decay within a few milliseconds, so a slower attack
    // would blunt the click. The loop also replaces the attack that noise() set.
    for (SoundLayer& layer : layers) layer.attack = 0.0005;
    return {"AssetTikTak", 0.3, layers};
}

// A whoosh: a swelling noise band gliding along `band`, with a faint whistle along `whistle`.
EffectRecipe whoosh(std::string name, double seconds, std::vector<double> band, std::vector<double> whistle) {
    // Attack and decay scale with the length, so a short whoosh keeps the shape of a long one: 0.9
    // s gives 0.315 and 0.36. The whistle below uses the same two factors to swell along with the
    // air.
    SoundLayer air = noise(0, seconds, std::move(band), 2.5, 1, seconds * 0.4);
    air.attack = seconds * 0.35;
    SoundLayer pitch = tone(Wave::Sine, 0, seconds, std::move(whistle), 0.25, seconds * 0.4);
    pitch.attack = seconds * 0.35;
    pitch.vibratoHz = 6;
    pitch.vibratoDepth = 0.02;
    return {std::move(name), seconds + 0.05, {air, pitch}};
}

// Bells one after the other, each `step` seconds after the last, ending in a glint.
EffectRecipe chimes(std::string name, const std::vector<const char*>& notes, double step, double decay) {
    Layers layers;
    double at = 0;
    for (const char* pitch : notes) {
        bell(layers, at, note(pitch), 0.8, decay);
        at += step;
    }
    // After the loop, `at` lies one step past the last bell. For AssetAddCrystals the bells fall
    // at 0, 0.08 and 0.16, the glint at 0.24, and the effect lasts 0.24 + 5 * 0.18 = 1.14 s.
    sparkle(layers, at, 6500, 0.3);
    return {std::move(name), at + decay * 5, layers};
}

EffectRecipe farthuneArpeggio() {
    Layers layers;
    const char* const notes[] = {"c6", "e6", "g6", "c7", "e7", "g7"};
    for (int i = 0; i < 6; ++i) {
        // Bells start 0.07 s apart but ring for 0.75, so they overlap into a chord. The last one
        // ends at 1.1 s, just inside the 1.2 s total.
        const double at = i * 0.07;
        bell(layers, at, note(notes[i]), 0.7, 0.15);
        sparkle(layers, at + 0.02, 6000 + i * 500.0, 0.3);
    }
    return {"AssetBonusFarthune", 1.2, layers};
}

EffectRecipe coinDrop() {
    Layers layers;
    // The gaps shrink from 0.16 to 0.04 s, as with a coin settling. The level drops by 0.7 per
    // bounce, from 1 to about 0.17, and it shortens the ring too, from a decay of 0.11 to about
    // 0.035.
    const double bounces[] = {0, 0.16, 0.28, 0.36, 0.42, 0.46};
    double level = 1;
    for (double at : bounces) {
        for (double hz : {2850.0, 4120.0, 5370.0}) {
            // Higher partials are weaker in proportion to their pitch: 4120 Hz gets about 0.69 of
            // the bounce's level.
            SoundLayer ring = tone(Wave::Sine, at, 0.3, {hz}, level * 2850 / hz, 0.02 + 0.09 * level);
            ring.attack = 0.0005;
            layers.push_back(ring);
        }
        layers.push_back(noise(at, 0.01, {6000}, 2, 0.3 * level, 0.002));
        level *= 0.7;
    }
    return {"AssetMinusGold", 0.8, layers};
}

EffectRecipe click() {
    Layers layers{noise(0, 0.03, {2500}, 3, 1, 0.004), tone(Wave::Sine, 0, 0.03, {1500}, 0.5, 0.006)};
    // Index 1 is the sine, so this line depends on the order of the list above.
    layers[1].attack = 0.0005;
    return {"AssetSoundClick", 0.05, layers};
}

// A short brass call: the motif in even steps, its last note held over the motif's chord.
EffectRecipe fanfare(std::string name, const std::vector<const char*>& motif, double step) {
    Layers layers;
    // Needs a motif of at least one note, because the last is read without a check. Writing i + 1
    // < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < motif.size(); ++i) brass(layers, static_cast<double>(i) * step, step * 0.9, note(motif[i]), 0.6);
    const double end = static_cast<double>(motif.size() - 1) * step;
    brass(layers, end, 0.5, note(motif.back()), 0.8);
    // At most the first three notes join the held one. AssetPack1 plays c5, e5 and g5 at 0, 0.11
    // and 0.22, then holds c6 from 0.33 with those three beneath it; AssetPack6 leaves its fourth
    // note out of the chord.
    for (std::size_t i = 0; i + 1 < motif.size() && i < 3; ++i) brass(layers, end, 0.5, note(motif[i]), 0.3);
    sparkle(layers, end + 0.05, 7000, 0.2);
    return {std::move(name), end + 0.6, layers};
}

EffectRecipe unlockLevel() {
    Layers layers{noise(0, 0.03, {2000}, 3, 0.8, 0.005), tone(Wave::Sine, 0, 0.08, {400, 200}, 0.5, 0.03)};
    bell(layers, 0.08, note("g5"), 0.7, 0.2);
    bell(layers, 0.2, note("d6"), 0.8, 0.3);
    sparkle(layers, 0.3, 6500, 0.3);
    return {"AssetUnlockLevel", 1.2, layers};
}

EffectRecipe addLife() {
    Layers layers;
    const char* const notes[] = {"c5", "e5", "g5"};
    for (int i = 0; i < 3; ++i) {
        SoundLayer pluck = tone(Wave::Triangle, i * 0.06, 0.3, {note(notes[i])}, 0.7, 0.15);
        pluck.attack = 0.002;
        layers.push_back(pluck);
    }
    // The top note falls on the next 0.06 step after the three plucks, and a bell an octave higher
    // doubles it.
    SoundLayer top = tone(Wave::Triangle, 0.18, 0.5, {note("c6")}, 0.8, 0.25);
    top.attack = 0.002;
    layers.push_back(top);
    bell(layers, 0.18, note("c7"), 0.4, 0.15);
    return {"AssetAddLife", 0.9, layers};
}

EffectRecipe confety() {
    Layers layers;
    for (double at : {0.0, 0.12}) {
        layers.push_back(noise(at, 0.08, {1200}, 0.7, 1, 0.02));
        layers.push_back(tone(Wave::Sine, at, 0.1, {300, 120}, 0.6, 0.03));
    }
    const char* const notes[] = {"c6", "e6", "g6", "c7"};
    for (int i = 0; i < 4; ++i) bell(layers, 0.2 + i * 0.08, note(notes[i]), 0.6, 0.2);
    // Glitter falling at scattered moments; a fixed seed keeps them where they are.
    NoiseSource scatter(0xC0FFEE);
    for (int i = 0; i < 12; ++i) {
        // next() lies in [-1, 1), so the glints start between 0.25 and 1.25 s and their pitch lies
        // between 5000 and 10000 Hz. Time is drawn before pitch; swapping the two would scatter
        // them differently.
        const double at = 0.25 + 0.5 * (scatter.next() + 1);
        sparkle(layers, at, 5000 + 2500 * (scatter.next() + 1), 0.25);
    }
    return {"AssetConfety", 1.6, layers};
}

// Falling notes on a muted brass, the last one held and wobbling.
EffectRecipe lament(std::string name, const std::vector<const char*>& notes, double step, double last) {
    Layers layers;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool final = i + 1 == notes.size();
        const double hz = note(notes[i]);
        // Each note sags by 2 percent, and the earlier ones stop at 0.92 of a step to leave a
        // small gap. AssetGameOver starts its last note at 3 * 0.38 = 1.14 s and holds it for 1 s,
        // 2.19 s in total with the margin.
        SoundLayer voice = tone(Wave::Saw, static_cast<double>(i) * step, final ? last : step * 0.92, {hz, hz * 0.98}, 0.7,
                                final ? last * 0.6 : 0);
        voice.attack = 0.03;
        // The first resonance moves with the pitch, while the second stays at 1100 Hz for each
        // note.
        voice.formants = {{hz * 1.5, 2}, {1100, 4}};
        voice.vibratoHz = final ? 5 : 0;
        voice.vibratoDepth = final ? 0.02 : 0;
        layers.push_back(voice);
    }
    return {std::move(name), static_cast<double>(notes.size() - 1) * step + last + 0.05, layers};
}

EffectRecipe farthuneStart() {
    // The swirl climbs two octaves, from 300 to 1200 Hz, and the bell enters at 0.6 s, before it
    // ends at 0.7, so there is no gap.
    SoundLayer swirl = tone(Wave::Sine, 0, 0.7, {300, 600, 1200}, 0.5, 0);
    swirl.attack = 0.1;
    swirl.vibratoHz = 9;
    swirl.vibratoDepth = 0.06;
    Layers layers{swirl};
    bell(layers, 0.6, note("c7"), 0.8, 0.2);
    sparkle(layers, 0.65, 6000, 0.3);
    sparkle(layers, 0.75, 7500, 0.25);
    return {"AssetFathuneStart", 1.7, layers};
}

EffectRecipe errorBuzz() {
    Layers layers;
    for (double at : {0.0, 0.17}) {
        SoundLayer low = tone(Wave::Square, at, 0.13, {150}, 0.7);
        low.lowPassHz = 1800;
        // The saw is 5 Hz above the square, so the two drift against each other and the buzz
        // sounds rough.
        SoundLayer beat = tone(Wave::Saw, at, 0.13, {155}, 0.4);
        beat.lowPassHz = 1800;
        layers.push_back(low);
        layers.push_back(beat);
    }
    return {"AssetDontHaveCrystals", 0.32, layers};
}

void clunk(Layers& layers, double at, double level) {
    thud(layers, at, level);
    layers.push_back(noise(at, 0.06, {700}, 2, 0.7 * level, 0.015));
    layers.push_back(tone(Wave::Sine, at, 0.2, {1250}, 0.25 * level, 0.05));
    layers.push_back(tone(Wave::Sine, at, 0.2, {1870}, 0.15 * level, 0.04));
}

EffectRecipe gate(std::string name, bool closing) {
    const double clunkAt = closing ? 0.38 : 0;
    const double airAt = closing ? 0 : 0.08;
    // The vector type is spelled out because a bare braced list cannot be an operand of the
    // conditional operator.
    SoundLayer air = noise(airAt, 0.42, closing ? std::vector<double>{2500, 500} : std::vector<double>{500, 2800}, 2, 0.6, 0.2);
    air.attack = 0.15;
    Layers layers{air};
    clunk(layers, clunkAt, closing ? 1 : 0.6);
    return {std::move(name), closing ? 0.9 : 0.7, layers};
}

}  // namespace

std::vector<EffectRecipe> Effects::recipes() {
    std::vector<EffectRecipe> recipes{
        miss(),
        boom(),
        alert(),
        tikTak(),
        whoosh("AssetBonusSlow", 0.9, {3500, 1200, 300}, {1100, 250}),
        farthuneArpeggio(),
        whoosh("AssetRotateScreen", 0.6, {300, 1200, 3500}, {220, 880}),
        chimes("AssetAddCrystals", {"g6", "c7", "e7"}, 0.08, 0.18),
        chimes("AssetMinusCrystals", {"e7", "c7", "g6"}, 0.08, 0.18),
        coinDrop(),
        click(),
        fanfare("AssetPack1", {"c5", "e5", "g5", "c6"}, 0.11),
        fanfare("AssetPack2", {"g4", "g4", "c5", "e5"}, 0.1),
        fanfare("AssetPack3", {"e5", "g5", "e5", "c6"}, 0.12),
        fanfare("AssetPack4", {"d5", "f#5", "a5", "d6"}, 0.1),
        fanfare("AssetPack5", {"f4", "a4", "c5", "f5"}, 0.13),
        fanfare("AssetPack6", {"a4", "c#5", "e5", "c#5", "a5"}, 0.09),
        unlockLevel(),
        addLife(),
        confety(),
        lament("AssetGameOver", {"g4", "f#4", "f4", "e4"}, 0.38, 1.0),
        farthuneStart(),
        lament("AssetFarthuneFail", {"e4", "d#4", "d4"}, 0.3, 0.7),
        errorBuzz(),
        gate("AssetGateClose", true),
        gate("AssetGateOpen", false),
    };
    // The roars are moved rather than copied, which leaves their layer lists where they are in
    // memory.
    for (EffectRecipe& roar : StompadonRoars::recipes()) recipes.push_back(std::move(roar));
    return recipes;
}

std::vector<float> Effects::render(const EffectRecipe& recipe) {
    LayeredSound sound(recipe.seconds, 1, false, seedOf(recipe.name));
    sound.add(recipe.layers);
    // finish() is called on an rvalue, so `sound` is given up here and must not be used
    // afterwards.
    return std::move(sound).finish(PEAK_DB);
}

}  // namespace assetgen

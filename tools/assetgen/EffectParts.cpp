/*
 * Turns a few numbers, such as start, pitch and level, into sound layers. tone() fills in the
 * common fields and noise() builds on it, while the group builders append to the caller's list, so
 * several can be stacked in one effect. Nothing is rendered here, and start and length are in
 * seconds.
 */
#include "tools/assetgen/EffectParts.hpp"

#include "tools/assetgen/NoteNames.hpp"

namespace assetgen::parts {

double note(std::string_view name) { return NoteNames::frequency(NoteNames::midi(name).value()); }

SoundLayer tone(Wave wave, double start, double length, std::vector<double> hz, double level, double decay) {
    SoundLayer layer;
    layer.wave = wave;
    layer.start = start;
    layer.length = length;
    layer.hz = std::move(hz);
    layer.level = level;
    layer.decay = decay;
    return layer;
}

SoundLayer noise(double start, double length, std::vector<double> band, double q, double level, double decay) {
    SoundLayer layer = tone(Wave::Noise, start, length, std::move(band), level, decay);
    layer.bandQ = q;
    layer.attack = 0.002;
    return layer;
}

void bell(Layers& into, double start, double hz, double level, double decay) {
    // Ratios of a free bar's modes, each quieter and shorter than the one below.
    constexpr double RATIOS[] = {1.0, 2.76, 5.40};
    constexpr double LEVELS[] = {1.0, 0.35, 0.15};
    // At 1000 Hz the modes ring at 1000, 2760 and 5400 Hz, with the decay divided by 1, 2 and 3.
    // They share one length of five decays.
    for (int mode = 0; mode < 3; ++mode) {
        SoundLayer layer = tone(Wave::Sine, start, decay * 5, {hz * RATIOS[mode]}, level * LEVELS[mode], decay / (1 + mode));
        layer.attack = 0.001;
        into.push_back(layer);
    }
}

void thud(Layers& into, double start, double level) {
    SoundLayer body = tone(Wave::Sine, start, 0.35, {110, 42}, level, 0.09);
    body.attack = 0.002;
    into.push_back(body);
    into.push_back(noise(start, 0.15, {180}, 0.8, level * 0.6, 0.04));
}

void brass(Layers& into, double start, double length, double hz, double level) {
    SoundLayer layer = tone(Wave::Saw, start, length, {hz}, level, length * 2);
    layer.attack = 0.025;
    // The cutoffs follow the pitch, so high and low notes keep a similar colour: 440 Hz gives 2200
    // here and 1320 for the square below.
    layer.lowPassHz = hz * 5;
    layer.vibratoHz = 5.5;
    layer.vibratoDepth = 0.004;
    into.push_back(layer);
    SoundLayer body = tone(Wave::Square, start, length, {hz}, level * 0.25, length * 2);
    body.attack = 0.02;
    body.lowPassHz = hz * 3;
    into.push_back(body);
}

void sparkle(Layers& into, double start, double hz, double level) {
    // The noise sits above the ping: 6500 Hz puts its band at 11050.
    into.push_back(noise(start, 0.05, {hz * 1.7}, 4, level, 0.012));
    SoundLayer glint = tone(Wave::Sine, start, 0.08, {hz}, level * 0.4, 0.02);
    glint.attack = 0.001;
    into.push_back(glint);
}

}  // namespace assetgen::parts

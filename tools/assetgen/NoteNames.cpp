/*
 * Converts between MIDI numbers and note names through one table whose index is the number of
 * semitones above c. name() and midi() read it in opposite directions, and frequency() works from
 * the number alone.
 */
#include "tools/assetgen/NoteNames.hpp"

#include <array>
#include <cmath>

namespace assetgen {
namespace {

constexpr std::array<std::string_view, 12> PITCH_CLASSES{"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
constexpr int SEMITONES = 12;

}  // namespace

std::vector<std::string> NoteNames::all() {
    std::vector<std::string> names;
    // The dereference needs name() to succeed, which holds while LOWEST is at least 12.
    for (int midi = LOWEST; midi <= HIGHEST; ++midi) names.push_back(*name(midi));
    return names;
}

std::optional<std::string> NoteNames::name(int midi) {
    if (midi < SEMITONES) return std::nullopt;
    // For 61: 61 / 12 - 1 = 4 and 61 % 12 = 1, hence "c#4".
    const int octave = midi / SEMITONES - 1;
    return std::string(PITCH_CLASSES[static_cast<std::size_t>(midi % SEMITONES)]) + std::to_string(octave);
}

std::optional<int> NoteNames::midi(std::string_view name) {
    // The longest pitch class that prefixes the name ("c#" before "c"), then the octave.
    std::size_t letters = 0;
    int pitchClass = -1;
    for (int index = 0; index < SEMITONES; ++index) {
        const std::string_view candidate = PITCH_CLASSES[static_cast<std::size_t>(index)];
        if (name.starts_with(candidate) && candidate.size() > letters) {
            letters = candidate.size();
            pitchClass = index;
        }
    }
    const std::string_view octave = name.substr(letters);
    // Only one octave digit is accepted, so "c10", which name(132) produces, gives nothing here.
    if (pitchClass < 0 || octave.empty() || octave.size() > 1 || octave[0] < '0' || octave[0] > '9') return std::nullopt;
    return (octave[0] - '0' + 1) * SEMITONES + pitchClass;
}

double NoteNames::frequency(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace assetgen

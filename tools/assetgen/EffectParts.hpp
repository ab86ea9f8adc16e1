#pragma once
#include <string_view>
#include <vector>

#include "tools/assetgen/SoundLayer.hpp"

// Building blocks the effect recipes are written with: single layers and the small
// groups of layers (a bell, a thud, a brass note) that several effects share.
namespace assetgen::parts {

using Layers = std::vector<SoundLayer>;

// The pitch of a note name such as "c#5" (see NoteNames); a name that is not one is a
// mistake in a recipe and throws std::bad_optional_access.
double note(std::string_view name);

SoundLayer tone(Wave wave, double start, double length, std::vector<double> hz, double level, double decay = 0);
// Noise through a band-pass following `band` (empty: white noise).
SoundLayer noise(double start, double length, std::vector<double> band, double q, double level, double decay = 0);

// A struck metal bar: the fundamental with the inharmonic partials of a bell.
void bell(Layers& into, double start, double hz, double level, double decay);
// A heavy body meeting the ground: a falling sine and a burst of low noise.
void thud(Layers& into, double start, double level);
// A brass-like note: a saw through a soft low-pass with a slow rise and a little vibrato.
void brass(Layers& into, double start, double length, double hz, double level);
// A short glint: a very high ping over a little narrow noise above it.
void sparkle(Layers& into, double start, double hz, double level);

}  // namespace assetgen::parts

/*
 * Turns a text melody and a table of chords into a stereo loop. Positions are counted in eighths
 * from the start and become seconds through at(), so all parts share one clock. synthesise() adds
 * the whole melody first, then bass, chords and drums bar by bar, and finishes the mix at PEAK_DB.
 */
#include "tools/assetgen/MenuMusic.hpp"

#include <algorithm>
#include <sstream>
#include <string>

#include "tools/assetgen/LayeredSound.hpp"
#include "tools/assetgen/NoteNames.hpp"

namespace assetgen {
namespace {

// Seconds per eighth: 60 / 132 / 2, about 0.227.
constexpr double EIGHTH = 60.0 / MenuMusic::BEATS_PER_MINUTE / 2;
constexpr std::uint64_t SEED = 0x4D454E55;

// The tune: "name:eighths" per note, "r" for a rest; bars are split by "|" for reading.
constexpr const char* MELODY =
    "e5:2 g5:2 c6:3 b5:1 | a5:2 g5:2 d5:4 | c5:2 e5:2 a5:3 g5:1 | f5:2 e5:2 c5:4 |"
    "e5:2 g5:2 c6:3 d6:1 | b5:2 g5:2 d5:2 g5:2 | a5:2 c6:2 f5:2 a5:2 | g5:6 r:2 |"
    "a5:1 b5:1 c6:2 b5:2 a5:2 | a5:2 g5:2 f5:2 a5:2 | g5:1 a5:1 g5:2 e5:2 c5:2 | d5:2 e5:2 f5:2 g5:2 |"
    "e5:2 g5:2 c6:3 b5:1 | a5:2 g5:2 d6:4 | c6:2 a5:2 f5:2 d5:2 | b4:2 c5:2 d5:2 r:2";

// One chord a bar: its root (in octave 2, for the bass) and whether it is minor.
struct Chord {
    const char* root;
    bool minor;
};
constexpr Chord CHORDS[MenuMusic::BARS] = {
    {"c2", false}, {"g2", false}, {"a2", true}, {"f2", false}, {"c2", false}, {"g2", false}, {"f2", false}, {"g2", false},
    {"a2", true},  {"f2", false}, {"c2", false}, {"g2", false}, {"c2", false}, {"g2", false}, {"f2", false}, {"g2", false},
};

struct Note {
    int midi;  // 0 for a rest
    int eighths;
};

std::vector<Note> melody() {
    std::vector<Note> notes;
    std::string text(MELODY);
    // Bar marks are dropped unchecked, so the eighths must add up to 8 a bar, 128 in all; a bar of
    // another length would shift the rest of the tune against the chords.
    std::replace(text.begin(), text.end(), '|', ' ');
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto colon = word.find(':');
        const std::string name = word.substr(0, colon);
        // "c6:3" becomes the pitch of c6 and 3 eighths. A name without a pitch makes value()
        // throw.
        notes.push_back({name == "r" ? 0 : NoteNames::midi(name).value(), std::stoi(word.substr(colon + 1))});
    }
    return notes;
}

double hz(int midi) { return NoteNames::frequency(midi); }
double at(int eighth) { return eighth * EIGHTH; }

// The chord's notes between c4 and b4.
std::vector<int> voicing(const Chord& chord) {
    // Two octaves up, from octave 2 to octave 4, so the remainder below is never taken of a
    // negative number.
    const int root = NoteNames::midi(chord.root).value() + 24;
    std::vector<int> notes;
    // Notes past b4 fold back down: f2 gives 65, 69 and 72, and 72 becomes 60. The chords stay in
    // one octave whatever their root.
    for (int interval : {0, chord.minor ? 3 : 4, 7}) notes.push_back(60 + (root + interval - 60) % 12);
    return notes;
}

void addMelody(LayeredSound& sound) {
    int eighth = 0;
    for (const Note& note : melody()) {
        if (note.midi > 0) {
            // The missing 5% leaves a small gap, so repeated notes are heard apart.
            const double length = at(note.eighths) * 0.95;
            SoundLayer lead;
            lead.wave = Wave::Square;
            lead.start = at(eighth);
            lead.length = length;
            lead.hz = {hz(note.midi)};
            lead.level = 0.22;
            lead.attack = 0.012;
            // Longer notes fade more slowly. Two eighths last about 0.43 s with a decay of 0.63,
            // so the note is still at about half its level when its release begins.
            lead.decay = 0.2 + length;
            lead.lowPassHz = 2600;
            lead.vibratoHz = 5.5;
            lead.vibratoDepth = 0.005;
            lead.pan = 0.15;
            sound.add(lead);
            // Doubles the lead with the same timing, pitch, vibrato and pan. A lowPassHz of 0
            // switches the filter off.
            SoundLayer flute = lead;
            flute.wave = Wave::Triangle;
            flute.level = 0.3;
            flute.lowPassHz = 0;
            sound.add(flute);
        }
        // Outside the test, so that rests move the time on too.
        eighth += note.eighths;
    }
}

void addBass(LayeredSound& sound, int bar, const Chord& chord) {
    const int root = NoteNames::midi(chord.root).value();
    // A bouncing line over the bar: (eighth, interval above the root, eighths long).
    constexpr int LINE[][3] = {{0, 0, 2}, {3, 0, 1}, {4, 7, 2}, {6, 12, 1}, {7, 7, 1}};
    for (const auto& [eighth, interval, eighths] : LINE) {
        SoundLayer pluck;
        pluck.wave = Wave::Saw;
        // In bar 1 (g2) the entry {4, 7, 2} starts at eighth 12, about 2.73 s, and sounds a fifth
        // above the root.
        pluck.start = at(bar * MenuMusic::EIGHTHS_PER_BAR + eighth);
        pluck.length = at(eighths) * 0.9;
        pluck.hz = {hz(root + interval)};
        pluck.level = 0.5;
        pluck.attack = 0.004;
        pluck.decay = 0.25;
        pluck.lowPassHz = 650;
        sound.add(pluck);
    }
}

void addChords(LayeredSound& sound, int bar, const Chord& chord) {
    const std::vector<int> notes = voicing(chord);
    for (int offbeat = 1; offbeat < MenuMusic::EIGHTHS_PER_BAR; offbeat += 2) {
        for (int midi : notes) {
            SoundLayer stab;
            stab.wave = Wave::Triangle;
            stab.start = at(bar * MenuMusic::EIGHTHS_PER_BAR + offbeat);
            stab.length = 0.18;
            stab.hz = {hz(midi)};
            stab.level = 0.12;
            stab.attack = 0.003;
            stab.decay = 0.08;
            // Eighths 1 and 5 go left, 3 and 7 right, so the stabs swing from side to side.
            stab.pan = offbeat % 4 == 1 ? -0.35 : 0.35;
            sound.add(stab);
        }
    }
    for (int midi : notes) {
        SoundLayer pad;
        pad.wave = Wave::Saw;
        pad.start = at(bar * MenuMusic::EIGHTHS_PER_BAR);
        pad.length = at(MenuMusic::EIGHTHS_PER_BAR);
        // An octave below the stabs, held for the whole bar.
        pad.hz = {hz(midi - 12)};
        pad.level = 0.05;
        pad.attack = 0.25;
        pad.lowPassHz = 900;
        pad.vibratoHz = 0.7;
        pad.vibratoDepth = 0.002;
        // Even notes go left and odd ones right, which spreads the chord: for C, 60 and 64 left
        // and 67 right.
        pad.pan = midi % 2 == 0 ? -0.5 : 0.5;
        sound.add(pad);
    }
}

void addDrums(LayeredSound& sound, int bar) {
    for (int eighth = 0; eighth < MenuMusic::EIGHTHS_PER_BAR; ++eighth) {
        const double start = at(bar * MenuMusic::EIGHTHS_PER_BAR + eighth);
        SoundLayer hat;
        hat.wave = Wave::Noise;
        hat.start = start;
        hat.length = 0.05;
        // A pitch on a noise layer sets the centre of its band; without one the noise would stay
        // white.
        hat.hz = {8000};
        hat.level = eighth % 2 == 1 ? 0.09 : 0.06;
        hat.attack = 0.001;
        hat.decay = 0.015;
        hat.pan = -0.3;
        sound.add(hat);
        // The kick falls on eighths 0 and 4, the snare on 2 and 6. Two pitches make the kick glide
        // down from 150 to 45 Hz.
        if (eighth % 4 == 0) {
            SoundLayer kick;
            kick.start = start;
            kick.length = 0.25;
            kick.hz = {150, 45};
            kick.level = 0.8;
            kick.attack = 0.002;
            kick.decay = 0.07;
            sound.add(kick);
        } else if (eighth % 4 == 2) {
            // Keeps the hat's noise wave, start and attack; whatever should differ has to be set
            // again here.
            SoundLayer snare = hat;
            snare.length = 0.2;
            snare.hz = {1800};
            snare.bandQ = 0.8;
            snare.level = 0.25;
            snare.decay = 0.07;
            snare.pan = 0.1;
            sound.add(snare);
            SoundLayer body;
            body.start = start;
            body.length = 0.12;
            body.hz = {200, 160};
            body.level = 0.2;
            body.attack = 0.001;
            body.decay = 0.04;
            sound.add(body);
        }
    }
}

}  // namespace

// 16 bars of 8 eighths are 128 eighths, about 29.1 s.
double MenuMusic::seconds() { return at(BARS * EIGHTHS_PER_BAR); }

std::vector<float> MenuMusic::synthesise() {
    // Passing true for the loop also makes finish() leave the edges unfaded.
    LayeredSound sound(seconds(), 2, true, SEED);
    addMelody(sound);
    // Reordering these calls renumbers the layers and so changes the drums' noise.
    for (int bar = 0; bar < BARS; ++bar) {
        addBass(sound, bar, CHORDS[bar]);
        addChords(sound, bar, CHORDS[bar]);
        addDrums(sound, bar);
    }
    return std::move(sound).finish(PEAK_DB);
}

}  // namespace assetgen

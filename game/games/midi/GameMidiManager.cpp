/*
 * Turns the selected melody into lists of sample names and sounds one list per accepted call.
 * initSound finds or compiles the melody and points _currenMelody into the cache, playSound steps
 * through it, and _notePlayer is the one way out to the sound system.
 */
#include "game/games/midi/GameMidiManager.hpp"

#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

GameMidiManager::GameMidiManager(Token) : _melodies(MelodyData::embedded()), _notePlayer(&GameMidiManager::playNote) {}

void GameMidiManager::initSound(const std::string& id) {
    _currentStep = 0;
    _currentMelodiID = id;
    auto compiled = _compiledMelodies.find(id);
    // An unknown id is cached as an empty melody, which playSound passes over in silence.
    if (compiled == _compiledMelodies.end()) {
        CompiledMelody steps;
        if (auto melody = _melodies.find(id); melody != _melodies.end()) {
            steps.reserve(melody->second.size());
            for (const MelodyStep& step : melody->second) {
                auto& names = steps.emplace_back();
                names.reserve(step.size());
                for (const std::string& note : step) names.push_back(soundName(note));
            }
        }
        compiled = _compiledMelodies.emplace(id, std::move(steps)).first;
    }
    _currenMelody = &compiled->second;
}

void GameMidiManager::playSound() {
    const double now = platform::Runtime::instance().clock().steadyMs();
    // A dropped call leaves _time alone: after an accepted call at 0 ms, one at 60 is dropped and
    // one at 110 is accepted.
    if (_time && now - *_time < GUARD_MS) return;
    _time = now;
    if (_currenMelody == nullptr || _currenMelody->empty()) return;
    // The reference survives a change of melody during the notes, since cached melodies are not
    // removed.
    const auto& step = (*_currenMelody)[_currentStep];
    // Move on before sounding, so a player that selects a melody meanwhile is not undone.
    _currentStep = (_currentStep + 1) % static_cast<std::uint32_t>(_currenMelody->size());
    for (const std::string& name : step) _notePlayer(name);
}

void GameMidiManager::setNotePlayer(NotePlayer player) {
    _notePlayer = player ? std::move(player) : NotePlayer(&GameMidiManager::playNote);
}

std::string GameMidiManager::soundName(std::string_view note) {
    // Without a colon the whole note is kept; "C#4:1/8" becomes "c#4".
    std::string name(note.substr(0, note.find(':')));
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return name;
}

void GameMidiManager::playNote(const std::string& soundName) {
    auto media = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getMedia(SOUND_STORE, soundName);
    ambrix::AmbrixGameFrameworkSound::instance().play(media);
}

}  // namespace game

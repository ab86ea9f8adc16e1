#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/games/midi/MelodyData.hpp"
#include "platform/core/Singletons.hpp"

namespace game {

// The melody sequencer: every good tap of a round sounds the next step of the current
// melody, which loops. Steps follow the calls, not a clock; the written durations time
// nothing. Invariant: `_currentStep` is always a valid index of the current melody (or 0
// when it has no steps), and a melody is turned into sound names once, the first time it
// is selected, then kept for the life of the sequencer.
class GameMidiManager : public platform::Singleton<GameMidiManager> {
public:
    static constexpr const char* MELODI_01 = "m1";
    static constexpr const char* MELODI_02 = "m2";
    static constexpr const char* MELODI_03 = "m3";
    static constexpr const char* MELODI_04 = "m4";
    static constexpr const char* MELODI_05 = "m5";
    static constexpr const char* MELODI_06 = "m6";
    // The sound store that holds one sample per note name.
    static constexpr const char* SOUND_STORE = "depositary_media";
    // Calls closer together than this are dropped, so one tap never sounds two steps.
    static constexpr double GUARD_MS = 100;

    // Sounds one note by its sample name.
    using NotePlayer = std::function<void(const std::string& soundName)>;

    explicit GameMidiManager(Token);

    // Selects the melody of that id and rewinds it; an unknown id selects a silent melody.
    void initSound(const std::string& id);
    // Sounds the next step of the current melody, unless the last accepted call was less
    // than GUARD_MS ago on the steady clock.
    void playSound();

    const std::string& currentMelodiID() const { return _currentMelodiID; }

    // Routes the notes elsewhere (tests listen here); an empty player restores the real
    // one, which looks the sample up in SOUND_STORE and plays it as an anonymous effect.
    void setNotePlayer(NotePlayer player);

    // The sample a note string sounds: lower case, the part before the colon.
    static std::string soundName(std::string_view note);

private:
    using CompiledMelody = std::vector<std::vector<std::string>>;

    static void playNote(const std::string& soundName);

    MelodyTable _melodies;
    // std::map keeps its entries in place, so `_currenMelody` stays valid as others join.
    std::map<std::string, CompiledMelody> _compiledMelodies;
    std::string _currentMelodiID;
    const CompiledMelody* _currenMelody = nullptr;
    std::uint32_t _currentStep = 0;
    // Steady time of the last accepted call; none before the first, so it is never dropped.
    std::optional<double> _time;
    NotePlayer _notePlayer;
};

}  // namespace game

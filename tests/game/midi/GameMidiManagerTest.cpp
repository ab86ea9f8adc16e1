/*
 * Checks the melody sequencer, which sounds one step of the chosen melody for each accepted call
 * and drops calls that come too soon. The fixture swaps the note player for a recorder and moves
 * time by hand, so a test chooses a melody, steps the clock and compares the names recorded with
 * the shipped data. Two tests work without it: one on the conversion of note names, the other on
 * the whole way from the sequencer through the sound store to the mixer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "game/games/midi/MelodyData.hpp"
#include "platform/classes/Classes.hpp"
#include "tests/framework/media/PlayerWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameMidiManager;

namespace {

using Names = std::vector<std::string>;

// A sequencer on a manual steady clock (starting at 0) whose notes are recorded, not
// sounded; the expected notes come from the shipped melodies.
class GameMidiManagerTest : public testing::Test {
protected:
    // The recorder writes into this fixture and replaces the sounding of notes, so no sound store
    // is needed. Expected steps come from a table read separately from the sequencer's.
    GameMidiManagerTest() : _clock(test::installManualClock()), _melodies(game::MelodyData::embedded()) {
        midi().setNotePlayer([this](const std::string& name) { _played.push_back(name); });
    }

    static GameMidiManager& midi() { return GameMidiManager::instance(); }

    // The samples step `index` of melody `id` should sound.
    Names step(const std::string& id, std::size_t index) const {
        Names names;
        // "e4:1/8" becomes "e4". Case is left as it is, so the comparison counts on the shipped
        // notes being written in lower case.
        for (const auto& note : _melodies.at(id).at(index)) names.push_back(note.substr(0, note.find(':')));
        return names;
    }

    // One call to playSound(), 100 ms after the previous one; what it sounded.
    Names playNext() {
        // Moves by exactly the guard time, the shortest gap that is still accepted.
        _clock.advance(GameMidiManager::GUARD_MS);
        return playNow();
    }
    Names playNow() {
        // Cleared first, so the result belongs to this one call and is empty when the call was
        // dropped or had nothing to play.
        _played.clear();
        midi().playSound();
        return _played;
    }

    test::ManualClock& _clock;
    game::MelodyTable _melodies;
    Names _played;
};

}  // namespace

TEST_F(GameMidiManagerTest, FirstCallPlaysTheFirstStepEvenAtSteadyTimeZero) {
    // An empty first step would make a dropped call look right, so the test insists on notes
    // before it compares. The clock stands at 0 here, which must not be taken for the time of an
    // earlier call.
    ASSERT_FALSE(step("m1", 0).empty());
    midi().initSound(GameMidiManager::MELODI_01);
    EXPECT_EQ(playNow(), step("m1", 0));
}

TEST_F(GameMidiManagerTest, CallsWithinOneHundredMillisecondsOfTheLastAcceptedAreDropped) {
    midi().initSound(GameMidiManager::MELODI_02);
    EXPECT_EQ(playNow(), step("m2", 0));
    // A dropped call does not restart the guard: the one at 50 ms is ignored, yet 100 ms is
    // accepted, although only 50 ms lie between them.
    _clock.advance(50);
    EXPECT_TRUE(playNow().empty());
    _clock.advance(50);  // exactly 100 ms after the accepted call
    EXPECT_EQ(playNow(), step("m2", 1));
    // Now at 199.5 ms, half a millisecond short of the guard counted from the call accepted at 100
    // ms.
    _clock.advance(99.5);
    EXPECT_TRUE(playNow().empty());
    _clock.advance(0.5);
    EXPECT_EQ(playNow(), step("m2", 2));
}

TEST_F(GameMidiManagerTest, MelodyLoopsAfterItsLastStep) {
    midi().initSound(GameMidiManager::MELODI_01);
    ASSERT_EQ(_melodies.at("m1").size(), 163u);
    // These 162 calls sound steps 0 to 161, so the next one plays the last step, 162, and the one
    // after it starts over.
    for (int call = 1; call < 163; ++call) playNext();
    EXPECT_EQ(playNext(), step("m1", 162));
    EXPECT_EQ(playNext(), step("m1", 0));
    EXPECT_EQ(playNext(), step("m1", 1));
}

TEST_F(GameMidiManagerTest, StepSoundsAllItsNotesInWrittenOrder) {
    const auto& melody = _melodies.at("m6");
    // Looks for the first step with four notes. That many calls sound the steps before it, so the
    // next call plays the chord itself.
    std::size_t chord = 0;
    while (chord < melody.size() && melody[chord].size() != 4) ++chord;
    ASSERT_LT(chord, melody.size());
    midi().initSound(GameMidiManager::MELODI_06);
    for (std::size_t call = 0; call < chord; ++call) playNext();
    const Names played = playNext();
    EXPECT_EQ(played.size(), 4u);
    EXPECT_EQ(played, step("m6", chord));
}

TEST_F(GameMidiManagerTest, SelectingAMelodyAgainRewindsIt) {
    midi().initSound(GameMidiManager::MELODI_03);
    playNow();
    playNext();
    playNext();
    // Steps 0, 1 and 2 have sounded by now, so step 0 below can only come from a rewind. Later the
    // return from m5 shows that a melody's old position is not remembered either.
    midi().initSound(GameMidiManager::MELODI_03);
    EXPECT_EQ(playNext(), step("m3", 0));
    midi().initSound(GameMidiManager::MELODI_05);
    EXPECT_EQ(playNext(), step("m5", 0));
    midi().initSound(GameMidiManager::MELODI_03);
    EXPECT_EQ(playNext(), step("m3", 0));
    EXPECT_EQ(playNext(), step("m3", 1));
}

TEST_F(GameMidiManagerTest, NoMelodyPlaysNothing) {
    // Relies on a sequencer for which no melody has been chosen yet.
    EXPECT_TRUE(playNow().empty());
    // The id is kept although the table has no such melody. The calls that follow wait out the
    // guard, so their silence comes from the missing melody and not from a dropped call.
    midi().initSound("m7");
    EXPECT_EQ(midi().currentMelodiID(), "m7");
    EXPECT_TRUE(playNext().empty());
    EXPECT_TRUE(playNext().empty());
    midi().initSound(GameMidiManager::MELODI_04);
    EXPECT_EQ(playNext(), step("m4", 0));
}

TEST(GameMidiManager, SoundNameIsTheLowerCasedPartBeforeTheColon) {
    // Covers the edges too: "B5" has no colon and is taken whole, and "G2:" has nothing after it.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C#4:1/8", "c#4"}, {"e0:1/16", "e0"}, {"a#3:3/16", "a#3"}, {"B5", "b5"}, {"G2:", "g2"}};
    for (const auto& [note, sound] : cases) EXPECT_EQ(GameMidiManager::soundName(note), sound) << note;
}

TEST(GameMidiManager, StepReachesTheMixerThroughTheSoundStore) {
    test::PlayerWorld world;
    // The missing note is looked for among the log lines, so the system category has to be on
    // before they are captured.
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;
    // The store serves the first note of the first step and lacks the second.
    const auto first = game::MelodyData::embedded().at("m1").at(0);
    ASSERT_EQ(first.size(), 2u);
    const std::string served = GameMidiManager::soundName(first[0]);
    const std::string missing = GameMidiManager::soundName(first[1]);
    platform::Classes<const audio::SoundBuffer>::instance().add(served, [] { return test::PlayerWorld::samples(4410); });
    auto forms = std::make_shared<pugi::xml_document>();
    forms->load_string("<forms/>");
    auto app = std::make_shared<pugi::xml_document>();
    app->load_string("<application><id>com.test.Melodies</id></application>");
    ambrix::DepositaryClass store{GameMidiManager::SOUND_STORE, [] {
                                      return std::make_shared<ambrix::AmbrixGameFrameworkAbstractMediaDepositary>(
                                          GameMidiManager::SOUND_STORE);
                                  }};
    ambrix::AmbrixGameFramework::instance().ini(platform::Runtime::instance().nativeStageHandle(), "full", "", "", app,
                                                forms, {store}, {}, {});
    // Lets the framework start and load the store. The trace is then cleared, so that the search
    // below sees only what the sequencer's calls log.
    test::pumpFrames(5);
    trace.clear();

    GameMidiManager::instance().initSound(GameMidiManager::MELODI_01);
    GameMidiManager::instance().playSound();

    const auto& effects = ambrix::AmbrixGameFrameworkSound::instance().effects();
    // Two notes were asked for and one effect runs: a note the store lacks is logged and does not
    // stop the other.
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects.begin()->second->params.name_class, served);
    EXPECT_FALSE(effects.begin()->second->params.loop);
    // The quotes are part of the search, so a longer name that merely contains this one does not
    // match.
    const bool missingLogged = std::any_of(trace.lines().begin(), trace.lines().end(),
                                           [&](const std::string& line) { return line.find("'" + missing + "'") != std::string::npos; });
    EXPECT_TRUE(missingLogged);
    // Sample 0 must already be audible on both sides, so the note starts without a silent lead.
    world.mixer.mixMs(10);
    EXPECT_GT(world.mixer.left(0), 0.0f);
    EXPECT_GT(world.mixer.right(0), 0.0f);
}

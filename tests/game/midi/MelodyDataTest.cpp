/*
 * Checks the melody table in two ways: the shipped data has the expected lengths and names only
 * notes the sound library can play, and the reader turns malformed text into an empty table with a
 * single log line. The playable names are generated here, so the data is held against a list that
 * does not come from it.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/core/AmbrixTraceModule.hpp"
#include "game/games/midi/GameMidiManager.hpp"
#include "game/games/midi/MelodyData.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameMidiManager;
using game::MelodyData;

namespace {

// The sound library's note names: one sample per semitone from e0 up to b5, sharps only.
std::set<std::string> sampleNames() {
    // Starts at c, so index 4 is e, and skipping the first four names of octave 0 makes e0 the
    // lowest sample. Six octaves of 12 less those 4 give the 68 names the test expects.
    const std::vector<std::string> letters = {"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    std::set<std::string> names;
    for (int octave = 0; octave <= 5; ++octave) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (octave == 0 && i < 4) continue;
            names.insert(letters[i] + std::to_string(octave));
        }
    }
    return names;
}

}  // namespace

TEST(MelodyData, ShippedMelodiesHaveTheirLengthsAndOnlyPlayableNotes) {
    const auto table = MelodyData::embedded();
    const std::vector<std::pair<std::string, std::size_t>> lengths = {
        {GameMidiManager::MELODI_01, 163}, {GameMidiManager::MELODI_02, 264}, {GameMidiManager::MELODI_03, 169},
        {GameMidiManager::MELODI_04, 197}, {GameMidiManager::MELODI_05, 159}, {GameMidiManager::MELODI_06, 249}};
    // With equal sizes and each listed id found below, the table can hold no further melody.
    ASSERT_EQ(table.size(), lengths.size());
    // Settles the form only. It would let "e#4" or "c9" through, which is why the captured name is
    // looked up among the samples as well.
    const std::regex grammar("([a-g]#?[0-9]):(1/16|1/8|3/16|1/4)");
    const auto samples = sampleNames();
    ASSERT_EQ(samples.size(), 68u);
    for (const auto& [id, length] : lengths) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(table.contains(id));
        const auto& melody = table.at(id);
        EXPECT_EQ(melody.size(), length);
        for (std::size_t s = 0; s < melody.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            EXPECT_GE(melody[s].size(), 1u);
            EXPECT_LE(melody[s].size(), 5u);
            for (const auto& note : melody[s]) {
                std::smatch parts;
                ASSERT_TRUE(std::regex_match(note, parts, grammar)) << note;
                EXPECT_TRUE(samples.contains(parts[1].str())) << note;
            }
        }
    }
}

TEST(MelodyData, MalformedTextGivesAnEmptyTableAndOneLogLine) {
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    const std::vector<std::string> texts = {
        "{\"m1\": [[\"e4:1/8\"]",      // cut short
        "[[\"e4:1/8\"]]",              // not an object
        "{\"m1\": {\"0\": []}}",       // melody not a list
        "{\"m1\": [\"e4:1/8\"]}",      // step not a list
        "{\"m1\": [[\"e4:1/8\", 4]]}"  // note not a text
    };
    // Reading is all or nothing: the last text begins with a good note, yet its table is empty
    // too.
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // A new capture for each text, so the one line counted belongs to that text alone.
        test::TraceCapture trace;
        EXPECT_TRUE(MelodyData::read(text).empty());
        ASSERT_EQ(trace.lines().size(), 1u);
        // rfind() from position 0 tests for a prefix; what follows it may differ from text to
        // text.
        EXPECT_EQ(trace.lines()[0].rfind("system Error embedded data melodies.json ", 0), 0u) << trace.lines()[0];
    }
    test::TraceCapture trace;
    // An empty step and an empty melody are valid and are kept. "C#4" keeps its capital, so
    // changing the case is not the reader's work.
    const auto table = MelodyData::read("{\"a\": [[\"C#4:1/8\", \"e2:1/4\"], []], \"b\": []}");
    EXPECT_TRUE(trace.lines().empty());
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("a"), (game::Melody{{"C#4:1/8", "e2:1/4"}, {}}));
    EXPECT_TRUE(table.at("b").empty());
}

/*
 * Checks the generated asset tree: which files it holds, that the build produced the same bytes,
 * and that its sounds cover what the game asks for. The suite generates one tree into a temporary
 * folder and the tests only read from it, so they don't depend on each other's order. treeFiles()
 * works out the expected paths from the generator's own atlas list, which the file tests then
 * compare with what lies on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormsDocument.hpp"
#include "framework/forms/FormValues.hpp"
#include "game/GameData.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "platform/images/ImageDecoder.hpp"
#include "tests/support/TempFolder.hpp"
#include "tools/assetgen/AssetTree.hpp"
#include "tools/assetgen/MediaLibrary.hpp"
#include "tools/assetgen/NoteNames.hpp"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The tree generated once for all tests here (it takes a moment), and the one the build
// wrote beside the executable, by another process.
class AssetTreeTest : public testing::Test {
protected:
    // Runs once before the first test of the suite. A failure is only kept here, in `_generated`
    // and `_error`, for SetUp to report.
    static void SetUpTestSuite() {
        _folder = new test::TempFolder("assetgen");
        _generated = assetgen::AssetTree::generate(_folder->path(), assetgen::AssetTree::installedSources(), _error);
    }
    static void TearDownTestSuite() {
        delete _folder;
        _folder = nullptr;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test reads from a tree that
    // was not generated.
    void SetUp() override { ASSERT_TRUE(_generated) << _error; }

    static fs::path generated(const fs::path& relative) { return _folder->path() / relative; }
    static fs::path built(const fs::path& relative) { return fs::path(HULVENOR_EXECUTABLE).parent_path() / "assets" / relative; }

    static test::TempFolder* _folder;
    static bool _generated;
    static std::string _error;
};

test::TempFolder* AssetTreeTest::_folder = nullptr;
bool AssetTreeTest::_generated = false;
std::string AssetTreeTest::_error;

// Every file of the tree, by its path under the root.
std::vector<fs::path> treeFiles() {
    std::vector<fs::path> files{assetgen::MediaLibrary::PATH, assetgen::AssetTree::PREROLL_PATH, assetgen::AssetTree::FONT_PATH};
    std::string error;
    const auto atlases = assetgen::AssetTree::atlases(assetgen::AssetTree::installedSources(), error);
    EXPECT_TRUE(atlases) << error;
    // If the atlas list failed, the expectation above has recorded it and the empty fallback lets
    // the function still return the three fixed paths.
    for (const assetgen::AtlasWriter& atlas : atlases.value_or(std::vector<assetgen::AtlasWriter>{}))
        for (const fs::path& file : {atlas.xmlPath(), atlas.highPath(), atlas.lowPath()}) files.push_back(file);
    return files;
}

TEST_F(AssetTreeTest, WritesEveryFileWholeAndNothingElse) {
    const std::vector<fs::path> files = treeFiles();
    const std::set<fs::path> expected(files.begin(), files.end());
    // Three single files and three files for each of seven atlases make 24. Comparing the set's
    // size rather than the list's also catches two atlases that share a path.
    ASSERT_EQ(expected.size(), 3u + 3 * 7) << "the framework's page, the screens' three and the play field's three";
    std::set<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(_folder->path()))
        if (entry.is_regular_file()) found.insert(fs::relative(entry.path(), _folder->path()));
    // Set equality works both ways: a file that was not written and a stray one both fail.
    EXPECT_EQ(found, expected) << "no temporary file is left behind";

    EXPECT_EQ(readFile(generated(assetgen::AssetTree::FONT_PATH)), readFile(assetgen::AssetTree::installedSources().boldFont));
    const auto preroll = platform::ImageDecoder::decode(readFile(generated(assetgen::AssetTree::PREROLL_PATH)));
    ASSERT_TRUE(preroll);
    EXPECT_EQ(preroll->width, 768);
    EXPECT_EQ(preroll->height, 1364);
}

TEST_F(AssetTreeTest, TheBuildWroteTheSameBytes) {
    for (const fs::path& relative : treeFiles()) {
        SCOPED_TRACE(relative);
        const std::string mine = readFile(generated(relative));
        // readFile gives an empty string for a missing file, so without this check a file absent
        // from both trees would compare as equal.
        ASSERT_FALSE(mine.empty());
        // Compares inside EXPECT_TRUE so that a mismatch prints the path and not the whole binary
        // contents, as EXPECT_EQ would.
        EXPECT_TRUE(readFile(built(relative)) == mine) << "differs from " << built(relative);
    }
}

TEST_F(AssetTreeTest, SoundLibraryHoldsEveryNoteEffectAndTheMusic) {
    std::string error;
    platform::WorkerPool workers;
    const auto sounds = audio::SoundLibrary::read(readFile(generated(assetgen::MediaLibrary::PATH)), workers, error);
    ASSERT_TRUE(sounds) << error;

    std::set<std::string> expected{"AssetMainMenu", "AssetSilence", "AssetMiss", "AssetBoom", "AssetAlert", "AssetTikTak",
                                   "AssetBonusSlow", "AssetBonusFarthune", "AssetRotateScreen", "AssetAddCrystals",
                                   "AssetMinusCrystals", "AssetMinusGold", "AssetSoundClick", "AssetUnlockLevel",
                                   "AssetAddLife", "AssetConfety", "AssetGameOver", "AssetFathuneStart",
                                   "AssetFarthuneFail", "AssetDontHaveCrystals", "AssetGateClose", "AssetGateOpen"};
    for (int i = 1; i <= 5; ++i) expected.insert("AssetStompadon" + std::to_string(i));
    for (int i = 1; i <= 6; ++i) expected.insert("AssetPack" + std::to_string(i));
    for (const std::string& note : assetgen::NoteNames::all()) expected.insert(note);
    std::set<std::string> names;
    for (const auto& [name, sound] : *sounds) names.insert(name);
    // The names must match exactly, so a sound added to the library has to be added to this list
    // as well.
    EXPECT_EQ(names, expected);

    for (const auto& [name, sound] : *sounds) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(sound && !sound->empty());
        float peak = 0;
        // Takes the loudest sample of both channels, whatever its sign.
        for (std::uint32_t i = 0; i < sound->frames(); ++i)
            peak = std::max({peak, std::fabs(sound->sample(i, 0)), std::fabs(sound->sample(i, 1))});
        if (name == assetgen::MediaLibrary::SILENCE) {
            EXPECT_EQ(peak, 0) << "the round's track is silent all through";
            EXPECT_NEAR(sound->lengthMs(), 1000 * assetgen::MediaLibrary::SILENCE_SECONDS, 50);
            // Silence has to leave here, because the logarithm of a zero peak below is minus
            // infinity.
            continue;
        }
        // Turns the peak into decibels relative to full scale: a peak of 0.708 gives -3.0. The
        // tolerance of 1.5 accepts peaks from about 0.60 to 0.84.
        EXPECT_NEAR(20 * std::log10(peak), -3.0, 1.5) << "every sound is about as loud at its peak";
        if (name == "AssetMainMenu") {
            EXPECT_GE(sound->lengthMs(), 24000);
            EXPECT_LE(sound->lengthMs(), 32000);
        } else {
            EXPECT_LE(sound->lengthMs(), 2500) << "effects and notes are short";
        }
    }

    // The music is really stereo: its sides differ.
    const auto& music = *sounds->at("AssetMainMenu");
    // Adds up the absolute gap between left and right, which is then averaged over the frames. A
    // mono track stored in two channels would give 0.
    double difference = 0;
    for (std::uint32_t i = 0; i < music.frames(); ++i) difference += std::fabs(music.sample(i, 0) - music.sample(i, 1));
    EXPECT_GT(difference / music.frames(), 0.005);
}

// A screen whose music the library lacks would leave the music before it playing on.
TEST_F(AssetTreeTest, SoundLibraryHoldsTheMusicOfEveryScreen) {
    std::string error;
    platform::WorkerPool workers;
    const auto sounds = audio::SoundLibrary::read(readFile(generated(assetgen::MediaLibrary::PATH)), workers, error);
    ASSERT_TRUE(sounds) << error;
    const auto forms = game::GameData::forms();
    ASSERT_NE(forms, nullptr);
    int named = 0;
    for (pugi::xml_node form : ambrix::FormsDocument::forms(*forms)) {
        const std::string name = ambrix::FormValues::text(form.child(ambrix::FormsDocument::NAME));
        const std::string music = ambrix::FormStructure(name, forms).music();
        // A form that names no music asks nothing of the library.
        if (music.empty()) continue;
        ++named;
        EXPECT_TRUE(sounds->contains(music)) << name << ": " << music;
    }
    // Keeps the test from passing on nothing, as it would if no form named any music and the loop
    // checked none.
    EXPECT_GT(named, 0);
}

}  // namespace

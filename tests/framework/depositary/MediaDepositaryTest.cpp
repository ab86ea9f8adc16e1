/*
 * Checks a media store that gets its sound library from given bytes, from an address, or not at
 * all, and falls back to sounds registered with the application. Given bytes are finished inside
 * the constructor, while an address answers only once frames are pumped, whether it loads or
 * fails. The fixture sets up an in-memory file source, one application sound and a counter of
 * COMPLETE events. Lookups are judged by the returned buffer and by the trace lines, which say
 * where a class was not found.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "platform/classes/Classes.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/MemoryFileSource.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixGameFrameworkAbstractMediaDepositary;
using Store = AmbrixGameFrameworkAbstractMediaDepositary;

namespace {

constexpr const char* NAME = "depositary_media";
constexpr const char* ADDRESS = "dep/snd/media.lib";

// Lines are compared whole, so the wording here and in the two place names below must match the
// logged text letter for letter.
std::string missingLine(const std::string& className, const char* where) {
    return "system Error: Sound '" + className + "' class is not exist in " + where + ". Check Linkage Name In Library";
}
const char* const LOADED = "loaded depositary";
const char* const EMBEDDED = "embeded depositray";

// A tenth of a second of a tone.
std::vector<float> tone(double hz) {
    std::vector<float> samples(4410);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2 * 3.14159265358979 * hz * static_cast<double>(i) / 44100));
    return samples;
}

// A library of the two sounds the game's media store holds.
std::string library() {
    return audio::SoundLibrary::write({{"AssetGateOpen", audio::VorbisCodec::encode(tone(440), 1, 44100)},
                                       {"AssetMiss", audio::VorbisCodec::encode(tone(220), 1, 44100)}});
}

class MediaDepositaryTest : public testing::Test {
protected:
    void SetUp() override {
        ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
        // A sound built into the application.
        platform::Classes<const audio::SoundBuffer>::instance().add(
            "AssetAppOnly", [] { return audio::SoundBuffer::fromSamples(tone(330), 1, 44100); });
    }

    // The listener is attached after construction, so a COMPLETE sent by the constructor is not
    // counted. Resetting the counter and replacing the subscription lets a test call this
    // repeatedly in a loop.
    std::shared_ptr<Store> make(std::optional<std::string> bytes, const std::string& address = "") {
        auto store = std::make_shared<Store>(NAME, std::move(bytes), address);
        completions = 0;
        onComplete = store->addEventListener(Store::COMPLETE, [this](const platform::Event&) { ++completions; });
        return store;
    }

    // Counts matching lines, not occurrences: a line that holds the part twice counts once.
    std::size_t linesContaining(const std::string& part) const {
        const auto& lines = trace.lines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    test::TraceCapture trace;
    // Installed while the fixture is constructed, so it is in place before a test creates a store
    // that reads from an address.
    test::MemoryFileSource& files = test::installMemoryFiles();
    int completions = 0;
    platform::Subscription onComplete;
};

}  // namespace

TEST_F(MediaDepositaryTest, EmbeddedLibraryCompletesDuringConstructionAndSharesBuffers) {
    auto store = make(library());
    EXPECT_TRUE(store->completed());
    EXPECT_EQ(store->name(), NAME);
    EXPECT_EQ(store->kind(), ambrix::AmbrixGameFrameworkDepositary::Kind::Media);
    test::pumpFrames(3);
    EXPECT_EQ(completions, 0);  // sent before anyone could listen, and never again

    auto first = store->getMedia("AssetMiss");
    auto second = store->getMedia("AssetMiss");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Each call hands out an object of its own, but both point to the same decoded buffer.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->buffer, second->buffer);
    EXPECT_EQ(first->className, "AssetMiss");
    // Encoding may change the length a little, so 2362 to 6458 frames are accepted around the 4410
    // that went in.
    EXPECT_NEAR(first->buffer->frames(), 4410, 2048);
    EXPECT_NE(store->getMedia("AssetGateOpen")->buffer, first->buffer);
    EXPECT_EQ(linesContaining("Error"), 0u);
}

TEST_F(MediaDepositaryTest, LibraryAtAnAddressCompletesOnALaterPass) {
    files.add(ADDRESS, library());
    auto store = make(std::nullopt, ADDRESS);
    EXPECT_EQ(store->libraryAddress(), ADDRESS);
    EXPECT_FALSE(store->completed());
    EXPECT_EQ(store->getMedia("AssetMiss"), nullptr);  // not there yet: only the application's own

    test::pumpFrames(1);
    EXPECT_TRUE(store->completed());
    EXPECT_EQ(completions, 1);
    // Drops the lines of the early lookup, which missed because the library had not arrived, so
    // that only the next lookup is judged.
    trace.clear();
    ASSERT_NE(store->getMedia("AssetGateOpen"), nullptr);
    EXPECT_EQ(linesContaining("Error"), 0u);

    store->ini();  // a second start does not load or complete again
    test::pumpFrames(2);
    EXPECT_EQ(completions, 1);
    // One read in total shows that the second ini() did not go back to the file.
    EXPECT_EQ(files.reads(), 1u);
}

TEST_F(MediaDepositaryTest, UnloadableLibraryIsLoggedAndCompletesEmpty) {
    struct Case {
        const char* what;
        std::string address;
        std::string bytes;  // stored at the address when not empty
        std::string reason;
    };
    // Cutting 100 bytes off the end leaves the start intact, so the sound data listed there now
    // reaches past the end, and the error is "outside the file", not a header error.
    const std::string valid = library();
    // The order matters: the file source is shared by all cases and keeps what it was given, so
    // the missing file has to come before the cases that store bytes at the same address.
    const std::vector<Case> cases = {
        {"missing file", ADDRESS, "", "cannot read dep/snd/media.lib"},
        {"truncated library", ADDRESS, valid.substr(0, valid.size() - 100), "outside the file"},
        {"malformed library", ADDRESS, "HSLB\x07", "truncated header"},
        {"web address", "https://example.com/media.lib", "", "a web address is not loaded"},
        {"path leaving the install root", "../media.lib", "", "cannot read ../media.lib"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        trace.clear();
        if (!c.bytes.empty()) files.add(c.address, c.bytes);
        auto store = make(std::nullopt, c.address);
        EXPECT_FALSE(store->completed());  // failures answer on a later turn too
        test::pumpFrames(2);
        EXPECT_TRUE(store->completed());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(linesContaining("system depositary_media Error Loading Depositary "), 1u);
        EXPECT_EQ(linesContaining(c.reason), 1u);

        trace.clear();
        EXPECT_EQ(store->getMedia("AssetMiss"), nullptr);
        // A failed load leaves no library to search, so only the application's sounds are tried
        // and only that miss is logged, without a "loaded depositary" line.
        EXPECT_EQ(trace.lines(), std::vector<std::string>{missingLine("AssetMiss", EMBEDDED)});
        EXPECT_NE(store->getMedia("AssetAppOnly"), nullptr);  // the application's own still serve
    }
}

TEST_F(MediaDepositaryTest, LookupFallsBackToTheApplicationsSounds) {
    auto store = make(library());
    trace.clear();
    auto appOnly = store->getMedia("AssetAppOnly");
    ASSERT_NE(appOnly, nullptr);
    EXPECT_EQ(appOnly->className, "AssetAppOnly");
    // The sound is found, yet one line remains: the library is searched first, and its miss is
    // logged before the fallback succeeds.
    EXPECT_EQ(trace.lines(), std::vector<std::string>{missingLine("AssetAppOnly", LOADED)});

    trace.clear();
    EXPECT_EQ(store->getMedia("AssetNobody"), nullptr);
    // Missing in both places gives two lines, in the order of the search.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{missingLine("AssetNobody", LOADED), missingLine("AssetNobody", EMBEDDED)}));

    // The class name is used unchanged: a package path is not cut.
    trace.clear();
    EXPECT_EQ(store->getMedia("sounds.AssetMiss"), nullptr);
    // "AssetMiss" alone would be in the library; two misses show that both places were searched
    // with the full path.
    EXPECT_EQ(trace.lines().size(), 2u);
}

TEST_F(MediaDepositaryTest, WithoutLibraryOnlyTheApplicationsSoundsServe) {
    auto store = make(std::nullopt);
    // With neither bytes nor an address there is nothing to wait for, so the store is complete on
    // construction.
    EXPECT_TRUE(store->completed());
    trace.clear();
    EXPECT_NE(store->getMedia("AssetAppOnly"), nullptr);
    // Unlike the fallback from a real library, this one logs nothing, as no library was searched.
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(store->getMedia("AssetMiss"), nullptr);
    EXPECT_EQ(trace.lines(), std::vector<std::string>{missingLine("AssetMiss", EMBEDDED)});
}

TEST_F(MediaDepositaryTest, StoreDestroyedBeforeItsLoadAnswers) {
    files.add(ADDRESS, library());
    // One address would load and the other would fail, so both kinds of late answer meet a store
    // that is gone.
    for (const std::string address : {ADDRESS, "https://example.com/media.lib"}) {
        SCOPED_TRACE(address);
        auto store = make(std::nullopt, address);
        std::weak_ptr<Store> watch = store;
        store.reset();
        // Expiry right after the reset shows that the pending load does not keep the store alive.
        ASSERT_TRUE(watch.expired());
        trace.clear();
        test::pumpFrames(2);
        // The late answer must neither send COMPLETE for the destroyed store nor log a loading
        // error on its behalf.
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(linesContaining("Error Loading Depositary"), 0u);
    }
}

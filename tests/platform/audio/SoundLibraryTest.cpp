/*
 * Exercises the Vorbis codec and the sound library format built on it. Synthetic tones are
 * encoded, decoded and judged by length, pitch and level, since a lossy codec does not give back
 * the same samples. For the library, encoded sounds are packed by write() and unpacked by read(),
 * which takes a worker pool and reports a failure through an error string. The malformed cases
 * start from one valid library or one valid stream and damage a single spot, so that each error
 * text can be tied to its cause.
 */
#include <gtest/gtest.h>

#include <ogg/ogg.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/SoundLibrary.hpp"

using audio::SoundBuffer;
using audio::SoundLibrary;
using audio::VorbisCodec;

namespace {

// `seconds` of a sine at `hz`, interleaved over `channels` (the right side at half level).
std::vector<float> sine(double hz, int rate, double seconds, int channels = 1) {
    // The product is truncated to whole frames; a stereo tone then holds twice as many samples as
    // frames.
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto value = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        samples.push_back(value);
        if (channels == 2) samples.push_back(value / 2);
    }
    return samples;
}

// Sign changes of one side over the middle of the sound (the codec's edges smear).
std::size_t zeroCrossings(const SoundBuffer& sound, int side) {
    // Skips a tenth at each end. A sound of 44100 frames is counted from 4410 to 39690, which is
    // where the factor 0.8 in the expected counts comes from.
    const std::size_t from = sound.frames() / 10;
    const std::size_t to = sound.frames() - sound.frames() / 10;
    std::size_t crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        const float a = sound.sample(static_cast<std::uint32_t>(i - 1), side);
        const float b = sound.sample(static_cast<std::uint32_t>(i), side);
        // Zero counts as positive, so a wave that touches zero from above and rises again adds
        // nothing, while a true change of sign adds exactly one.
        if ((a < 0) != (b < 0)) ++crossings;
    }
    return crossings;
}

// The Ogg pages of a stream, each as its bytes.
std::vector<std::string> pagesOf(const std::string& stream) {
    // The whole stream is handed to libogg in one piece, and pages are taken out until it has no
    // further complete one. The buffer from ogg_sync_buffer belongs to the sync state, and
    // ogg_sync_wrote must follow the copy to say how many bytes of it are filled.
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(stream.size()));
    std::memcpy(buffer, stream.data(), stream.size());
    ogg_sync_wrote(&sync, static_cast<long>(stream.size()));
    std::vector<std::string> pages;
    ogg_page page;
    // A page only points into the sync state's memory, so header and body are copied into a string
    // before the next call can move them.
    while (ogg_sync_pageout(&sync, &page) == 1)
        pages.push_back(std::string(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len)) +
                        std::string(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len)));
    // Frees the buffer that `page` points into; the strings in `pages` are copies and outlive it.
    ogg_sync_clear(&sync);
    return pages;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string all;
    for (const auto& part : parts) all += part;
    return all;
}

// Overwrites sizeof(T) bytes in place, lowest byte first whatever the machine's own order: 256 as
// a 16-bit value is stored as 0, 1. The string does not grow, so at + sizeof(T) must lie within
// it.
template <class T>
void putAt(std::string& bytes, std::size_t at, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A second of a tone with noise, rich enough to span several Ogg pages.
std::vector<float> noisyNote() {
    auto samples = sine(440, 44100, 1.0);
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same noise on
    // every run, so the encoded note and its page boundaries do not vary by chance.
    std::uint32_t state = 12345;
    for (float& sample : samples) {
        state = state * 1664525u + 1013904223u;
        // The shift leaves 24 bits, which a float holds exactly. Dividing by 2^24 gives 0 up to
        // but not including 1, then scaling moves that to about -0.2 to 0.2. On top of a sine of
        // peak 0.5 the sum stays near 0.7 at most, so it does not clip.
        sample += static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 0.4f - 0.2f;
    }
    return samples;
}

// One encoded note, as the cases' library entry.
class SoundLibraryTest : public testing::Test {
protected:
    // The members below are built before SetUp runs. A failed encoding is caught here and stops
    // the test before its body, where it would show up as a puzzling library error.
    void SetUp() override { ASSERT_FALSE(note.empty()); }
    const std::string note = VorbisCodec::encode(noisyNote(), 1, 44100);
    platform::WorkerPool workers{4};
};

}  // namespace

// All three cases last one second, so each must decode to about 44100 frames: the 22050 Hz one is
// doubled by the resampling to the mixer's rate. Pitch is compared by zero crossings because the
// decoded samples differ from the input in detail.
TEST(VorbisCodec, RoundTripKeepsLengthAndPitch) {
    struct Case {
        int channels;
        int rate;
        double outputFramesPerInput;
    };
    for (const Case& c : {Case{1, 44100, 1.0}, Case{2, 44100, 1.0}, Case{1, 22050, 2.0}}) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
        const auto input = sine(440, c.rate, 1.0, c.channels);
        const std::string encoded = VorbisCodec::encode(input, c.channels, c.rate);
        ASSERT_FALSE(encoded.empty());
        // The input takes 4 bytes a sample, so this asks for less than one byte per sample.
        EXPECT_LT(encoded.size(), input.size() * sizeof(float) / 4);  // it is compressed
        std::string error;
        auto sound = VorbisCodec::decode(encoded, error);
        ASSERT_NE(sound, nullptr) << error;
        const double expected = static_cast<double>(c.rate) * c.outputFramesPerInput;
        EXPECT_NEAR(sound->frames(), expected, 2048);
        // 440 Hz crosses zero 880 times a second; 80% of the second is counted.
        EXPECT_NEAR(static_cast<double>(zeroCrossings(*sound, 0)), 880 * 0.8, 8);
        EXPECT_NEAR(static_cast<double>(zeroCrossings(*sound, 1)), 880 * 0.8, 8);
        // Kept as decoded: 16-bit, mono as one channel. Stereo keeps its sides apart: the
        // right one is at half level.
        EXPECT_EQ(sound->channels(), c.channels);
        EXPECT_EQ(sound->pcm16().size(), static_cast<std::size_t>(c.channels) * sound->frames());
        EXPECT_TRUE(sound->float32().empty());
        // Summed magnitudes compare the loudness of the two sides. Stereo must give 0.5, as sine()
        // halves the right side; mono must give 1.0, because sample() serves its one channel to
        // both sides.
        double left = 0;
        double right = 0;
        for (std::uint32_t i = 0; i < sound->frames(); ++i) {
            left += std::abs(sound->sample(i, 0));
            right += std::abs(sound->sample(i, 1));
        }
        EXPECT_NEAR(right / left, c.channels == 2 ? 0.5 : 1.0, 0.05);
    }
}

// Equal input must give equal bytes, which also rules out a random serial number in the Ogg pages.
// The last line shows that the optional fourth argument does reach the encoder.
TEST(VorbisCodec, SameSamplesGiveSameBytes) {
    const auto input = sine(523.25, 44100, 0.5, 2);
    const std::string first = VorbisCodec::encode(input, 2, 44100);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(VorbisCodec::encode(input, 2, 44100), first);
    EXPECT_NE(VorbisCodec::encode(input, 2, 44100, 0.9f), first);
}

TEST(VorbisCodec, RefusesWhatItCannotEncode) {
    // A tenth of a second is 4410 samples, which divides evenly into 1470 frames of three
    // channels, so the refusal is due to the channel count and not to a leftover sample.
    EXPECT_TRUE(VorbisCodec::encode(sine(440, 44100, 0.1), 3, 44100).empty());
    EXPECT_TRUE(VorbisCodec::encode(sine(440, 44100, 0.1), 1, 0).empty());
}

TEST(VorbisCodec, RefusesAStreamLongerThanTenMinutes) {
    // Silence at a low rate keeps the encoding quick; the limit is in seconds.
    const std::string stream = VorbisCodec::encode(std::vector<float>(8000 * 601, 0.0f), 1, 8000, -0.1f);
    ASSERT_FALSE(stream.empty());
    std::string error;
    EXPECT_EQ(VorbisCodec::decode(stream, error), nullptr);
    EXPECT_NE(error.find("longer than 600 seconds"), std::string::npos) << error;
}

// Checks the bytes first and the decoded sounds second, so a layout mistake that write() and
// read() share would still be noticed.
TEST_F(SoundLibraryTest, WriteThenReadGivesEveryEntry) {
    const std::string low = VorbisCodec::encode(sine(220, 44100, 0.5), 1, 44100);
    const std::string wide = VorbisCodec::encode(sine(660, 22050, 0.5, 2), 2, 22050);
    const std::string bytes = SoundLibrary::write({{"AssetGateOpen", note}, {"AssetMiss", low}, {"Ёлка", wide}});

    // The layout: header, the index with offsets from the start of the file, the data.
    ASSERT_EQ(bytes.substr(0, 4), "HSLB");
    // 12 bytes of header, then per entry 18 bytes besides the name: 2 for its length, 8 for the
    // offset and 8 for the size. Names are counted in UTF-8 bytes, so the four Cyrillic letters
    // take 8. The data therefore starts at 12 + 54 + 30 = 96.
    EXPECT_EQ(bytes.size(), 12 + 3 * 18 + 13 + 9 + 8 + note.size() + low.size() + wide.size());
    const std::size_t firstData = 12 + 3 * 18 + 13 + 9 + 8;
    EXPECT_EQ(bytes.substr(firstData, note.size()), note);
    EXPECT_EQ(bytes.substr(bytes.size() - wide.size()), wide);

    std::string error;
    auto sounds = SoundLibrary::read(bytes, workers, error);
    ASSERT_TRUE(sounds.has_value()) << error;
    ASSERT_EQ(sounds->size(), 3u);
    EXPECT_NEAR(sounds->at("AssetGateOpen")->frames(), 44100, 2048);
    EXPECT_NEAR(sounds->at("AssetMiss")->frames(), 22050, 2048);
    // Half a second at 22050 Hz is 11025 frames, doubled to 22050 at the mixer's rate.
    EXPECT_NEAR(sounds->at("Ёлка")->frames(), 22050, 2048);
    // 220 Hz crosses zero 440 times a second, so 220 times in this half second, of which 80% are
    // counted.
    EXPECT_NEAR(static_cast<double>(zeroCrossings(*sounds->at("AssetMiss"), 0)), 220 * 0.8, 4);

    // A library with no entries is valid: the result holds an empty map, which differs from the
    // missing value that means failure.
    auto none = SoundLibrary::read(SoundLibrary::write({}), workers, error);
    ASSERT_TRUE(none.has_value()) << error;
    EXPECT_TRUE(none->empty());
}

TEST_F(SoundLibraryTest, RefusesMalformedLibraries) {
    const std::string valid = SoundLibrary::write({{"AssetMiss", note}});
    // Where the one entry's fields lie in `valid`.
    constexpr std::size_t nameLength = 12;
    // The index starts at byte 12 with the 2-byte name length, followed by the 9 bytes of
    // "AssetMiss". That puts the offset field at 23 and the size field at 31. Another entry name
    // would shift both.
    constexpr std::size_t offset = 12 + 2 + 9;
    constexpr std::size_t size = offset + 8;
    const auto pages = pagesOf(note);
    // The cases below remove the pages at index 2 and 3. With at least five pages, something still
    // follows each gap, so these cases differ from the one that loses the end of the stream.
    ASSERT_GT(pages.size(), 4u);

    struct Case {
        const char* what;
        // Called only when its case runs, so each damaged library is built in turn.
        std::function<std::string()> bytes;
        std::string reason;  // a part of the error
    };
    // Wraps an edit so that it works on a fresh copy of `valid` each time and cases cannot affect
    // one another. `edit` is captured by value because the parameter is gone by the time the
    // returned function is called; `valid` outlives the table and is captured by reference.
    auto edited = [&](std::function<void(std::string&)> edit) {
        return [&valid, edit] {
            std::string bytes = valid;
            edit(bytes);
            return bytes;
        };
    };
    // The bounds cases approach the same check from several sides. With the overflowing offset,
    // UINT64_MAX - 4 plus the size wraps round to size - 5, a small number, so a plain comparison
    // of that sum with the file length would let the entry pass.
    const std::vector<Case> cases = {
        {"bad magic", edited([](std::string& b) { b[0] = 'X'; }), "not a sound library"},
        {"bad version", edited([](std::string& b) { putAt<std::uint32_t>(b, 4, 2); }), "version 2"},
        {"truncated header", [&] { return valid.substr(0, 10); }, "truncated header"},
        {"truncated index", [&] { return valid.substr(0, 12 + 2 + 9 + 4); }, "truncated index"},
        {"index longer than the file", edited([](std::string& b) { putAt<std::uint32_t>(b, 8, 50000); }), "truncated index"},
        {"too many entries", edited([](std::string& b) { putAt<std::uint32_t>(b, 8, 0xFFFFFFFFu); }), "too many entries"},
        {"name length 0", edited([](std::string& b) { putAt<std::uint16_t>(b, nameLength, 0); }), "name of 0 bytes"},
        {"name longer than 255", edited([](std::string& b) { putAt<std::uint16_t>(b, nameLength, 256); }), "name of 256"},
        {"size past the end", edited([](std::string& b) { putAt<std::uint64_t>(b, size, b.size()); }),
         "entry 'AssetMiss' outside the file"},
        {"offset past the end", edited([](std::string& b) { putAt<std::uint64_t>(b, offset, b.size() + 1); }),
         "entry 'AssetMiss' outside the file"},
        {"overflowing offset", edited([](std::string& b) { putAt<std::uint64_t>(b, offset, UINT64_MAX - 4); }),
         "entry 'AssetMiss' outside the file"},
        {"offset into the index", edited([](std::string& b) { putAt<std::uint64_t>(b, offset, 0); }),
         "entry 'AssetMiss' outside the file"},
        {"duplicate name", [&] { return SoundLibrary::write({{"AssetMiss", note}, {"AssetMiss", note}}); },
         "duplicate entry 'AssetMiss'"},
        {"not Vorbis", [&] { return SoundLibrary::write({{"AssetMiss", std::string(4000, 'x')}}); },
         "entry 'AssetMiss' does not decode"},
        {"cut inside a page", [&] { return SoundLibrary::write({{"AssetMiss", note.substr(0, note.size() / 2)}}); },
         "entry 'AssetMiss' does not decode"},
        {"last page missing",
         [&] { return SoundLibrary::write({{"AssetMiss", joined({pages.begin(), pages.end() - 1})}}); },
         "entry 'AssetMiss' does not decode"},
        {"first audio page missing",
         [&] {
             // Copied because `pages` is shared with the other cases through the capture.
             auto gap = pages;
             gap.erase(gap.begin() + 2);
             return SoundLibrary::write({{"AssetMiss", joined(gap)}});
         },
         "entry 'AssetMiss' does not decode"},
        {"a page missing in the middle",
         [&] {
             // Both neighbours of the gap are intact pages, so only the jump in the Ogg page
             // sequence tells that something is gone.
             auto gap = pages;
             gap.erase(gap.begin() + 3);
             return SoundLibrary::write({{"AssetMiss", joined(gap)}});
         },
         "entry 'AssetMiss' does not decode"},
        {"second entry broken", [&] { return SoundLibrary::write({{"AssetMiss", note}, {"AssetHit", "OggS"}}); },
         "entry 'AssetHit' does not decode"},
        // The small one fails first on its worker; the index order still names the first.
        {"two entries broken",
         [&] { return SoundLibrary::write({{"AssetMiss", note.substr(0, note.size() - 1)}, {"AssetHit", "OggS"}}); },
         "entry 'AssetMiss' does not decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Fresh for each case, so a message left by the previous one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(SoundLibrary::read(c.bytes(), workers, error).has_value());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(SoundLibrary::read(valid, workers, error).has_value()) << error;  // the edits alone break it
}

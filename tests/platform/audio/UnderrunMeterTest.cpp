/*
 * Feeds an UnderrunMeter a made-up sequence of callback times and compares its count of late
 * blocks with the expected one. Each row lists the gaps between callbacks in units of one block's
 * playing time, and the single test body turns them into nanosecond timestamps. No real clock or
 * audio device is involved, so a simulated minute takes no waiting.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/SoundBuffer.hpp"
#include "platform/audio/UnderrunMeter.hpp"

namespace {

constexpr std::size_t BLOCK = 128;
// The time one block plays, in nanoseconds: 128 frames at 44100 Hz last about 2.9 ms.
constexpr double BLOCK_NS = BLOCK * 1e9 / audio::SoundBuffer::RATE;

struct Timing {
    std::string name;
    std::vector<double> gapsInBlocks;  // between one callback and the next
    std::uint64_t underruns;
};

std::vector<double> repeated(std::size_t count, double gap) { return std::vector<double>(count, gap); }

std::vector<double> joined(std::vector<std::vector<double>> parts) {
    std::vector<double> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// GoogleTest finds this by its name and argument types and prints a row's name in place of its
// thousands of gaps.
void PrintTo(const Timing& row, std::ostream* out) { *out << row.name; }

class UnderrunMeterTest : public testing::TestWithParam<Timing> {};

}  // namespace

TEST_P(UnderrunMeterTest, CountsTheBlocksThatCameTooLate) {
    audio::UnderrunMeter meter;
    double now = 1e9;
    meter.blockAsked(static_cast<std::uint64_t>(now), BLOCK);
    for (double gap : GetParam().gapsInBlocks) {
        // Time is summed as a double and cut to whole nanoseconds only for the call, so rounding
        // does not pile up over the run.
        now += gap * BLOCK_NS;
        meter.blockAsked(static_cast<std::uint64_t>(now), BLOCK);
    }
    EXPECT_EQ(meter.underruns(), GetParam().underruns);
    // One more than the gaps, for the block asked before the loop.
    EXPECT_EQ(meter.blocks(), GetParam().gapsInBlocks.size() + 1);
}

// A minute of 128-frame blocks is about 20,700 callbacks.
INSTANTIATE_TEST_SUITE_P(
    Timings, UnderrunMeterTest,
    testing::Values(Timing{"OnTime", repeated(20'700, 1.0), 0},
                    Timing{"StartBurstFillingTheDeviceThenOnTime", joined({repeated(4, 0.01), repeated(1000, 1.0)}), 0},
                    Timing{"JitterWithinABlock", joined({repeated(500, 1.0), {1.9, 0.1}, repeated(500, 1.0), {1.5, 0.5}}), 0},
                    Timing{"DeviceClockSlowerThanOursForAMinute", repeated(20'700, 1.001), 0},
                    Timing{"DeviceClockFasterThanOursForAMinute", repeated(20'700, 0.999), 0},
                    Timing{"OneStallCountsOnce", joined({repeated(100, 1.0), {12.0}, repeated(100, 1.0)}), 1},
                    Timing{"JustOverABlockLate", joined({repeated(100, 1.0), {2.2}, repeated(100, 1.0)}), 1},
                    Timing{"TwoStalls", joined({repeated(100, 1.0), {5.0}, repeated(100, 1.0), {3.0}, repeated(10, 1.0)}), 2}),
    [](const testing::TestParamInfo<Timing>& info) { return info.param.name; });

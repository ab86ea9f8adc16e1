#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "tests/support/RecordingMixer.hpp"
#include "tests/support/ScreenFixtures.hpp"

namespace test::gates {

// The screen set the gate tests open: one full screen per game gate, named after it, and
// one behind the instant gate.
inline constexpr const char* INSTANT_SCREEN = "shop";

// How long the fixture's closing sound lasts: longer than any gate, or shorter than the
// frames before "gate" opens.
enum class CloseSound { Long, Short };

// The game's gates on the gate layer of a started portrait hub, over a full-screen quad on
// the form layer that stands for the screen below; the screen-art store holds fixture
// panels and the media store two sounds that a recording mixer tells apart: the closing
// sound on the left side only, the opening one on the right side only. Fixed seed, manual
// clock, the stage at `frameRate`.
class GateWorld {
public:
    static constexpr std::uint32_t DESIGN_WIDTH = 768;
    static constexpr std::uint32_t DESIGN_HEIGHT = 1364;

    explicit GateWorld(double frameRate = 60, CloseSound closeSound = CloseSound::Long);

    // Counts a frame, runs one pass of the loop, then mixes the audio of one frame at the
    // stage's rate.
    void frame();
    void frames(std::uint32_t count);
    std::uint32_t frameCount() const { return _frames; }

    // Whether a touch at (x, y) on the stage lands on the running gate rather than on the
    // screen below.
    bool touchBlockedAt(double x, double y) const;

    // The first frame each fixture sound was heard on, by class name.
    const std::map<std::string, std::uint32_t>& firstHeard() const { return _firstHeard; }

    ScreenLayers layers;
    std::shared_ptr<pyrel::DisplayObject> screenBelow;

private:
    RecordingMixer _mixer;
    double _frameRate;
    std::uint32_t _frames = 0;
    std::map<std::string, std::uint32_t> _firstHeard;
};

// The gate announcements on the core's bus, each with the world's frame it came in.
struct GateAnnouncements {
    struct Heard {
        std::string event;
        std::uint32_t frame;
        bool operator==(const Heard&) const = default;
    };
    explicit GateAnnouncements(const GateWorld& world);
    std::vector<Heard> heard;
    std::vector<platform::Subscription> tokens;
};

}  // namespace test::gates

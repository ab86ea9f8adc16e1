#pragma once
#include <cstdint>
#include <memory>

#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "platform/pyrel/Image.hpp"

namespace game {

// Two halves that close in from opposite edges, stretched, meet and settle, wait a moment
// while the next screen is built, then part again growing. The gates that do this differ
// only in the axis, the delay before the halves set off, and the two channels of their
// sounds: one channel each, so both sounds are always heard.
//
// Invariant: the halves are the gate's only children, the second above the first, and are
// disposed with it; no callback keeps the gate alive.
class GameGateTwoParts : public ambrix::AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* FIRST_TEXTURE = "AssetVorota1Part1";
    static constexpr const char* SECOND_TEXTURE = "AssetVorota1Part2";

    enum class Axis { Vertical, Horizontal };
    struct Motion {
        Axis axis;
        std::uint32_t setOffFrames;  // at 60 per second
        const char* openChannel;     // the sound as the halves close in
        const char* closeChannel;    // the sound as they part
    };

protected:
    explicit GameGateTwoParts(Motion motion) : _motion(motion) {}
    void engine() override;

private:
    void settled();
    void covered();
    void uncovered();

    Motion _motion;
    std::shared_ptr<pyrel::Image> _first;
    std::shared_ptr<pyrel::Image> _second;
    double _meeting = 0;  // where the halves meet along the axis: the first half's size
};

}  // namespace game

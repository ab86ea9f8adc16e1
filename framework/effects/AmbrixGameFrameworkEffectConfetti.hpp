#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

// A burst of coloured paper pieces that fall from one edge of the visible band toward the
// middle, spinning and fluttering, and fade out. Nothing moves until start(); then piece i
// shows i frames after the first (at 60 frames per second) and is removed once its 100
// frames are over, so the finished effect is empty and stays where it is until its owner
// removes and disposes it. The pieces' tweens die with them.
class AmbrixGameFrameworkEffectConfetti : public pyrel::DisplayObjectContainer {
public:
    static constexpr const char* TOP = "top";
    static constexpr const char* BOTTOM = "bottom";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr std::uint32_t DEFAULT_AMOUNT = 100;
    static constexpr std::uint32_t PIECE_FRAMES = 100;
    static constexpr std::array<std::uint32_t, 6> PALETTE{0xFF00FF, 0x66CCFF, 0x66CC00, 0xFF9900, 0x0066CC, 0x99CC33};

    // The visible band is read now; an unknown position counts as TOP.
    explicit AmbrixGameFrameworkEffectConfetti(const std::string& position = TOP, std::uint32_t amount = DEFAULT_AMOUNT);

    void start();
    // A count of frames authored at 60 per second, at the native stage's frame rate.
    static std::uint32_t getNewFrames(std::uint32_t frames);

    void dispose() override;

private:
    // Where the pieces start and end: along one axis from `from` to `to`, the other
    // coordinate drawn in [0, spread) and kept.
    struct Path {
        bool vertical = true;  // the pieces move along y
        double from = 0;
        double to = 0;
        double spread = 0;
    };

    void launch(std::uint32_t index);

    Path _path;
    std::uint32_t _amount;
    std::vector<std::weak_ptr<pyrel::Quad>> _pieces;
};

}  // namespace ambrix

#pragma once
#include <cstdint>

#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"

namespace test {

// A transition of the tests' own: a quad over the design area for COVER_FRAMES frames,
// then close, COVER_FRAMES more, then finish.
class CurtainGate : public ambrix::AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "curtain";
    static constexpr std::uint32_t COVER_FRAMES = 10;
    static constexpr std::uint32_t COLOR = 0x202020;
    // Passes from a start outside the loop to the finish.
    static constexpr std::uint32_t RUN_FRAMES = 2 * COVER_FRAMES;

protected:
    void engine() override;
};

}  // namespace test

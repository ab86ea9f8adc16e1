#pragma once
#include <memory>

#include "framework/gate/AmbrixGameFrameworkAbstractGate.hpp"
#include "platform/pyrel/Image.hpp"

namespace game {

// "gate": one panel falls in from above the screen to cover it, waits a frame while the
// next screen is built, then falls on out through the bottom. Both of its sounds share one
// channel, so the opening one is not heard while the closing one still sounds.
//
// Invariant: the panel is the gate's only child and is disposed with it; no callback keeps
// the gate alive.
class GameGate : public ambrix::AmbrixGameFrameworkAbstractGate {
public:
    static constexpr const char* NAME = "gate";
    static constexpr const char* TEXTURE = "AssetVorota2";
    static constexpr const char* CHANNEL = "gate2";

protected:
    void engine() override;

private:
    void arrived();
    void covered();
    void uncovered();

    std::shared_ptr<pyrel::Image> _panel;
};

}  // namespace game

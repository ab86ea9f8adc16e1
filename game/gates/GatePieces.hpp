#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/pyrel/Image.hpp"

namespace game::gates {

inline constexpr const char* SOUND_CLOSE = "AssetGateClose";
inline constexpr const char* SOUND_OPEN = "AssetGateOpen";

// A panel of the first texture of that name in the art store, at the texture's own size.
// Touchable, so that while it lies over the screens they get no touches there. A missing
// texture (logged by the store manager) gives an empty panel: the gate still runs its
// course and the screens still change behind it.
std::shared_ptr<pyrel::Image> makePanel(const std::string& textureName);


// A count of frames written for 60 per second, at the stage's rate.
std::uint32_t framesAt60(double frames);

// Runs `step` after `frames` frames of the framework's frame-counted delay.
void afterFrames(std::uint32_t frames, std::function<void()> step);

// A call of `step` on `gate` that does nothing once the gate is gone: what tween and
// delay callbacks hold, since they may outlive it.
template <class Gate>
std::function<void()> whileAlive(Gate& gate, void (Gate::*step)()) {
    std::weak_ptr<Gate> weak = std::static_pointer_cast<Gate>(gate.shared_from_this());
    return [weak, step] {
        if (auto alive = weak.lock()) ((*alive).*step)();
    };
}

}  // namespace game::gates

#pragma once
#include <memory>
#include <numbers>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/tween/Tweener.hpp"

namespace ambrix {

// The busy overlay a service module shows while it waits for the platform: a black quad
// over the design area, dimmed in, and a turning spinner at its centre. The quad takes
// every touch aimed at the area, so nothing beneath reacts while the answer is awaited.
//
// It shows itself when made, on the given host or else the GPU stage, and lives until its
// owner disposes it. A build that fails (no GPU stage, no spinner picture) leaves an empty
// overlay on no host, which can still be disposed. Its fades and its per-frame turn never
// outlive it.
class AmbrixBusySprite : public pyrel::DisplayObjectContainer {
public:
    static constexpr const char* SPINNER_SYMBOL = "AssetPreloader";
    static constexpr double SPIN_STEP = std::numbers::pi / 18;  // a full turn in 36 frames
    static constexpr double DIM_ALPHA = 0.5;
    static constexpr double SPINNER_ALPHA = 0.9;
    static constexpr std::uint32_t FADE_DELAY_FRAMES = 5;
    static constexpr std::uint32_t FADE_FRAMES = 10;

    static std::shared_ptr<AmbrixBusySprite> create(std::shared_ptr<pyrel::DisplayObjectContainer> host = nullptr);

    void dispose() override;

private:
    AmbrixBusySprite() = default;
    // Shows nothing when something the overlay needs is missing.
    void build(std::shared_ptr<pyrel::DisplayObjectContainer> host);
    tween::TweenHandle fadeIn(const std::shared_ptr<pyrel::DisplayObject>& target, double alpha);

    std::shared_ptr<pyrel::Quad> _dim;
    std::shared_ptr<pyrel::Image> _spinner;
    tween::TweenHandle _dimFade;
    tween::TweenHandle _spinnerFade;
    platform::Subscription _spin;
};

}  // namespace ambrix

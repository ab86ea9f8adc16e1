/*
 * Puts a dimming quad and a spinner on a host container and starts two delayed fades and a
 * per-frame rotation. create() makes the object and then calls build(), which gathers all it needs
 * before it touches the display tree. dispose() ends the fades and the rotation, leaves the parent
 * and then lets the base class finish.
 */
#include "framework/view/AmbrixBusySprite.hpp"

#include <cmath>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {

std::shared_ptr<AmbrixBusySprite> AmbrixBusySprite::create(std::shared_ptr<pyrel::DisplayObjectContainer> host) {
    // build() calls shared_from_this(), which needs a shared_ptr that already owns the object, so
    // this work can't move into the constructor.
    std::shared_ptr<AmbrixBusySprite> overlay(new AmbrixBusySprite());
    overlay->build(std::move(host));
    return overlay;
}

void AmbrixBusySprite::build(std::shared_ptr<pyrel::DisplayObjectContainer> host) {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (!host) {
        auto* renderer = hub.pyrel();
        if (!renderer) return;
        host = std::static_pointer_cast<pyrel::DisplayObjectContainer>(renderer->stage().shared_from_this());
    }
    const auto store = hub.depositary();
    if (!store) return;
    const auto frames = store->getTexturesByDisplayObject(SPINNER_SYMBOL);
    if (frames.empty()) return;

    const Rectangle& design = hub.resolution();
    _dim = std::make_shared<pyrel::Quad>(design.width, design.height, 0x000000);
    _spinner = std::make_shared<pyrel::Image>(frames.front());
    // The pivot is the picture's middle, so it turns about its own centre; a width of 45 gives a
    // pivot of 22.
    _spinner->setPivotX(std::floor(_spinner->width() / 2));
    _spinner->setPivotY(std::floor(_spinner->height() / 2));
    _spinner->setPosition(std::floor(design.width / 2), std::floor(design.height / 2));
    _dim->setAlpha(0);
    _spinner->setAlpha(0);
    addChild(_dim);
    addChild(_spinner);
    host->addChild(shared_from_this());

    // Both fades wait 5 frames and then run for 10, so an overlay disposed within the wait is gone
    // before it darkens anything.
    _dimFade = fadeIn(_dim, DIM_ALPHA);
    _spinnerFade = fadeIn(_spinner, SPINNER_ALPHA);
    std::weak_ptr<pyrel::Image> spinner = _spinner;
    _spin = addEventListener(ENTER_FRAME, [spinner](const platform::Event&) {
        if (auto image = spinner.lock()) image->setRotation(image->rotation() + SPIN_STEP);
    });
}

tween::TweenHandle AmbrixBusySprite::fadeIn(const std::shared_ptr<pyrel::DisplayObject>& target, double alpha) {
    return tween::Tweener::instance().to(
        target, {pyrel::tracks::alpha(*target, alpha)},
        tween::Options::frames(FADE_FRAMES).delay(FADE_DELAY_FRAMES));
}

void AmbrixBusySprite::dispose() {
    if (disposed()) return;
    _dimFade.kill();
    _spinnerFade.kill();
    _spin.remove();
    removeFromParent();
    DisplayObjectContainer::dispose();
}

}  // namespace ambrix

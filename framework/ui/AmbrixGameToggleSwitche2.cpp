/*
 * Runs a two-picture switch whose state exists from construction but whose buttons come later,
 * from a delayed build. Taps on either button lead to flip(), which changes the state, then the
 * visible button, then notifies listeners. Callbacks hold the switch weakly, so neither the
 * pending build nor its own subscriptions keep it alive.
 */
#include "framework/ui/AmbrixGameToggleSwitche2.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"

namespace ambrix {

std::shared_ptr<AmbrixGameToggleSwitche2> AmbrixGameToggleSwitche2::create(std::shared_ptr<pyrel::Texture> on,
                                                                           std::shared_ptr<pyrel::Texture> off,
                                                                           bool selected) {
    // The constructor is private, so make_shared could not reach it.
    std::shared_ptr<AmbrixGameToggleSwitche2> toggle(new AmbrixGameToggleSwitche2(std::move(on), std::move(off), selected));
    std::weak_ptr<AmbrixGameToggleSwitche2> weak = toggle;
    toggle->_removed = toggle->addEventListener(REMOVED, [weak](const platform::Event&) {
        if (auto self = weak.lock()) self->dispose();
    });
    AmbrixGameFrameworkAddons::instance().delay(
        [weak] {
            // Both checks are needed: the switch may be destroyed, or disposed while someone still
            // holds it.
            if (auto self = weak.lock(); self && !self->disposed()) self->build();
        },
        BUILD_DELAY_FRAMES);
    return toggle;
}

AmbrixGameToggleSwitche2::AmbrixGameToggleSwitche2(std::shared_ptr<pyrel::Texture> on, std::shared_ptr<pyrel::Texture> off,
                                                   bool selected)
    : _on(std::move(on)), _off(std::move(off)), _selected(selected) {}

std::weak_ptr<AmbrixGameToggleSwitche2> AmbrixGameToggleSwitche2::weakSelf() {
    // Needs a shared_ptr owner, so it cannot be called from the constructor.
    return std::static_pointer_cast<AmbrixGameToggleSwitche2>(shared_from_this());
}

void AmbrixGameToggleSwitche2::build() {
    _onButton = makeButton(_on);
    _offButton = makeButton(_off);  // above the on button
    showState();
    iniEvents();
}

std::shared_ptr<pyrel::Button> AmbrixGameToggleSwitche2::makeButton(const std::shared_ptr<pyrel::Texture>& picture) {
    auto button = std::make_shared<pyrel::Button>(picture);
    button->setScaleWhenDown(1);
    button->setTouchable(true);
    addChild(button);
    return button;
}

void AmbrixGameToggleSwitche2::iniEvents() {
    if (!_onButton || !_offButton) return;
    auto weak = weakSelf();
    auto tapped = [weak](const platform::Event&) {
        // The locked pointer keeps the switch alive until flip() returns, even if a "change"
        // listener drops the last outside reference.
        if (auto self = weak.lock()) self->flip();
    };
    _onTap = _onButton->addEventListener(pyrel::Button::TRIGGERED, tapped);
    _offTap = _offButton->addEventListener(pyrel::Button::TRIGGERED, tapped);
}

void AmbrixGameToggleSwitche2::clearEvents() {
    _onTap.remove();
    _offTap.remove();
}

void AmbrixGameToggleSwitche2::flip() {
    _selected = !_selected;
    showState();
    // Sent last, so listeners already read the new state: from selected true, one tap hides the on
    // button, shows the off button, and selected() answers false.
    dispatchEventWith(CHANGE);
}

void AmbrixGameToggleSwitche2::showState() {
    _onButton->setVisible(_selected);
    _offButton->setVisible(!_selected);
}

void AmbrixGameToggleSwitche2::dispose() {
    if (disposed()) return;
    clearEvents();
    _removed.remove();
    // Either pointer is null when disposal comes before the build.
    for (auto* button : {&_onButton, &_offButton}) {
        if (*button) (*button)->removeFromParent(true);
        button->reset();
    }
    DisplayObjectContainer::dispose();
}

}  // namespace ambrix

#include "platform/pyrel/Button.hpp"

#include <algorithm>

#include "platform/pyrel/Touch.hpp"

namespace pyrel {
namespace {

// How far (in the button's units) a pressed touch may stray before the press lets go:
// fingers wobble.
constexpr double DRAG_MARGIN = 20;
// Room between an icon and the caption beside it.
constexpr double ICON_GAP = 8;

double widthOf(const std::shared_ptr<Texture>& texture) { return texture ? texture->width() : 0; }
double heightOf(const std::shared_ptr<Texture>& texture) { return texture ? texture->height() : 0; }

}  // namespace

Button::Button(std::shared_ptr<Texture> upState, std::string text, std::shared_ptr<Texture> downState)
    : _upState(std::move(upState)),
      _downState(std::move(downState)),
      _contents(std::make_shared<DisplayObjectContainer>()),
      _background(std::make_shared<Image>(_upState)),
      _caption(std::make_shared<TextField>(widthOf(_upState), heightOf(_upState), std::move(text), "", 12, 0)) {
    _caption->setAutoScale(true);
    _caption->setWordWrap(false);
    layOut();
    _contents->addChild(_background);
    _contents->addChild(_caption);
    addChild(_contents);
    _touchSubscription = addEventListener(TOUCH, [this](const platform::Event& event) { handleTouch(event); });
}

// The contents turn about the button's centre, so pressing shrinks it in place.
void Button::layOut() {
    const double halfWidth = widthOf(_upState) / 2;
    const double halfHeight = heightOf(_upState) / 2;
    _contents->setPivotX(halfWidth);
    _contents->setPivotY(halfHeight);
    _contents->setPosition(halfWidth, halfHeight);
    if (!_icon) {
        _caption->setPosition(0, 0);
        _caption->setBoxSize(widthOf(_upState), heightOf(_upState));
        return;
    }
    const double margin = std::max(0.0, (heightOf(_upState) - _icon->height()) / 2);
    _icon->setPosition(margin, margin);
    const double captionLeft = margin + _icon->width() + ICON_GAP;
    _caption->setPosition(captionLeft, 0);
    _caption->setBoxSize(std::max(0.0, widthOf(_upState) - margin - captionLeft), heightOf(_upState));
}

void Button::setIcon(std::shared_ptr<Texture> icon) {
    if (_icon) _icon->removeFromParent(true);
    _icon.reset();
    if (icon) {
        _icon = std::make_shared<Image>(std::move(icon));
        _contents->addChildAt(_icon, 1);
    }
    layOut();
}

void Button::setStates(std::shared_ptr<Texture> upState, std::shared_ptr<Texture> downState) {
    _upState = std::move(upState);
    _downState = std::move(downState);
    _contents->setScale(_down && !_downState ? _scaleWhenDown : 1);
    _background->setTexture(_down && _downState ? _downState : _upState);
    layOut();
}

const std::string& Button::text() const { return _caption->text(); }

void Button::setText(std::string text) { _caption->setText(std::move(text)); }

void Button::setEnabled(bool enabled) {
    _enabled = enabled;
    if (enabled) return;
    _pressed = false;
    showDown(false);
}

DisplayObject* Button::hitTest(const Point& local) {
    if (!visible() || !touchable() || !_enabled || disposed()) return nullptr;
    Rect area{0, 0, widthOf(_upState), heightOf(_upState)};
    return area.contains(local.x, local.y) ? this : nullptr;
}

// Only touches that began on the button reach here: a touch keeps the target it began on.
void Button::handleTouch(const platform::Event& event) {
    if (!_enabled) return;
    const Rect nearby{-DRAG_MARGIN, -DRAG_MARGIN, widthOf(_upState) + 2 * DRAG_MARGIN,
                      heightOf(_upState) + 2 * DRAG_MARGIN};
    auto isNearby = [&](const Touch& touch) {
        Point local = touch.getLocation(*this);
        return nearby.contains(local.x, local.y);
    };
    // One event may carry several phases of a quick tap; they are taken in order.
    if (TouchEvent::getTouch(event, *this, TouchPhase::BEGAN) != nullptr) {
        _pressed = true;
        showDown(true);
    }
    if (!_pressed) return;
    if (const Touch* moved = TouchEvent::getTouch(event, *this, TouchPhase::MOVED)) showDown(isNearby(*moved));
    if (const Touch* ended = TouchEvent::getTouch(event, *this, TouchPhase::ENDED)) {
        const bool trigger = _down && isNearby(*ended);
        _pressed = false;
        showDown(false);
        // Bubbles so a parent may listen for every button inside it. Last, since a
        // listener may remove or dispose the button.
        if (trigger) dispatchBubbling(TRIGGERED, nullptr);
    }
}

void Button::showDown(bool down) {
    if (down == _down) return;
    _down = down;
    if (_downState) {
        _background->setTexture(down ? _downState : _upState);
    } else {
        _contents->setScale(down ? _scaleWhenDown : 1);
    }
}

}  // namespace pyrel

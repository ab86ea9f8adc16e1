/*
 * Animates confetti as one quad per piece, each driven by two tweens. The constructor turns the
 * edge name into a start, an end and a spread; start() then creates the pieces at once, hidden,
 * and launch() delays each by its index so that they appear one after another. The position tween
 * shows its piece, steps its Flutter on updates and removes it at the end, while the other tween
 * fades it. The container keeps the pieces alive; _pieces and the callbacks hold them weakly.
 */
#include "framework/effects/AmbrixGameFrameworkEffectConfetti.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AuthoredFrames.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/tween/Tweener.hpp"

namespace ambrix {

namespace {

double draw() { return platform::Runtime::instance().random().next(); }

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The per-update motion of one piece: its spin, and the flutter that turns it edge-on
// (scale x through 0), where it catches the light and shows white.
struct Flutter {
    std::uint32_t color;
    double spin;    // degrees per update
    double speed;   // degrees of flutter per update
    double offset;  // degrees between the two axes' flutter
    std::uint32_t updates = 0;

    void step(pyrel::Quad& piece) {
        ++updates;
        piece.setRotation(piece.rotation() + radians(spin));
        // Worked out from the update count instead of being summed. At speed 6, update 15 gives 90
        // degrees: scale x is 1 and the colour is brightened by 0. Update 30 gives 180 degrees:
        // scale x is about 0 and the brightening about 100.
        const double angle = radians(speed * updates);
        piece.setScaleX(std::sin(angle));
        piece.setScaleY(std::cos(angle + radians(offset)));
        piece.setColor(AmbrixGameFrameworkAddons::brightenColor(color, (1 - std::fabs(piece.scaleX())) * 100));
    }
};

}  // namespace

AmbrixGameFrameworkEffectConfetti::AmbrixGameFrameworkEffectConfetti(const std::string& position, std::uint32_t amount)
    : _amount(amount) {
    const auto& hub = AmbrixGameFrameworkAddons::instance();
    const double top = hub.top(), bottom = hub.bottom(), left = hub.left(), right = hub.right();
    const double width = right - left, height = bottom - top;
    if (position == BOTTOM) _path = {true, bottom, top / 2, width};
    else if (position == LEFT) _path = {false, left, right / 2, height};
    else if (position == RIGHT) _path = {false, right, left / 2, height};
    else _path = {true, top, bottom / 2, width};
}

std::uint32_t AmbrixGameFrameworkEffectConfetti::getNewFrames(std::uint32_t frames) { return framesAtNativeRate(frames); }

void AmbrixGameFrameworkEffectConfetti::start() {
    if (disposed()) return;
    for (std::uint32_t i = 0; i < _amount; ++i) launch(i);
}

void AmbrixGameFrameworkEffectConfetti::launch(std::uint32_t index) {
    // A draw of 0.5 gives 0.5 * 6 = 3. The upper bound keeps the index inside the palette: a draw
    // of 1 would give 6 and is brought back to 5.
    const std::size_t pick = std::min<std::size_t>(static_cast<std::size_t>(draw() * PALETTE.size()), PALETTE.size() - 1);
    const std::uint32_t color = PALETTE[pick];
    const double width = 10 + 10 * draw();
    const double height = 20 + 10 * draw();
    auto piece = std::make_shared<pyrel::Quad>(width, height, color);
    // With the pivot in the middle, the piece spins and flutters about its centre, and its
    // position is that of the centre.
    piece->setPivotX(width / 2);
    piece->setPivotY(height / 2);
    piece->setVisible(false);
    addChild(piece);
    _pieces.push_back(piece);

    const double across = draw() * _path.spread;
    const double startX = _path.vertical ? across : _path.from, startY = _path.vertical ? _path.from : across;
    const double endX = _path.vertical ? across : _path.to, endY = _path.vertical ? _path.to : across;
    piece->setPosition(startX, startY);
    const double spin = -10 + 20 * draw();
    const double speed = 4 + 4 * draw();
    const double offset = 10 * draw();
    // Shared, so the update count lives in one object however often the callback holding it is
    // copied.
    auto flutter = std::make_shared<Flutter>(Flutter{color, spin, speed, offset});

    auto& tweener = tween::Tweener::instance();
    // Both tweens take the same length and delay, so fade and movement end together. Halfway
    // through, easeInQuad has covered 0.25 of the way but easeInQuart only 0.0625 of the fade, so
    // the piece stays nearly opaque until late.
    const std::uint32_t frames = getNewFrames(PIECE_FRAMES), delay = getNewFrames(index);
    std::weak_ptr<pyrel::Quad> weak = piece;
    tweener.to(piece, {pyrel::tracks::alpha(*piece, 0)},
               tween::Options::frames(frames).delay(delay).ease("easeInQuart"));
    tweener.to(piece,
               {pyrel::tracks::x(*piece, endX), pyrel::tracks::y(*piece, endY)},
               tween::Options::frames(frames)
                   .delay(delay)
                   .ease("easeInQuad")
                   .onStart([weak] {
                       if (auto shown = weak.lock()) shown->setVisible(true);
                   })
                   .onUpdate([weak, flutter] {
                       if (auto moving = weak.lock()) flutter->step(*moving);
                   })
                   .onComplete([weak] {
                       if (auto done = weak.lock()) done->removeFromParent();
                   }));
}

void AmbrixGameFrameworkEffectConfetti::dispose() {
    if (disposed()) return;
    for (const auto& weak : _pieces) {
        if (auto piece = weak.lock()) {
            // Tweens are ended before the piece is removed, so none goes on driving a piece that
            // has left the effect.
            tween::Tweener::instance().killTweensOf(piece.get());
            piece->removeFromParent();
        }
    }
    _pieces.clear();
    DisplayObjectContainer::dispose();
}

}  // namespace ambrix

/*
 * Shows a loading picture with a progress bar in the view port, and border strips in the margins
 * beside or above and below it. start() requests both pictures, and each one reports a finished
 * step whether it was drawn, empty or unobtainable. Once the loading picture is up, depositary
 * progress events slide the bar's fill until clear() takes picture and bar away. Callbacks that
 * may outlive the view hold a weak reference to its life token and do nothing once it has expired.
 */
#include "framework/core/PrerollView.hpp"

#include <algorithm>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeTweens.hpp"
#include "platform/native/Symbols.hpp"

namespace ambrix {

namespace {

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

std::shared_ptr<native::BitmapData> copyOf(const platform::Bitmap& picture) {
    return std::make_shared<native::BitmapData>(picture);
}

}  // namespace

PrerollView::PrerollView(std::shared_ptr<native::NativeStage> stage, platform::Rect viewPort, platform::Rect resolution,
                         bool noBorder, StepDone stepDone)
    : _stage(std::move(stage)), _viewPort(viewPort), _resolution(resolution), _noBorder(noBorder), _stepDone(std::move(stepDone)) {}

PrerollView::~PrerollView() { *_alive = false; }

void PrerollView::start(const std::string& preroll, const std::string& border) {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    std::weak_ptr<bool> alive = _alive;
    // A picture that cannot be had counts its step anyway, so readiness never waits on it.
    auto load = [this, alive, &hub](const std::string& path, void (PrerollView::*draw)(const platform::Bitmap&)) {
        // An empty path reports its step at once, while start() is still running, so the receiver
        // must be ready before start() is called.
        if (path.empty()) {
            _stepDone();
            return;
        }
        hub.asyncLoadImage(path, [this, alive, draw](std::shared_ptr<const platform::Bitmap> picture) {
            if (alive.expired()) return;
            // Zero sizes are turned away here because the drawing methods divide by width and
            // height.
            if (picture && picture->width > 0 && picture->height > 0) {
                (this->*draw)(*picture);
            } else {
                _stepDone();
            }
        });
    };
    load(preroll, &PrerollView::drawPreroll);
    load(border, &PrerollView::drawBorder);
}

void PrerollView::drawPreroll(const platform::Bitmap& picture) {
    const double pw = picture.width;
    const double ph = picture.height;
    if (pw != _resolution.width || ph != _resolution.height) logSystem(DIFFERENT_RESOLUTION);
    const platform::Rect& r = _viewPort;
    // With no border wanted the smaller ratio shows the whole picture; otherwise the larger one
    // fills the view port and crops. A 1000 by 500 picture in 800 by 600 has ratios 0.8 and 1.2:
    // the first gives 800 by 400, the second 1200 by 600.
    double k = _noBorder ? std::min(r.width / pw, r.height / ph) : std::max(r.width / pw, r.height / ph);
    auto fitted = std::make_shared<native::BitmapData>(static_cast<int>(r.width), static_cast<int>(r.height), true, 0);
    auto source = copyOf(picture);
    // Scaling comes first, so the centring shift is in view port pixels. In the example above it
    // is 100 down for the smaller ratio and 200 to the left for the larger.
    fitted->draw(*source, platform::Matrix::scaling(k, k).concat(platform::Matrix::translation(-(pw * k - r.width) / 2,
                                                                                                 -(ph * k - r.height) / 2)),
                 true);
    source->dispose();
    _bmpPreloader = std::make_shared<native::Bitmap>(fitted, true);
    _bmpPreloader->setPosition(r.x, r.y);

    _mcPreloader = native::Symbols::instance().create(BAR_SYMBOL);
    if (_mcPreloader) {
        _mcPreloader->setVisible(AmbrixGameFrameworkDepositaryManager::instance().amount() != 0);
        // Leaves 10 units free on each side of the bar; the same factor is used vertically to keep
        // its proportions.
        double scale = (_stage->width() - 20) / BAR_WIDTH;
        _mcPreloader->setScaleX(scale);
        _mcPreloader->setScaleY(scale);
        // Placed after scaling, because the position depends on the bar's height.
        _mcPreloader->setPosition(10, _stage->height() - _mcPreloader->height() - 10);
    }
    // The picture goes in before the bar, which therefore lies on top of it.
    _stage->addChild(_bmpPreloader);
    if (_mcPreloader) _stage->addChild(_mcPreloader);
    _stepDone();
    std::weak_ptr<bool> alive = _alive;
    _progress = AmbrixGameFrameworkDepositaryManager::instance().addEventListener(
        AmbrixGameFrameworkDepositaryManager::DEPOSITARY_PROGRESS, [this, alive](const platform::Event& event) {
            // An event without a progress number is shown as 0.
            if (!alive.expired()) showProgress(event.record().number("progress").value_or(0));
        });
}

void PrerollView::showProgress(double progress) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, progress);
    if (!_mcPreloader) return;
    auto fill = _mcPreloader->getChildByName(BAR_FILL);
    if (!fill) return;
    // The fill's own width, unscaled by the bar.
    double width = fill->width();
    // The fill slides in from the left and rests at 4 when complete. With a width of 400, progress
    // 0 puts it at -396, 0.25 at -296 and 1 at 4.
    native::tweenTo(fill, native::NativeProperty::X, 4 - width * (1 - progress), tween::Options::seconds(1));
}

void PrerollView::drawBorder(const platform::Bitmap& picture) {
    const platform::Rect& r = _viewPort;
    const double bw = picture.width;
    const double bh = picture.height;
    auto source = copyOf(picture);
    std::shared_ptr<native::BitmapData> first, second;
    platform::Point firstAt, secondAt;
    // Side margins win: top and bottom strips are drawn only when there is no left margin. With
    // neither, nothing is drawn and the step still counts.
    if (r.x > 0) {
        double k = r.height / bh;
        first = std::make_shared<native::BitmapData>(static_cast<int>(r.x), static_cast<int>(r.height), true, 0);
        second = std::make_shared<native::BitmapData>(static_cast<int>(r.x), static_cast<int>(r.height), true, 0);
        first->draw(*source, platform::Matrix::scaling(k, k), true);
        // The shift brings the picture's far end into the strip. Scaled to 600 wide with a margin
        // of 100, it moves 500 left and shows columns 500 to 600.
        second->draw(*source, platform::Matrix::scaling(k, k).concat(platform::Matrix::translation(-(bw * k - r.x), 0)), true);
        // The strip with the picture's left end goes right of the view port, and the one with its
        // right end goes to the left.
        firstAt = {r.x + r.width, 0};
        secondAt = {0, 0};
    } else if (r.y > 0) {
        double k = r.width / bw;
        first = std::make_shared<native::BitmapData>(static_cast<int>(r.width), static_cast<int>(r.y), true, 0);
        second = std::make_shared<native::BitmapData>(static_cast<int>(r.width), static_cast<int>(r.y), true, 0);
        first->draw(*source, platform::Matrix::scaling(k, k), true);
        second->draw(*source, platform::Matrix::scaling(k, k).concat(platform::Matrix::translation(0, -(bh * k - r.y))), true);
        // Likewise, the picture's top end goes below the view port and its bottom end above it.
        firstAt = {0, r.y + r.height};
        secondAt = {0, 0};
    }
    source->dispose();
    if (first) {
        // The view keeps no reference to the strips, so clear() leaves them on the stage.
        auto firstStrip = std::make_shared<native::Bitmap>(first, true);
        auto secondStrip = std::make_shared<native::Bitmap>(second, true);
        firstStrip->setPosition(firstAt.x, firstAt.y);
        secondStrip->setPosition(secondAt.x, secondAt.y);
        _stage->addChild(firstStrip);
        _stage->addChild(secondStrip);
    }
    _stepDone();
}

void PrerollView::clear() {
    // Nothing to do if no loading picture was drawn or it has already been cleared.
    if (!_bmpPreloader) return;
    // Unsubscribed first, so no new fill tween begins while the picture is being removed.
    _progress.remove();
    std::weak_ptr<bool> alive = _alive;
    auto picture = _bmpPreloader;
    native::tweenTo(picture, native::NativeProperty::ALPHA, 0, tween::Options::frames(0).onComplete([this, alive] {
        // Calling clear() twice before the first tween completes queues two completions; the
        // second finds the picture gone and stops here.
        if (alive.expired() || !_bmpPreloader) return;
        _bmpPreloader->removeFromParent();
        if (_mcPreloader) {
            // The last progress step may still be sliding the fill for up to a second, so its
            // tween is ended before the bar is let go.
            if (auto fill = _mcPreloader->getChildByName(BAR_FILL)) tween::Tweener::instance().killTweensOf(fill.get());
            _mcPreloader->removeFromParent();
        }
        // Pixels are released only after the picture has left the stage, so it is never on display
        // without them.
        if (auto pixels = _bmpPreloader->bitmapData()) pixels->dispose();
        _bmpPreloader.reset();
        _mcPreloader.reset();
    }));
}

}  // namespace ambrix

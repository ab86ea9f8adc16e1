/*
 * Shows one game as a pressable tile and swaps its plain face for a composed picture once the icon
 * is there. ini() builds the parts and starts loadIcon(), which composes a built-in icon at once
 * or asks the network. A fetched icon passes through handleImageComplete() and a short delay to
 * composeFace(), a failed one through handleImageError(). Both ends remove the spinner, and
 * _released tells late steps that the tile is over.
 */
#include "framework/view/AmbrixGameItemSprite.hpp"

#include <cmath>
#include <numbers>
#include <utility>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/view/AddonsSymbols.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/files/InstallPaths.hpp"
#include "platform/images/ImageDecoder.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"

namespace ambrix {
namespace {

// Ten degrees a frame.
constexpr double SPIN_STEP = std::numbers::pi / 18;
constexpr double PRESSED_SCALE = 0.95;
constexpr double LANDSCAPE_SCALE = 0.9;
constexpr platform::Point LANDSCAPE_OFFSET{4, 12};
constexpr platform::Point UPDATE_MARK_POSITION{4, 108};
constexpr double SPINNER_DROP = 5;
// The loaded icon is composed this many GPU frames after it arrives.
constexpr std::uint32_t COMPOSE_DELAY_FRAMES = 2;

template <class... Args>
void logSystem(const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, args...);
}

// Rounded down so that pivots and positions fall on whole pixels: 85 gives 42.
double half(double side) { return std::floor(side / 2); }

std::shared_ptr<pyrel::Image> imageOf(const char* symbol) {
    auto texture = AddonsSymbols::firstTexture(symbol);
    return texture ? std::make_shared<pyrel::Image>(std::move(texture)) : nullptr;
}

// An address worth opening: http(s) with something after the scheme.
bool isOpenable(const std::string& url) {
    return platform::isWebAddress(url) && url.find("://") + 3 < url.size();
}

}  // namespace

AmbrixGameItemSprite::AmbrixGameItemSprite(AmbrixGameStructure game, bool landscape, bool update)
    : _game(std::move(game)), _landscape(landscape), _update(update) {}

// An address that already has a query is extended with "&", any other starts one with "?", so
// "a.png?x=1" keeps its x parameter.
std::string AmbrixGameItemSprite::withCacheBuster(const std::string& address, double random) {
    return address + (address.find('?') != std::string::npos ? "&" : "?") + logText(random);
}

void AmbrixGameItemSprite::ini() {
    // The button marks a tile that is already built, so a second call adds no second set of parts,
    // and a released tile is not built again.
    if (_button || _released) return;
    auto face = AddonsSymbols::firstTexture(FACE);
    _shadow = imageOf(SHADOW);
    _spinner = imageOf(SPINNER);
    _button = std::make_shared<pyrel::Button>(face);
    _button->setScaleWhenDown(PRESSED_SCALE);
    if (_landscape) {
        // Button and shadow get the same offset and scale so that they stay aligned. The shadow is
        // null when its picture is missing.
        for (pyrel::DisplayObject* part : {static_cast<pyrel::DisplayObject*>(_button.get()),
                                           static_cast<pyrel::DisplayObject*>(_shadow.get())}) {
            if (part == nullptr) continue;
            part->setPosition(LANDSCAPE_OFFSET.x, LANDSCAPE_OFFSET.y);
            part->setScale(LANDSCAPE_SCALE);
        }
    }
    if (_shadow) addChild(_shadow);
    addChild(_button);
    if (_spinner) {
        _spinner->setPivotX(half(_spinner->texture()->width()));
        _spinner->setPivotY(half(_spinner->texture()->height()));
        // The pivot is the spinner's centre, so this puts that centre on the middle of the
        // unscaled face, 5 lower: a face of 150 by 150 gives (75, 80).
        _spinner->setPosition(half(face ? face->width() : 0), half(face ? face->height() : 0) + SPINNER_DROP);
        addChild(_spinner);
        _spin = _spinner->addEventListener(ENTER_FRAME, [spinner = std::weak_ptr<pyrel::Image>(_spinner)](
                                                            const platform::Event&) {
            if (auto shown = spinner.lock()) shown->setRotation(shown->rotation() + SPIN_STEP);
        });
    }
    // The tokens end these listeners with the tile.
    _onTriggered = _button->addEventListener(pyrel::Button::TRIGGERED, [this](const platform::Event&) { openGame(); });
    _onRemoved = addEventListener(REMOVED, [this](const platform::Event&) { release(); });
    // Comes last because a built-in icon is composed within this call, which needs the button and
    // removes the spinner made above.
    loadIcon();
}

// Needs a tile owned by a shared_ptr, since the network answer finds it again through
// weak_from_this().
void AmbrixGameItemSprite::loadIcon() {
    const std::string builtIn = BUILT_IN_ICON_PREFIX + _game.id();
    auto& bitmaps = platform::Classes<native::BitmapData>::instance();
    if (auto icon = bitmaps.has(builtIn) ? bitmaps.create(builtIn) : nullptr) {
        logSystem(builtIn);
        composeFace(*icon);
        return;
    }
    logSystem("Load Image", _game.image());
    if (!platform::isWebAddress(_game.image())) {
        handleImageError();
        return;
    }
    auto& runtime = platform::Runtime::instance();
    const std::string address = withCacheBuster(_game.image(), runtime.random().next());
    std::weak_ptr<pyrel::DisplayObject> self = weak_from_this();
    runtime.http().get(address, [self](std::optional<std::string> body) {
        auto alive = std::static_pointer_cast<AmbrixGameItemSprite>(self.lock());
        if (!alive || alive->_released) return;
        std::optional<platform::Bitmap> icon;
        // No body, a body above 1 MiB and a body that doesn't decode all leave icon empty and end
        // in handleImageError(). Exactly 1048576 bytes are still decoded.
        if (body && body->size() <= MAX_ICON_BYTES) icon = platform::ImageDecoder::decode(*body);
        if (icon) {
            alive->handleImageComplete(std::move(*icon));
        } else {
            alive->handleImageError();
        }
    });
}

void AmbrixGameItemSprite::handleImageComplete(platform::Bitmap icon) {
    logSystem("handlerImageComplete");
    // Held by a shared_ptr so that the delayed closure can be copied without copying the pixels.
    auto pixels = std::make_shared<native::BitmapData>(std::move(icon));
    std::weak_ptr<pyrel::DisplayObject> self = weak_from_this();
    AmbrixGameFrameworkAddons::instance().delay(
        [self, pixels] {
            auto alive = std::static_pointer_cast<AmbrixGameItemSprite>(self.lock());
            // Checked again because the tile may have been removed or disposed during the delay,
            // and composeFace() uses _button, which release() resets.
            if (alive && !alive->_released && !alive->disposed()) alive->composeFace(*pixels);
        },
        COMPOSE_DELAY_FRAMES);
}

void AmbrixGameItemSprite::handleImageError() {
    logSystem("handlerImageError");
    removeSpinner();
}

// _button must be set: ini() makes it before it calls loadIcon(), and the delayed path runs this
// for an unreleased tile only.
void AmbrixGameItemSprite::composeFace(const native::BitmapData& icon) {
    logSystem("ini image", icon.width(), icon.height());
    auto frame = AddonsSymbols::create(ICON_FRAME);
    // The sides are divisors in the scaling below, so an empty icon has to stop here; the tile
    // then keeps its plain face.
    if (!frame || icon.width() <= 0 || icon.height() <= 0) {
        removeSpinner();
        return;
    }
    auto scaled = std::make_shared<native::BitmapData>(static_cast<int>(ICON_SIDE), static_cast<int>(ICON_SIDE), true,
                                                       0x00000000);
    // Each axis is scaled by itself, so the icon fills the square whatever its proportions: 280 by
    // 70 is drawn with factors 0.5 and 2.
    scaled->draw(icon, platform::Matrix::scaling(ICON_SIDE / icon.width(), ICON_SIDE / icon.height()), true);
    if (auto place = frame->getChildByName(ICON_PLACE)) place->addChild(std::make_shared<native::Bitmap>(scaled, true));
    // The marks are added after the icon, so they lie above it.
    if (_update) {
        if (auto mark = AddonsSymbols::create(UPDATE_MARK)) {
            mark->setPosition(UPDATE_MARK_POSITION.x, UPDATE_MARK_POSITION.y);
            frame->addChild(std::move(mark));
        }
    }
    if (!_game.active()) {
        if (auto mark = AddonsSymbols::create(NEW_MARK)) frame->addChild(std::move(mark));
    }
    logSystem(frame->symbolName(), frame->width(), frame->height());
    // Both states share one picture, so a press shows through PRESSED_SCALE alone. If the capture
    // gives nothing, the button keeps its old face.
    if (auto face = AddonsSymbols::capture(*frame)) _button->setStates(face, face);
    removeSpinner();
}

// Reached from success, failure and release alike, so it must bear being called with the spinner
// already gone.
void AmbrixGameItemSprite::removeSpinner() {
    _spin.remove();
    if (!_spinner) return;
    _spinner->removeFromParent(true);
    _spinner.reset();
}

void AmbrixGameItemSprite::openGame() {
    // The tap is counted even when the record has no address that can be opened.
    AmbrixGameFrameworkAddons::instance().trackEvent(CLICK_ACTION_PREFIX + _game.id());
    const auto& url = _game.url();
    if (url && isOpenable(*url)) AmbrixGameFrameworkAddons::instance().getUrl(*url);
}

// Removing the tile ends it: its listeners stop, the icon's answer and the delayed
// compose find it released, and its button and spinner go.
void AmbrixGameItemSprite::release() {
    if (_released) return;
    // Set before anything is taken apart, so a further call during or after the removal returns at
    // once.
    _released = true;
    logSystem("delete item");
    _onTriggered.remove();
    removeSpinner();
    if (_button) {
        _button->removeFromParent(true);
        _button.reset();
    }
}

void AmbrixGameItemSprite::dispose() {
    // Covers a tile that is disposed without having been removed first; after a removal this call
    // does nothing.
    release();
    pyrel::Sprite::dispose();
}

}  // namespace ambrix

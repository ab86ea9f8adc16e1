/*
 * Keeps a small picture with a number in step with the more-games module. The constructor
 * subscribes to the module's events, and each accepted event runs updateNotification(), which
 * reads the count afresh, redraws the symbol, places it and shows or hides it. Removal and
 * disposal both end the subscriptions through stopListening().
 */
#include "framework/view/AmbrixMoreGamesNatificatorImage.hpp"

#include <string>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/view/AddonsSymbols.hpp"
#include "platform/native/NativeTextField.hpp"

namespace ambrix {
namespace {

namespace Events = AmbrixGameFrameworkAddonsEvents;

// What the badge shows before its first picture.
std::shared_ptr<pyrel::Texture> emptyTexture() {
    return pyrel::Texture::fromBitmap(platform::Bitmap{1, 1, {0, 0, 0, 0}});
}

}  // namespace

AmbrixMoreGamesNatificatorImage::AmbrixMoreGamesNatificatorImage(std::shared_ptr<pyrel::DisplayObject> target,
                                                                 double dx, double dy)
    : pyrel::Image(emptyTexture()), _target(target), _dx(dx), _dy(dy) {
    setTouchable(false);
    auto& module = AmbrixMoreGamesModule::instance();
    _onNotifications = module.addEventListener(Events::NOTIFICATION, [this](const platform::Event&) {
        // The count is not drawn until the module is initialised; the initialised event below then
        // brings the first update.
        if (AmbrixMoreGamesModule::instance().initialized()) updateNotification();
    });
    _onInitialized =
        module.addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this](const platform::Event&) { updateNotification(); });
    _onRemoved = addEventListener(REMOVED, [this](const platform::Event&) { stopListening(); });
    // A badge made after the module was initialised can't count on that event, so it draws itself
    // now.
    if (module.initialized()) updateNotification();
}

void AmbrixMoreGamesNatificatorImage::updateNotification() {
    const std::uint32_t count = AmbrixMoreGamesModule::instance().amount_notifications();
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "N ", count);

    auto symbol = AddonsSymbols::create(SYMBOL);
    // Without a symbol or a captured texture the previous picture stays, but position and
    // visibility are still updated.
    if (symbol) {
        // A symbol without its text field is drawn as it is.
        if (auto field = std::dynamic_pointer_cast<native::NativeTextField>(symbol->getChildByName(TEXT_FIELD))) {
            field->setText(std::to_string(count));
        }
        if (auto texture = AddonsSymbols::capture(*symbol)) setTexture(std::move(texture));
    }

    // Set anew after each redraw because the texture's size may have changed. With the pivot at
    // the centre, a target at x 100, 80 wide and dx 1 puts the badge's centre at x 180.
    setPivotX(texture()->width() / 2);
    setPivotY(texture()->height() / 2);
    if (auto target = _target.lock()) {
        setX(target->x() + target->width() * _dx);
        setY(target->y() + target->height() * _dy);
    }
    setVisible(count > 0);
}

// Nothing subscribes again afterwards, so a badge put back on a parent keeps its last number
// unless updateNotification() is called.
void AmbrixMoreGamesNatificatorImage::stopListening() {
    _onNotifications.remove();
    _onInitialized.remove();
}

void AmbrixMoreGamesNatificatorImage::dispose() {
    stopListening();
    pyrel::Image::dispose();
}

}  // namespace ambrix

/*
 * Runs a screen's life from construction to disposal. Opening finds the layout template, starts
 * the music, builds the elements into three stacked layers, puts the screen on the form layer and
 * then announces it. Presses and browser clicks meet in one action method, which stops answering
 * once closing begins. Every ending, whether asked for by the screen or forced by another full
 * screen opening, goes through disposeForm. Callbacks hold the screen weakly, so a pending tween
 * or listener does not prolong its life by its capture.
 */
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "framework/media/AmbrixGameFrameworkMusic.hpp"
#include "platform/pyrel/DisplayTracks.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {

namespace {

constexpr const char* LAYOUT_CHILD = "form";

// A screen fades and grows the way every popup of the game does.
constexpr const char* POPUP_DIM_EASE = "easeOutSine";
// This curve overshoots its target before settling, so a popup briefly grows past full size.
constexpr const char* POPUP_GROW_EASE = "easeOutBack";
constexpr const char* POPUP_CLOSE_EASE = "easeInOutBack";
constexpr double POPUP_CLOSED_SCALE = 0.5;

// A point of the native stage (window pixels) in design units, through the renderer's
// viewport; nothing while the viewport has no size.
std::optional<platform::Point> designPoint(double x, double y, const platform::Rect& viewPort,
                                           const platform::Rect& resolution) {
    // Written as negated comparisons so that a NaN size is refused too, not only zero and negative
    // ones; this also guards the divisions below.
    if (!(viewPort.width > 0) || !(viewPort.height > 0)) return std::nullopt;
    // With a viewport at x 100 and 800 wide over a design width of 400, a click at x 500 gives
    // (500 - 100) * 400 / 800 = 200.
    return platform::Point{(x - viewPort.x) * resolution.width / viewPort.width,
                           (y - viewPort.y) * resolution.height / viewPort.height};
}

// Screens animate their own elements; none of that may run on a screen taken apart.
void killTweensOfTree(const pyrel::DisplayObject& node) {
    tween::Tweener::instance().killTweensOf(&node);
    if (const auto* container = dynamic_cast<const pyrel::DisplayObjectContainer*>(&node)) {
        for (const auto& child : container->children()) killTweensOfTree(*child);
    }
}

}  // namespace

AmbrixGameFrameworkAbstractForm::~AmbrixGameFrameworkAbstractForm() = default;

void AmbrixGameFrameworkAbstractForm::create(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer,
                                             FormStructure structure, std::optional<FormParams> params,
                                             const std::function<void(AmbrixGameFrameworkAbstractForm&)>& announced) {
    if (_created) return;
    // Set before any work, so a nested create from a listener or hook returns at once.
    _created = true;
    _structure = std::move(structure);
    _formLayer = formLayer;
    _params = std::move(params);
    _below = std::make_shared<pyrel::Sprite>();
    _gameContainer = std::make_shared<pyrel::Sprite>();
    _above = std::make_shared<pyrel::Sprite>();
    // These three are added in stacking order, with game content between the layout's lower and
    // upper elements. For a popup, present later inserts the background at index 0, ahead of them
    // all.
    addChild(_below);
    addChild(_gameContainer);
    addChild(_above);

    findTemplate();
    playMusic();
    buildElements();
    present();
    // Listening starts before the announcement, so a full screen that formOpened opens
    // still closes this one; the screen's own announcement is passed over.
    listen();
    auto& core = AmbrixGameFramework::instance();
    // The record travels as a copy and the sender as a weak pointer, so a kept event neither
    // depends on this screen's record nor keeps the screen alive.
    core.dispatchEventWith(FrameworkEvents::FORM_OPEN, false,
                           platform::EventData{{STRUCTURE, *_structure}, {SENDER, weakForm()}});
    // Listeners and hooks may end the screen, and disposal clears its record, so the remaining
    // steps are skipped. A popup that is still playing its closing animation is not yet released
    // and passes these checks.
    if (_released) return;
    dispatchEventWith(FrameworkEvents::FORM_OPEN);
    if (announced) announced(*this);
    if (_released) return;
    formOpened();
    if (_released) return;
    formReady();
}

std::weak_ptr<AmbrixGameFrameworkAbstractForm> AmbrixGameFrameworkAbstractForm::weakForm() {
    // Throws std::bad_weak_ptr when no shared_ptr owns the screen, so it cannot be used in a
    // screen class's constructor.
    return std::static_pointer_cast<AmbrixGameFrameworkAbstractForm>(shared_from_this());
}

// Ends in one of three states: the record's "form" child as template, the record itself when it
// has no such child, or no template when the record is missing. In the last case buildElements
// only logs a warning and the screen opens without layout elements.
void AmbrixGameFrameworkAbstractForm::findTemplate() {
    auto& core = AmbrixGameFramework::instance();
    const std::string classPath = _structure->mainClass();
    auto record = core.depositary().getVirtualDisplayObjectByName(_structure->asset());
    if (!record) {
        core.log("Error AmbrixGameFrameworkAbstractForm: Virtual Display Object '" + classPath + "' is not exist");
        return;
    }
    _template = record->getChildrenByName(LAYOUT_CHILD);
    if (!_template) {
        core.log("Error AmbrixGameFrameworkAbstractForm: In virtual class '" + classPath + "' movie 'form' is not exist");
        _template = std::move(record);
    }
}

void AmbrixGameFrameworkAbstractForm::playMusic() const {
    const std::string music = _structure->music();
    // A screen without a music name leaves the current music as it is.
    if (music.empty()) return;
    auto& core = AmbrixGameFramework::instance();
    // From the start, centred, at the volume setting, with the slowest cross-fade.
    core.music().play(core.depositary().getMedia("", music), -1, 0, 1, 10);
}

void AmbrixGameFrameworkAbstractForm::buildElements() {
    if (!_template) {
        AmbrixGameFramework::instance().log("Warning. Structure don't exist");
        return;
    }
    std::weak_ptr<AmbrixGameFrameworkAbstractForm> weak = weakForm();
    // The screen owns the elements that receive this callback; a strong pointer here could form a
    // cycle that keeps the screen alive.
    _elements.build(*_template, _structure->structure(), *_below, *_above, [weak](const std::string& value) {
        if (auto form = weak.lock()) form->action(value);
    });
    // The game container moves along with the two element layers, so game content shares the
    // layout's origin.
    for (const auto& layer : {_below, _gameContainer, _above}) layer->setPosition(_template->x(), _template->y());
}

void AmbrixGameFrameworkAbstractForm::present() {
    auto& tweener = tween::Tweener::instance();
    const auto self = shared_from_this();
    if (_structure->popup()) {
        const auto& resolution = AmbrixGameFramework::instance().resolution();
        _popupBackground = std::make_shared<pyrel::Quad>(resolution.width, resolution.height,
                                                         static_cast<std::uint32_t>(_structure->popup_bg_color()));
        _popupBackground->setAlpha(0);
        addChildAt(_popupBackground, 0);
        const auto bounds = getBounds(this);
        // Pivot and position get the same point, so at full scale the popup sits where it would
        // without either, while the growth spreads from the middle. Bounds of 0, 0, 800, 600 put
        // both at 400, 300.
        setPivotX(bounds.x + bounds.width / 2);
        setPivotY(bounds.y + bounds.height / 2);
        setScale(0);
        setPosition(pivotX(), pivotY());
        tweener.killTweensOf(_popupBackground.get());
        tweener.killTweensOf(this);
        // Only the first popup dims what lies under it; popups over popups stay clear.
        if (AmbrixGameFrameworkFormManager::instance().popupsAmount() <= 1) {
            // Starts 20 frames into the growth and takes 30, so the dimming ends at frame 50,
            // after the popup has reached full size at frame 30. When this is skipped, the
            // background is still present at alpha 0.
            tweener.to(_popupBackground, {pyrel::tracks::alpha(*_popupBackground, _structure->popup_bg_alpha())},
                       tween::Options::frames(POPUP_GROW_FRAMES).delay(POPUP_DIM_DELAY).ease(POPUP_DIM_EASE));
        }
        tweener.to(self, {pyrel::tracks::scaleX(*this, 1), pyrel::tracks::scaleY(*this, 1)},
                   tween::Options::frames(POPUP_GROW_FRAMES).ease(POPUP_GROW_EASE));
    }
    // Comes after the scale is set to 0, so a popup is not on the layer at full size before it
    // grows. The layer is held weakly; if it is gone, the screen stays without a parent.
    if (auto layer = _formLayer.lock()) layer->addChild(self);
    _elements.startClips();
}

void AmbrixGameFrameworkAbstractForm::listen() {
    std::weak_ptr<AmbrixGameFrameworkAbstractForm> weak = weakForm();
    _formOpen = AmbrixGameFramework::instance().addEventListener(FrameworkEvents::FORM_OPEN,
                                                                 [weak](const platform::Event& event) {
                                                                     if (auto form = weak.lock()) form->handleFormOpen(event);
                                                                 });
    auto& core = AmbrixGameFramework::instance();
    // Outside the browser edition, or without a native stage, the click subscription stays empty.
    if (!core.isBrowser() || !core.stage()) return;
    _nativeClick = core.stage()->addEventListener(native::NativeDisplayObject::CLICK, [weak](const platform::Event& event) {
        if (auto form = weak.lock()) form->handleNativeClick(event);
    });
}

void AmbrixGameFrameworkAbstractForm::handleNativeClick(const platform::Event& event) {
    auto& core = AmbrixGameFramework::instance();
    auto* renderer = core.pyrel();
    const auto x = event.record().number(native::NativeDisplayObject::STAGE_X);
    const auto y = event.record().number(native::NativeDisplayObject::STAGE_Y);
    // Several open screens can hear the same native click; the active flag keeps it from reaching
    // a button on a covered screen.
    if (!_active || renderer == nullptr || !x || !y) return;
    const auto point = designPoint(*x, *y, renderer->viewPort(), core.resolution());
    if (!point) return;
    if (auto button = _elements.buttonAt(renderer->stage(), *point)) action(button->name());
}

void AmbrixGameFrameworkAbstractForm::handleFormOpen(const platform::Event& event) {
    const auto* sender = event.record().find<std::weak_ptr<AmbrixGameFrameworkAbstractForm>>(SENDER);
    // An announcement without a sender, or whose sender has already died, counts as coming from
    // another screen.
    if (sender != nullptr && sender->lock().get() == this) return;
    const auto* opened = event.record().find<FormStructure>(STRUCTURE);
    // Disposes directly, without the closing animation and with an empty value. This also cuts
    // short a popup that is already closing, since only the released flag stops disposal. An
    // opening popup leaves the other screens open.
    if (opened != nullptr && !opened->popup()) disposeForm({});
}

void AmbrixGameFrameworkAbstractForm::action(const std::string& value) {
    if (_closing || _released) return;
    dispatchEventWith(FrameworkEvents::FORM_ACTION, false, platform::EventData{{VALUE, value}});
    formAction(value);
}

void AmbrixGameFrameworkAbstractForm::close(std::any value) {
    if (_closing || _released) return;
    // Set before anything else, so a second close or a late press during the animation is ignored.
    _closing = true;
    if (!AmbrixGameFramework::instance().isBrowser()) _elements.stopPresses();
    if (!_structure->popup()) {
        disposeForm(std::move(value));
        return;
    }
    auto& tweener = tween::Tweener::instance();
    // The opening tweens may still be running on the same alpha and scale; left alive, they would
    // compete with the closing ones.
    tweener.killTweensOf(_popupBackground.get());
    tweener.killTweensOf(this);
    const auto self = shared_from_this();
    tweener.to(_popupBackground, {pyrel::tracks::alpha(*_popupBackground, 0)},
               tween::Options::frames(POPUP_CLOSE_FADE_FRAMES).ease(POPUP_CLOSE_EASE));
    // The background fades over frames 0 to 15 and the screen over frames 10 to 25, both inside
    // the 30-frame shrink whose end disposes the screen, so nothing visible is cut off.
    tweener.to(self, {pyrel::tracks::alpha(*this, 0)},
               tween::Options::frames(POPUP_CLOSE_FADE_FRAMES).delay(POPUP_CLOSE_FADE_DELAY).ease(POPUP_CLOSE_EASE));
    // Lands even when every tween is removed at once, so the touch-blocking background
    // never stays behind and the popup count comes back down.
    std::weak_ptr<AmbrixGameFrameworkAbstractForm> weak = weakForm();
    tweener.to(self, {pyrel::tracks::scaleX(*this, POPUP_CLOSED_SCALE), pyrel::tracks::scaleY(*this, POPUP_CLOSED_SCALE)},
               tween::Options::frames(POPUP_GROW_FRAMES)
                   .ease(POPUP_CLOSE_EASE)
                   .completeOnRemoveAll()
                   .onComplete([weak, value = std::move(value)] {
                       if (auto form = weak.lock()) form->disposeForm(value);
                   }));
}

void AmbrixGameFrameworkAbstractForm::disposeForm(std::any value) {
    if (_released) return;
    // Raised before any teardown, so a listener or formClosed that calls close again returns at
    // once instead of disposing twice.
    _released = true;
    // Kept alive to the end: the form layer lets go of the screen on the way.
    const auto self = shared_from_this();
    _formOpen = {};
    _nativeClick = {};
    _elements.stopClips();
    // Walks the children, so it must run while the layers and the background are still attached;
    // tweens of nodes detached earlier would be missed.
    killTweensOfTree(*this);
    _elements.removeElements();
    _template.reset();
    _above->removeFromParent(true);
    _below->removeFromParent(true);
    if (_popupBackground) _popupBackground->removeFromParent(true);
    // Only detaches the screen; its own disposal waits until the announcement and formClosed are
    // done.
    removeFromParent();
    _elements.disposeWrappers();

    // The record is forgotten only once the close is announced and formClosed has run, so
    // both still see whose close it is.
    announceClose(value);
    formClosed();
    _structure.reset();
    // Kept until now so that formClosed still finds the game content in place.
    _gameContainer->removeFromParent(true);
    dispose();
}

void AmbrixGameFrameworkAbstractForm::announceClose(const std::any& value) {
    // Reads the record, so it must run before disposeForm resets it. Framework listeners hear the
    // close first, with its data; the screen's own listeners follow and get none.
    AmbrixGameFramework::instance().dispatchEventWith(
        FrameworkEvents::FORM_CLOSE, false,
        platform::EventData{{NAME, _structure->name()}, {STRUCTURE, *_structure}, {VALUE, value}, {SENDER, weakForm()}});
    dispatchEventWith(FrameworkEvents::FORM_CLOSE);
}

std::shared_ptr<pyrel::TextField> AmbrixGameFrameworkAbstractForm::getTextFieldByVirtualObject(
    const VirtualDisplayObject& record, const FormItem* item) {
    return FormElements::textField(record, item);
}

// This and the lookups below search the built elements, which disposal removes, so fetch what is
// needed before the screen is released.
std::shared_ptr<pyrel::Button> AmbrixGameFrameworkAbstractForm::getFormButtonByName(const std::string& name) const {
    return _elements.buttonByName(name);
}
std::shared_ptr<pyrel::MovieClip> AmbrixGameFrameworkAbstractForm::getFormMovieByName(const std::string& name) const {
    return _elements.clipByName(name);
}
std::shared_ptr<pyrel::Image> AmbrixGameFrameworkAbstractForm::getFormImageByName(const std::string& name) const {
    return _elements.imageByName(name);
}
std::shared_ptr<pyrel::TextField> AmbrixGameFrameworkAbstractForm::getFormTextFieldByName(const std::string& name) const {
    return _elements.textFieldByName(name);
}
std::shared_ptr<AmbrixGameMultilanguageButton> AmbrixGameFrameworkAbstractForm::getFormMultilanguageButtonByName(
    const std::string& name) const {
    return _elements.multilanguageButtonByName(name);
}
std::shared_ptr<AmbrixGameMultilanguageTextField> AmbrixGameFrameworkAbstractForm::getFormMultilanguageTextFieldByName(
    const std::string& name) const {
    return _elements.multilanguageTextFieldByName(name);
}

}  // namespace ambrix

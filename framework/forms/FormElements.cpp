/*
 * Turns a layout record and a screen's items into live display objects, and later takes them down.
 * build() pairs each item with the layout child of the same name, the child's type selects the
 * builder, and addPlaced() positions the result on its layer before it is filed in the list of its
 * kind. Buttons and text fields also get a translating wrapper, filed at the same index, and
 * wrapper lookups depend on that pairing. An element that cannot be built is logged and the rest
 * go on. On the way down, stopClips() has to run while the clips are still listed, so before
 * removeElements().
 */
#include "framework/forms/FormElements.hpp"

#include <exception>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "framework/ui/AmbrixGameMultilanguageButton.hpp"
#include "framework/ui/AmbrixGameMultilanguageTextField.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/core/Text.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {

namespace {

// A button drawn from one texture shows its press by shrinking to this.
constexpr double PRESSED_SCALE = 0.9;
// A button symbol's pictures: up, down, then its icon.
constexpr std::size_t ICON_PICTURE = 2;
// How the warning names the layout record it looked in.
constexpr const char* LAYOUT_TEXT = "[object VirtualDisplayObject]";

void logBuildFailure(const std::string& className, const std::string& error) {
    AmbrixGameFramework::instance().log("Error. iniFormElement. '" + className + "' Error Initialise Form Element",
                                        error);
}

// Case does not matter, and an empty or unknown name centres the text.
pyrel::HAlign alignOf(const std::string& align) {
    const std::string name = platform::lowerCase(align);
    if (name == "left") return pyrel::HAlign::LEFT;
    if (name == "right") return pyrel::HAlign::RIGHT;
    return pyrel::HAlign::CENTER;
}

// Keeps the low 24 bits, the red, green and blue bytes: a converted value of 0xFF336699 becomes
// 0x336699.
std::uint32_t colorOf(double value) { return platform::toUnsignedCount(value) & 0xFFFFFFu; }

// Places `element` where its layout child says, on top of `layer`, then on the visible
// band's edges the item names (bottom over top, right over left). It is anchored once in
// its layer, where its size is the scaled one.
void addPlaced(const std::shared_ptr<pyrel::DisplayObject>& element, const VirtualDisplayObject& child,
               const FormItem& item, pyrel::DisplayObjectContainer& layer) {
    element->setName(child.name());
    element->setPosition(platform::roundHalfUp(child.dxX()), platform::roundHalfUp(child.dyY()));
    // The scale is set before the anchoring below, which reads height() and width() to find the
    // far edges.
    element->setScaleX(child.scaleX());
    element->setScaleY(child.scaleY());
    layer.addChild(element);
    const auto& hub = AmbrixGameFrameworkAddons::instance();
    if (auto top = item.top()) element->setY(platform::roundHalfUp(hub.top() + *top));
    // With the band's bottom at 700, an item value of 20 and a scaled height of 80, y becomes 700
    // - 20 - 80 = 600. When top is given as well, this replaces its y: the element is moved, not
    // stretched.
    if (auto bottom = item.bottom()) element->setY(platform::roundHalfUp(hub.bottom() - *bottom - element->height()));
    if (auto left = item.left()) element->setX(platform::roundHalfUp(hub.left() + *left));
    if (auto right = item.right()) element->setX(platform::roundHalfUp(hub.right() - *right - element->width()));
}

void playPressSound(const std::string& sound) {
    auto& core = AmbrixGameFramework::instance();
    core.sound().play(core.depositary().getMedia("", sound));
}

// The first of `list` named `name`, or nothing after the line that names the lookup.
template <class Element>
std::shared_ptr<Element> firstNamed(const std::vector<std::shared_ptr<Element>>& list, const std::string& name,
                                    const char* operation) {
    for (const auto& element : list) {
        if (element->name() == name) return element;
    }
    AmbrixGameFramework::instance().log(std::string("Error. ") + operation + ". '" + name +
                                        "' is not exist on form. Check asset file");
    return nullptr;
}

// The wrapper standing at the place of the first element named `name`.
template <class Element, class Wrapper>
std::shared_ptr<Wrapper> wrapperOfFirstNamed(const std::vector<std::shared_ptr<Element>>& list,
                                             const std::vector<std::shared_ptr<Wrapper>>& wrappers,
                                             const std::string& name, const char* operation) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first match ends the search. If its wrapper has already been disposed while the
        // element is still listed, the result is null without a log line.
        if (list[i]->name() == name) return i < wrappers.size() ? wrappers[i] : nullptr;
    }
    AmbrixGameFramework::instance().log(std::string("Error. ") + operation + ". '" + name +
                                        "' is not exist on form. Check asset file");
    return nullptr;
}

}  // namespace

FormElements::FormElements() = default;
FormElements::~FormElements() = default;

// The items lead, not the layout: a child that no item names is not built. As each element is
// added on top of its layer, the item order is also the stacking order within that layer.
void FormElements::build(const VirtualDisplayObject& layout, const std::vector<FormItem>& items,
                         pyrel::DisplayObjectContainer& below, pyrel::DisplayObjectContainer& above, Action action) {
    // The browser edition acts on the native stage's clicks instead (see the screen).
    if (AmbrixGameFramework::instance().isBrowser()) action = nullptr;
    for (const auto& item : items) {
        const std::string name = item.name();
        auto child = layout.getChildrenByName(name);
        if (!child) {
            AmbrixGameFramework::instance().log(std::string("Warning. Structure '") + LAYOUT_TEXT + "' don't have '" +
                                                name + "' ");
            continue;
        }
        buildElement(*child, item, item.below() ? below : above, action);
    }
}

void FormElements::buildElement(const VirtualDisplayObject& child, const FormItem& item,
                                pyrel::DisplayObjectContainer& layer, const Action& action) {
    // The try covers a single element, so an exception costs that element only and build() carries
    // on with the next item.
    try {
        switch (child.type()) {
            case VirtualDisplayObject::KIND_TEXT: {
                auto field = textField(child, &item);
                addPlaced(field, child, item, layer);
                _textFields.push_back(field);
                // Filed directly after its field, so both stand at the same index in their lists.
                _multilanguageTextFields.push_back(AmbrixGameMultilanguageTextField::create(field, item.uppercase()));
                return;
            }
            case VirtualDisplayObject::KIND_BUTTON:
                buildButton(child, item, layer, action);
                return;
            case VirtualDisplayObject::KIND_CLIP:
                buildPicture(child, item, layer);
                return;
            default:
                logBuildFailure(child.className(), "unknown element type " + std::to_string(child.type()));
        }
    } catch (const std::exception& error) {
        logBuildFailure(child.className(), error.what());
    }
}

void FormElements::buildButton(const VirtualDisplayObject& child, const FormItem& item,
                               pyrel::DisplayObjectContainer& layer, const Action& action) {
    auto textures = AmbrixGameFramework::instance().depositary().getTextures("", child.className());
    // Leaving here adds neither a button nor a wrapper, so the two lists stay paired.
    if (textures.empty()) {
        logBuildFailure(child.className(), "no textures");
        return;
    }
    // One texture gives a button that shrinks to 0.9 when pressed; with two or more, the second is
    // shown at full scale instead. Three textures mean up, down and icon.
    const bool pressedTexture = textures.size() > 1;
    auto button = std::make_shared<pyrel::Button>(textures[0], item.caption(), pressedTexture ? textures[1] : nullptr);
    button->setScaleWhenDown(pressedTexture ? 1 : PRESSED_SCALE);
    // A third picture of the symbol is the icon the caption stands beside.
    if (textures.size() > ICON_PICTURE) button->setIcon(textures[ICON_PICTURE]);
    auto& caption = button->caption();
    if (auto font = item.fontName()) caption.setFontName(*font);
    // A caption without a size of its own keeps the text field's default one.
    if (auto size = item.fontSize(); size && *size > 0) caption.setFontSize(*size);
    // Caption styling comes from the item alone, unlike textField(), which falls back on the
    // layout record. No colour given means 0, black.
    caption.setColor(colorOf(item.fontColor().value_or(0)));
    caption.setHAlign(alignOf(item.fontAlign().value_or("")));
    // Done after the pictures and the caption are set, because anchoring to the bottom or right
    // edge measures the button. It also sets the name that the press handler copies below, so it
    // must come before the subscription.
    addPlaced(button, child, item, layer);

    const std::string sound = item.sound();
    // A silent button without an action gets no subscription; in the browser edition, where the
    // action is dropped, that leaves only buttons with a sound. The handler captures copies of the
    // sound, action and name, not the button, so it does not keep the button alive.
    if (!sound.empty() || action) {
        // The sound starts before the action, which may close the screen.
        _presses.push_back(button->addEventListener(
            pyrel::Button::TRIGGERED, [sound, action, name = button->name()](const platform::Event&) {
                if (!sound.empty()) playPressSound(sound);
                if (action) action(name);
            }));
    }
    _buttons.push_back(button);
    // Wrapped in the same step as it is listed, which keeps entry i of both lists about the same
    // button.
    _multilanguageButtons.push_back(AmbrixGameMultilanguageButton::create(button, item.uppercase()));
}

void FormElements::buildPicture(const VirtualDisplayObject& child, const FormItem& item,
                                pyrel::DisplayObjectContainer& layer) {
    auto textures = AmbrixGameFramework::instance().depositary().getTextures("", child.className());
    if (textures.empty()) {
        logBuildFailure(child.className(), "no textures");
        return;
    }
    // A record without a frame count (NaN) is one frame.
    if (child.totalFrames() > 1) {
        // The clip takes over all the textures; the frame rate comes from the item, not the
        // layout.
        auto clip = std::make_shared<pyrel::MovieClip>(std::move(textures), item.framerate());
        // Images and text fields are made untouchable too; buttons are the only kind left as
        // created.
        clip->setTouchable(false);
        addPlaced(clip, child, item, layer);
        _clips.push_back(clip);
    } else {
        // The record's frame count decides, not the number of textures: a record of 1 frame with 5
        // textures still becomes a still image of the first one.
        auto image = std::make_shared<pyrel::Image>(textures.front());
        image->setTouchable(false);
        addPlaced(image, child, item, layer);
        _images.push_back(image);
    }
}

// The layout record supplies the defaults and the item overrides them one by one: with a layout
// size of 24, an item that says 30 gives 30, and an item without a size gives 24. A null item
// leaves the record's values as they are.
std::shared_ptr<pyrel::TextField> FormElements::textField(const VirtualDisplayObject& record, const FormItem* item) {
    std::string fontName = record.fontName();
    double fontSize = record.fontSize();
    double fontColor = record.fontColor();
    std::string fontAlign = record.fontAlign();
    std::string text = record.text();
    if (item != nullptr) {
        fontName = item->fontName().value_or(fontName);
        fontSize = item->fontSize().value_or(fontSize);
        fontColor = item->fontColor().value_or(fontColor);
        fontAlign = item->fontAlign().value_or(fontAlign);
        // An empty caption counts as not given, so the layout's text stays.
        if (auto caption = item->caption(); !caption.empty()) text = std::move(caption);
    }
    // Width and height are always the record's, unscaled; for a field built from an item,
    // addPlaced() applies the scale afterwards.
    auto field = std::make_shared<pyrel::TextField>(record.width(), record.height(), std::move(text), std::move(fontName),
                                                    fontSize, colorOf(fontColor));
    field->setHAlign(alignOf(fontAlign));
    field->setTouchable(false);
    return field;
}

std::shared_ptr<pyrel::Button> FormElements::buttonAt(const pyrel::DisplayObject& space,
                                                      const platform::Point& point) const {
    for (const auto& button : _buttons) {
        // The bounds are computed in the coordinates of `space`, so the point has to be given in
        // those same coordinates.
        if (button->visible() && button->getBounds(&space).contains(point.x, point.y)) return button;
    }
    return nullptr;
}

void FormElements::startClips() {
    auto* renderer = AmbrixGameFramework::instance().pyrel();
    // Without a GPU renderer there is no clock to join, and the clips are left untouched.
    if (renderer == nullptr) return;
    for (const auto& clip : _clips) {
        // Each start rewinds, so a screen started again plays its clips from the first frame.
        clip->setCurrentFrame(0);
        clip->setLoop(true);
        clip->play();
        renderer->animationClock().add(clip);
    }
}

// Takes the clips off the clock without pausing or rewinding them; startClips() does the
// rewinding. It works from _clips, so once removeElements() has emptied that list it can no longer
// take anything off the clock.
void FormElements::stopClips() {
    auto* renderer = AmbrixGameFramework::instance().pyrel();
    if (renderer == nullptr) return;
    for (const auto& clip : _clips) renderer->animationClock().remove(clip.get());
}

// Only the handlers go: the buttons stay displayed and listed, so buttonAt() still finds them. A
// second call has nothing left to drop.
void FormElements::stopPresses() { _presses.clear(); }

void FormElements::removeElements() {
    // Handlers go first, so that no press can run an action while the elements are being taken
    // apart.
    stopPresses();
    for (const auto& button : _buttons) button->removeFromParent(true);
    for (const auto& image : _images) image->removeFromParent(true);
    for (const auto& clip : _clips) clip->removeFromParent(true);
    for (const auto& field : _textFields) field->removeFromParent(true);
    // The wrapper lists stay filled until disposeWrappers() runs. In between, a wrapper lookup by
    // name finds no element and logs the miss.
    _buttons.clear();
    _images.clear();
    _clips.clear();
    _textFields.clear();
}

// Each wrapper is disposed explicitly before the lists let go of it, since others may still hold a
// pointer to one. A repeated call finds both lists empty and does nothing.
void FormElements::disposeWrappers() {
    for (const auto& wrapper : _multilanguageButtons) wrapper->dispose();
    for (const auto& wrapper : _multilanguageTextFields) wrapper->dispose();
    _multilanguageButtons.clear();
    _multilanguageTextFields.clear();
}

std::shared_ptr<pyrel::Button> FormElements::buttonByName(const std::string& name) const {
    // The last argument serves only to label the log line written when the name is missing.
    return firstNamed(_buttons, name, "getFormButtonByName");
}
std::shared_ptr<pyrel::MovieClip> FormElements::clipByName(const std::string& name) const {
    return firstNamed(_clips, name, "getFormMovieByName");
}
std::shared_ptr<pyrel::Image> FormElements::imageByName(const std::string& name) const {
    return firstNamed(_images, name, "getFormImageByName");
}
std::shared_ptr<pyrel::TextField> FormElements::textFieldByName(const std::string& name) const {
    return firstNamed(_textFields, name, "getFormtextByName");
}
std::shared_ptr<AmbrixGameMultilanguageButton> FormElements::multilanguageButtonByName(const std::string& name) const {
    // The name is read from the button, not the wrapper: if the third button matches, entry 2 of
    // the wrapper list is returned.
    return wrapperOfFirstNamed(_buttons, _multilanguageButtons, name, "getFormMultilanguageButtonByName");
}
std::shared_ptr<AmbrixGameMultilanguageTextField> FormElements::multilanguageTextFieldByName(
    const std::string& name) const {
    return wrapperOfFirstNamed(_textFields, _multilanguageTextFields, name, "getFormMultilanguageTextFieldByName");
}

}  // namespace ambrix

/*
 * Works out where a tap on a named element lands at the moment of the call. The screen on top must
 * be the one asked for; then the element is looked up, checked for being visible and on the stage,
 * and its bounds are halved. A step that fails returns its reason in place of a point.
 */
#include "app/ElementCentre.hpp"

#include <memory>
#include <vector>

#include "app/ScriptValues.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"

namespace app {

namespace {

template <class Element>
const pyrel::DisplayObject* named(const std::vector<std::shared_ptr<Element>>& list, const std::string& name) {
    for (const auto& element : list) {
        if (element && element->name() == name) return element.get();
    }
    return nullptr;
}

// The lists are searched in this order, so a button hides a clip, image or text field of the same
// name.
const pyrel::DisplayObject* elementOf(const ambrix::FormElements& elements, const std::string& name) {
    if (auto* button = named(elements.buttons(), name)) return button;
    if (auto* clip = named(elements.clips(), name)) return clip;
    if (auto* image = named(elements.images(), name)) return image;
    return named(elements.textFields(), name);
}

bool shown(const pyrel::DisplayObject& element) {
    for (const pyrel::DisplayObject* node = &element; node != nullptr; node = node->parent()) {
        if (!node->visible()) return false;
    }
    return true;
}

}  // namespace

std::variant<TapAt, std::string> elementCentre(const TapOn& target) {
    const std::string top = topScreenName();
    if (top != target.screen) return "the screen on top is " + top + ", not " + target.screen;
    // topScreenName gives NO_VALUE when no form is open, so having matched a real screen name
    // means back() has a form to return.
    const auto& form = ambrix::AmbrixGameFrameworkFormManager::instance().openForms().back();
    const pyrel::DisplayObject* element = elementOf(form->elements(), target.element);
    if (element == nullptr) return target.screen + " has no element " + target.element;
    if (!shown(*element) || element->stage() == nullptr) return target.screen + "/" + target.element + " is hidden";
    const platform::Rect bounds = element->getBounds(element->stage());
    return TapAt{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

}  // namespace app

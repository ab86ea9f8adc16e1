#include "framework/forms/FormElements.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "platform/pyrel/Renderer.hpp"

namespace ambrix {

namespace {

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
        if (list[i]->name() == name) return i < wrappers.size() ? wrappers[i] : nullptr;
    }
    AmbrixGameFramework::instance().log(std::string("Error. ") + operation + ". '" + name +
                                        "' is not exist on form. Check asset file");
    return nullptr;
}

}  // namespace

FormElements::FormElements() = default;
FormElements::~FormElements() = default;

void FormElements::build(const VirtualDisplayObject& layout, const std::vector<FormItem>& items,
                         pyrel::DisplayObjectContainer& below, pyrel::DisplayObjectContainer& above, Action action) {
    (void)layout;
    (void)items;
    (void)below;
    (void)above;
    (void)action;
}

std::shared_ptr<pyrel::TextField> FormElements::textField(const VirtualDisplayObject& record, const FormItem* item) {
    (void)record;
    (void)item;
    return nullptr;
}

void FormElements::startClips() {
    auto* renderer = AmbrixGameFramework::instance().pyrel();
    if (renderer == nullptr) return;
    for (const auto& clip : _clips) {
        clip->setCurrentFrame(0);
        clip->setLoop(true);
        clip->play();
        renderer->animationClock().add(clip);
    }
}

void FormElements::stopClips() {
    auto* renderer = AmbrixGameFramework::instance().pyrel();
    if (renderer == nullptr) return;
    for (const auto& clip : _clips) renderer->animationClock().remove(clip.get());
}

void FormElements::stopPresses() {}

void FormElements::removeElements() {
    stopPresses();
    for (const auto& button : _buttons) button->removeFromParent(true);
    for (const auto& image : _images) image->removeFromParent(true);
    for (const auto& clip : _clips) clip->removeFromParent(true);
    for (const auto& field : _textFields) field->removeFromParent(true);
    _buttons.clear();
    _images.clear();
    _clips.clear();
    _textFields.clear();
}

void FormElements::disposeWrappers() {
    _multilanguageButtons.clear();
    _multilanguageTextFields.clear();
}

std::shared_ptr<pyrel::Button> FormElements::buttonByName(const std::string& name) const {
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
    return wrapperOfFirstNamed(_buttons, _multilanguageButtons, name, "getFormMultilanguageButtonByName");
}
std::shared_ptr<AmbrixGameMultilanguageTextField> FormElements::multilanguageTextFieldByName(
    const std::string& name) const {
    return wrapperOfFirstNamed(_textFields, _multilanguageTextFields, name, "getFormMultilanguageTextFieldByName");
}

}  // namespace ambrix

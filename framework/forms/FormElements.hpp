#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/forms/FormItem.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/MovieClip.hpp"
#include "platform/pyrel/TextField.hpp"

namespace ambrix {

class AmbrixGameMultilanguageButton;
class AmbrixGameMultilanguageTextField;
class VirtualDisplayObject;

// The elements a screen builds from its layout record and the items of its forms entry:
// images, clips, buttons and text fields, each list in build order, with the translating
// wrappers of the buttons and text fields (entry i of a wrapper list wraps entry i of
// its element list). The screen owns one and takes it apart when it is disposed.
class FormElements {
public:
    // Called with a button's name when it is pressed.
    using Action = std::function<void(const std::string&)>;

    FormElements();
    ~FormElements();
    FormElements(const FormElements&) = delete;
    FormElements& operator=(const FormElements&) = delete;

    // Builds every item that `layout` has a child of, in document order, into `below` or
    // `above`, placed and anchored to the visible band. Outside the browser edition a
    // button's press calls `action` with its name; in both, a press plays the item's sound.
    void build(const VirtualDisplayObject& layout, const std::vector<FormItem>& items,
               pyrel::DisplayObjectContainer& below, pyrel::DisplayObjectContainer& above, Action action);

    // A text field from a layout record and, when given, the item that names it.
    static std::shared_ptr<pyrel::TextField> textField(const VirtualDisplayObject& record, const FormItem* item);

    // Clips on and off the GPU stage's animation clock.
    void startClips();
    void stopClips();
    // The buttons stop reacting to presses (actions and press sounds).
    void stopPresses();
    // Removes and releases every element; the lists end empty.
    void removeElements();
    // Disposes the translating buttons, then the translating text fields.
    void disposeWrappers();

    // The first button in build order that is visible itself and whose bounds in `space`
    // hold `point`, edges included; hidden ones are passed over.
    std::shared_ptr<pyrel::Button> buttonAt(const pyrel::DisplayObject& space, const platform::Point& point) const;

    const std::vector<std::shared_ptr<pyrel::Image>>& images() const { return _images; }
    const std::vector<std::shared_ptr<pyrel::MovieClip>>& clips() const { return _clips; }
    const std::vector<std::shared_ptr<pyrel::Button>>& buttons() const { return _buttons; }
    const std::vector<std::shared_ptr<pyrel::TextField>>& textFields() const { return _textFields; }

    // First element of that kind and name in build order; nothing, after a log line, when
    // there is none.
    std::shared_ptr<pyrel::Button> buttonByName(const std::string& name) const;
    std::shared_ptr<pyrel::MovieClip> clipByName(const std::string& name) const;
    std::shared_ptr<pyrel::Image> imageByName(const std::string& name) const;
    std::shared_ptr<pyrel::TextField> textFieldByName(const std::string& name) const;
    std::shared_ptr<AmbrixGameMultilanguageButton> multilanguageButtonByName(const std::string& name) const;
    std::shared_ptr<AmbrixGameMultilanguageTextField> multilanguageTextFieldByName(const std::string& name) const;

private:
    void buildElement(const VirtualDisplayObject& child, const FormItem& item, pyrel::DisplayObjectContainer& layer,
                      const Action& action);
    void buildButton(const VirtualDisplayObject& child, const FormItem& item, pyrel::DisplayObjectContainer& layer,
                     const Action& action);
    void buildPicture(const VirtualDisplayObject& child, const FormItem& item, pyrel::DisplayObjectContainer& layer);

    std::vector<std::shared_ptr<pyrel::Image>> _images;
    std::vector<std::shared_ptr<pyrel::MovieClip>> _clips;
    std::vector<std::shared_ptr<pyrel::Button>> _buttons;
    std::vector<std::shared_ptr<pyrel::TextField>> _textFields;
    std::vector<std::shared_ptr<AmbrixGameMultilanguageButton>> _multilanguageButtons;
    std::vector<std::shared_ptr<AmbrixGameMultilanguageTextField>> _multilanguageTextFields;
    // The buttons' press handlers (sounds and actions).
    std::vector<platform::Subscription> _presses;
};

}  // namespace ambrix

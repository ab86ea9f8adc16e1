#pragma once
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/FormElements.hpp"
#include "framework/forms/FormParams.hpp"
#include "framework/forms/FormStructure.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/tween/Tweener.hpp"

namespace ambrix {

class VirtualDisplayObject;

// The base of every screen. The form manager makes a screen in two steps: the screen
// class's constructor (its own fields), then `create`, which builds the screen from its
// record and layout, shows it, announces it and runs `formOpened` — so the hooks of the
// screen class run in that order, and what the class does after `create` sees it all.
//
// Invariant: a screen is disposed at most once. Once `close` has begun it takes no more
// actions; once disposed it is off the form layer, holds no elements and listens to
// nothing, and the layer's release keeps it alive until the current pass has ended.
class AmbrixGameFrameworkAbstractForm : public pyrel::DisplayObjectContainer {
public:
    // Keys of the close announcement's data.
    static constexpr const char* NAME = "name";
    static constexpr const char* STRUCTURE = "structure";
    static constexpr const char* VALUE = "value";
    // The screen that closed (a weak pointer), so that of two open screens of one name
    // only that one is taken out of the open list.
    static constexpr const char* SENDER = "form";

    // Frames of the popup's presentation and closing.
    static constexpr std::uint32_t POPUP_GROW_FRAMES = 30;
    static constexpr std::uint32_t POPUP_DIM_DELAY = 20;
    static constexpr std::uint32_t POPUP_CLOSE_FADE_FRAMES = 15;
    static constexpr std::uint32_t POPUP_CLOSE_FADE_DELAY = 10;

    AmbrixGameFrameworkAbstractForm() = default;
    ~AmbrixGameFrameworkAbstractForm() override;

    // The second construction step: builds the screen, adds it on top of the form layer,
    // announces it (the screens a full screen replaces close meanwhile), calls
    // `announced` (the form manager lists it there), then runs `formOpened` and
    // `formReady`. Runs once; later calls do nothing. The screen must be owned by a
    // shared_ptr.
    void create(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer, FormStructure structure,
                std::optional<FormParams> params = std::nullopt,
                const std::function<void(AmbrixGameFrameworkAbstractForm&)>& announced = {});

    // Builds a text field from a layout record and, when given, the item that names it.
    static std::shared_ptr<pyrel::TextField> getTextFieldByVirtualObject(const VirtualDisplayObject& record,
                                                                         const FormItem* item = nullptr);

    // Nothing once released.
    const std::optional<FormStructure>& formStructure() const { return _structure; }
    const std::optional<FormParams>& formParams() const { return _params; }
    const std::shared_ptr<pyrel::Sprite>& gameContainer() const { return _gameContainer; }
    const std::shared_ptr<pyrel::Sprite>& formContainerAbove() const { return _above; }
    const std::shared_ptr<pyrel::Sprite>& formContainerBelow() const { return _below; }
    const std::shared_ptr<VirtualDisplayObject>& virtualTemplate() const { return _template; }

    const FormElements& elements() const { return _elements; }
    const std::vector<std::shared_ptr<pyrel::Image>>& formSprites() const { return _elements.images(); }
    const std::vector<std::shared_ptr<pyrel::MovieClip>>& formMovies() const { return _elements.clips(); }
    const std::vector<std::shared_ptr<pyrel::Button>>& formButtons() const { return _elements.buttons(); }
    const std::vector<std::shared_ptr<pyrel::TextField>>& formTextFields() const { return _elements.textFields(); }
    std::shared_ptr<pyrel::Button> getFormButtonByName(const std::string& name) const;
    std::shared_ptr<pyrel::MovieClip> getFormMovieByName(const std::string& name) const;
    std::shared_ptr<pyrel::Image> getFormImageByName(const std::string& name) const;
    std::shared_ptr<pyrel::TextField> getFormTextFieldByName(const std::string& name) const;
    std::shared_ptr<AmbrixGameMultilanguageButton> getFormMultilanguageButtonByName(const std::string& name) const;
    std::shared_ptr<AmbrixGameMultilanguageTextField> getFormMultilanguageTextFieldByName(
        const std::string& name) const;

    // Set by the form manager: only the last screen opened and still open is active; in
    // the browser edition only the active screen acts on clicks.
    void setActivate(bool active) { _active = active; }
    bool active() const { return _active; }

    // Ends the screen (a popup after its closing animation) and hands `value` to the
    // listeners of the close announcement. Nothing once closing or released.
    void close(std::any value = {});
    bool closing() const { return _closing; }
    bool released() const { return _released; }

protected:
    // The screen is built, shown and announced.
    virtual void formOpened() {}
    // The screen class's own set-up, after `formOpened`; skipped when the screen closed
    // meanwhile.
    virtual void formReady() {}
    virtual void formClosed() {}
    virtual void formAction(const std::string& value) { (void)value; }

    // A button's press: announces "game_form_action" on the screen, then `formAction`.
    // Ignored once the screen is closing, so no press can act twice.
    void action(const std::string& value);

private:
    std::weak_ptr<AmbrixGameFrameworkAbstractForm> weakForm();
    void findTemplate();
    void playMusic() const;
    void buildElements();
    void present();
    void listen();
    void handleFormOpen(const platform::Event& event);
    void handleNativeClick(const platform::Event& event);
    void disposeForm(std::any value);
    void announceClose(const std::any& value);

    std::optional<FormStructure> _structure;
    std::weak_ptr<pyrel::DisplayObjectContainer> _formLayer;
    std::optional<FormParams> _params;
    std::shared_ptr<pyrel::Sprite> _below;
    std::shared_ptr<pyrel::Sprite> _gameContainer;
    std::shared_ptr<pyrel::Sprite> _above;
    std::shared_ptr<pyrel::Quad> _popupBackground;
    std::shared_ptr<VirtualDisplayObject> _template;
    FormElements _elements;
    platform::Subscription _formOpen;
    platform::Subscription _nativeClick;  // browser edition only
    bool _created = false;
    bool _active = false;
    bool _closing = false;
    bool _released = false;
};

}  // namespace ambrix

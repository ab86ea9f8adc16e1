#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/forms/FormClass.hpp"
#include "framework/forms/FormParams.hpp"
#include "framework/forms/FormStructure.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

class AmbrixGameFrameworkAbstractForm;

// Opens screens by name from the forms document: a full screen behind its gate (built
// when the gate covers the display), a popup at once. Keeps the open screens oldest
// first, marks the last one active, and counts the open popups.
//
// Made during the core's start-up, before any screen exists, so it always hears the bus's
// events first. It holds each open screen until the screen's close announcement and then
// lets go of it after the loop's pass, never inside a call into the screen.
class AmbrixGameFrameworkFormManager : public platform::Singleton<AmbrixGameFrameworkFormManager> {
public:
    explicit AmbrixGameFrameworkFormManager(Token);

    // The screen classes are looked up by the class path a form's `mainClass` names.
    void ini(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer,
             std::shared_ptr<const pugi::xml_document> forms, const std::vector<FormClass>& classes);
    // Opens the first form whose `default` is "1".
    void start();
    // Opens a screen by name; a full screen asked for while a gate runs is refused, and so
    // is a popup whose name is open and not closing. The delay has no effect.
    void go(const std::string& name, std::optional<FormParams> params = std::nullopt, double delay = 0);

    std::shared_ptr<pyrel::DisplayObjectContainer> formLayer() const { return _formLayer.lock(); }
    // Open popups; never below 0.
    std::uint32_t popupsAmount() const { return _popupsAmount; }
    // The open screens, oldest first.
    const std::vector<std::shared_ptr<AmbrixGameFrameworkAbstractForm>>& openForms() const { return _openForms; }
    // The name asked for last, until a screen closes; a request for it is ignored.
    const std::optional<std::string>& currentFormName() const { return _currentFormName; }

private:
    struct Pending {
        FormStructure structure;
        std::optional<FormParams> params;
    };

    const FormStructure& structure(const std::string& name);
    // A screen of the record's class, or none (logged) when the class is unknown.
    std::shared_ptr<AmbrixGameFrameworkAbstractForm> makeForm(const FormStructure& structure) const;
    bool isOpen(const std::string& name) const;
    void openPopup(const FormStructure& structure, std::optional<FormParams> params);
    void build(const std::shared_ptr<AmbrixGameFrameworkAbstractForm>& form, const FormStructure& structure,
               std::optional<FormParams> params);
    void handleGateClose();
    void handleFormClose(const platform::Event& event);
    void markActive();

    std::weak_ptr<pyrel::DisplayObjectContainer> _formLayer;
    std::shared_ptr<const pugi::xml_document> _forms;
    std::map<std::string, FormClass> _classes;
    std::map<std::string, FormStructure> _structures;
    std::optional<std::string> _currentFormName;
    std::optional<Pending> _pending;
    std::vector<std::shared_ptr<AmbrixGameFrameworkAbstractForm>> _openForms;
    platform::Subscription _depositaryReady;
    platform::Subscription _gateClose;
    platform::Subscription _formClose;
    std::uint32_t _popupsAmount = 0;
};

}  // namespace ambrix

/*
 * Turns a request for a screen by name into an open screen, and keeps the list of open ones. go()
 * resolves the name to a cached record, then either builds a popup at once or parks the record and
 * its parameters in _pending and starts the gate; the gate's close event picks the request up
 * again. Both paths meet in build(), and the form close event undoes what build() and openPopup()
 * recorded. ini() has to come before start(), which does nothing without a document.
 */
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"

#include <algorithm>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/FormsDocument.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

using Form = AmbrixGameFrameworkAbstractForm;

AmbrixGameFrameworkFormManager::AmbrixGameFrameworkFormManager(Token) {
    auto& core = AmbrixGameFramework::instance();
    // Heard once: the subscription is dropped before the manager's own ready event goes out, so a
    // repeated depositary event does not announce the manager again.
    _depositaryReady = core.addEventListener(FrameworkEvents::FRAMEWORK_DEPOSITARY_READY, [this](const platform::Event&) {
        _depositaryReady.remove();
        AmbrixGameFramework::instance().dispatchEventWith(FrameworkEvents::FRAMEWORK_FORM_MANAGER_READY);
    });
    _gateClose = core.addEventListener(FrameworkEvents::GATE_CLOSE, [this](const platform::Event&) { handleGateClose(); });
    _formClose = core.addEventListener(FrameworkEvents::FORM_CLOSE,
                                       [this](const platform::Event& event) { handleFormClose(event); });
}

void AmbrixGameFrameworkFormManager::ini(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer,
                                         std::shared_ptr<const pugi::xml_document> forms,
                                         const std::vector<FormClass>& classes) {
    _formLayer = formLayer;
    _forms = std::move(forms);
    // Cached records were read from the previous document, so they must not outlive it. Open
    // screens and a parked request are left as they are.
    _structures.clear();
    _classes.clear();
    // When two entries share a class path, the later one wins.
    for (const auto& formClass : classes) _classes.insert_or_assign(formClass.classPath, formClass);
}

void AmbrixGameFrameworkFormManager::start() {
    if (!_forms) return;
    if (auto name = FormsDocument::startFormName(*_forms)) go(*name);
}

void AmbrixGameFrameworkFormManager::go(const std::string& name, std::optional<FormParams> params, double /*delay*/) {
    auto& core = AmbrixGameFramework::instance();
    core.log("iniForm", name);
    // This reference points into _structures, a std::map, so it stays valid when a nested request
    // adds other records. Only ini() empties the map.
    const FormStructure& record = structure(name);
    if (_currentFormName == name) return;
    if (record.popup()) {
        openPopup(record, std::move(params));
        return;
    }
    auto& gates = AmbrixGameFrameworkGatesManager::instance();
    if (gates.active()) {
        core.log("Warnign ini Form '" + name + "' - Becouse gate is active");
        return;
    }
    // The name changes only past the gate check, so a refused request can be repeated. Name and
    // request are both stored before the gate starts, so a close event sent from within start()
    // already finds them.
    _currentFormName = name;
    _pending = Pending{record, std::move(params)};
    gates.start(record.gate());
}

// A record that was not found is cached too, so its error line appears once per name until ini()
// clears the cache.
const FormStructure& AmbrixGameFrameworkFormManager::structure(const std::string& name) {
    auto found = _structures.find(name);
    if (found != _structures.end()) return found->second;
    FormStructure record(name, _forms);
    if (!record.found()) AmbrixGameFramework::instance().log("Error: Form '" + name + "' is not found");
    return _structures.emplace(name, std::move(record)).first->second;
}

std::shared_ptr<Form> AmbrixGameFrameworkFormManager::makeForm(const FormStructure& structure) const {
    const std::string classPath = structure.mainClass();
    auto found = _classes.find(classPath);
    // An entry with an empty factory, or a factory that returns null, counts as not registered.
    std::shared_ptr<Form> form = found != _classes.end() && found->second.create ? found->second.create() : nullptr;
    if (!form) AmbrixGameFramework::instance().log("Error: Form class '" + classPath + "' is not registered");
    return form;
}

bool AmbrixGameFrameworkFormManager::isOpen(const std::string& name) const {
    return std::any_of(_openForms.begin(), _openForms.end(), [&name](const std::shared_ptr<Form>& form) {
        // A screen that has no record matches no name.
        return !form->closing() && form->formStructure() && form->formStructure()->requestedName() == name;
    });
}

void AmbrixGameFrameworkFormManager::openPopup(const FormStructure& structure, std::optional<FormParams> params) {
    // One popup per name: a second one would also take every answer meant for the first.
    if (isOpen(structure.requestedName())) {
        AmbrixGameFramework::instance().log("Warning: Form '" + structure.requestedName() + "' is already open");
        return;
    }
    // A popup that cannot be made returns here, before the current name and the popup count have
    // changed.
    auto form = makeForm(structure);
    if (!form) return;
    _currentFormName = structure.requestedName();
    // Counted before it is built: its presentation dims only when it is the first popup.
    ++_popupsAmount;
    build(form, structure, std::move(params));
}

void AmbrixGameFrameworkFormManager::build(const std::shared_ptr<Form>& form, const FormStructure& structure,
                                           std::optional<FormParams> params) {
    // Listed as soon as it is announced, before its formOpened runs, so a screen that
    // closes itself there is found and taken out again.
    form->create(formLayer(), structure, std::move(params), [this, form](Form&) {
        // Appending makes the new screen the last entry, which is the one markActive() activates.
        _openForms.push_back(form);
        markActive();
    });
}

void AmbrixGameFrameworkFormManager::handleGateClose() {
    if (!_pending) return;
    // Taken out and reset before building, so a go() called while the screen is being built can
    // park a new request without it being wiped here.
    Pending pending = std::move(*_pending);
    _pending.reset();
    if (auto form = makeForm(pending.structure)) build(form, pending.structure, std::move(pending.params));
}

void AmbrixGameFrameworkFormManager::handleFormClose(const platform::Event& event) {
    const auto* structure = event.record().find<FormStructure>(Form::STRUCTURE);
    // The count follows the record in the event, not the list, and the test against 0 keeps the
    // unsigned counter from wrapping around.
    if (structure != nullptr && structure->popup() && _popupsAmount > 0) --_popupsAmount;
    const auto* sender = event.record().find<std::weak_ptr<Form>>(Form::SENDER);
    // The sender is held weakly. If it is missing or already gone, the list stays untouched, but
    // the steps after it still run.
    const auto closed = sender != nullptr ? sender->lock() : nullptr;
    auto listed = std::find(_openForms.begin(), _openForms.end(), closed);
    if (closed && listed != _openForms.end()) {
        // The screen is still inside its own disposal: let go of it after the pass.
        platform::Runtime::instance().releaseLater(std::move(*listed));
        // The move above left an empty pointer in this slot; it has to go before markActive(),
        // which dereferences each entry.
        _openForms.erase(listed);
    }
    markActive();
    _currentFormName.reset();
}

void AmbrixGameFrameworkFormManager::markActive() {
    // With three screens open, 0 + 1 and 1 + 1 differ from 3 while 2 + 1 equals it, so only the
    // third is active and the other two are told they are not.
    for (std::size_t i = 0; i < _openForms.size(); ++i) _openForms[i]->setActivate(i + 1 == _openForms.size());
}

}  // namespace ambrix

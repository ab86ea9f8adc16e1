/*
 * Sets up form and gate layers for screen tests and provides forms that record their own life
 * cycle. `startScreenLayers` starts the hub first, since the layers hang from its root, and then
 * fills the two managers. `openForm` looks a screen up afterwards.
 */
#include "tests/support/ScreenFixtures.hpp"

#include <algorithm>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/HubStart.hpp"

namespace test {

void ProbeForm::formOpened() {
    ++openedCalls;
    auto& manager = ambrix::AmbrixGameFrameworkFormManager::instance();
    popupsAtOpen = manager.popupsAmount();
    const auto& open = manager.openForms();
    // Compares addresses, so another open form of the same name does not count as this one.
    listedAtOpen = std::any_of(open.begin(), open.end(), [this](const auto& form) { return form.get() == this; });
}

void ProbeForm::formClosed() {
    ++closedCalls;
    // Without a structure `recordAtClose` keeps its earlier value, which is empty on a first
    // close.
    if (formStructure()) recordAtClose = formStructure()->name();
}

void SelfClosingForm::formOpened() {
    // The base hook runs first so that the probe's values are taken before `close` can change the
    // manager's list.
    ProbeForm::formOpened();
    close(std::string("self"));
}

ScreenLayers startScreenLayers(const char* formsXml, const std::vector<ambrix::FormClass>& classes,
                               const std::vector<ambrix::GateClass>& gates) {
    startPortraitHub();
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    auto root = std::dynamic_pointer_cast<pyrel::DisplayObjectContainer>(ambrix::AmbrixGameFramework::instance().pyrel()->root());
    ScreenLayers layers{std::make_shared<pyrel::Sprite>(), std::make_shared<pyrel::Sprite>()};
    root->addChild(layers.form);
    root->addChild(layers.gate);
    // The gates and their container are in place before `ini` hands the forms to their manager.
    auto& gatesManager = ambrix::AmbrixGameFrameworkGatesManager::instance();
    gatesManager.setGateContainer(layers.gate);
    for (const auto& gate : gates) gatesManager.add(gate);
    auto document = std::make_shared<pugi::xml_document>();
    document->load_string(formsXml);
    ambrix::AmbrixGameFrameworkFormManager::instance().ini(layers.form, document, classes);
    return layers;
}

std::shared_ptr<ambrix::AmbrixGameFrameworkAbstractForm> openForm(const std::string& name) {
    const auto& open = ambrix::AmbrixGameFrameworkFormManager::instance().openForms();
    // Searches from the back, so of two open forms with one name the later listed is returned.
    // Forms without a structure are skipped.
    for (auto form = open.rbegin(); form != open.rend(); ++form) {
        if ((*form)->formStructure() && (*form)->formStructure()->name() == name) return *form;
    }
    return nullptr;
}

}  // namespace test

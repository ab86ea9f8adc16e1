#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"

namespace ambrix {

AmbrixGameFrameworkFormManager::AmbrixGameFrameworkFormManager(Token) {
    _depositaryReady = AmbrixGameFramework::instance().addEventListener(
        FrameworkEvents::FRAMEWORK_DEPOSITARY_READY, [this](const platform::Event&) {
            _depositaryReady.remove();
            AmbrixGameFramework::instance().dispatchEventWith(FrameworkEvents::FRAMEWORK_FORM_MANAGER_READY);
        });
}

void AmbrixGameFrameworkFormManager::ini(const std::shared_ptr<pyrel::DisplayObjectContainer>& formLayer,
                                         std::shared_ptr<const pugi::xml_document> forms) {
    _formLayer = formLayer;
    _forms = std::move(forms);
}

void AmbrixGameFrameworkFormManager::start() {
    if (!_forms) return;
    for (pugi::xml_node form : _forms->document_element().children("form")) {
        if (std::string(form.child_value("default")) == "1" || std::string(form.attribute("default").value()) == "1") {
            go(form.child_value("name"));
            return;
        }
    }
}

void AmbrixGameFrameworkFormManager::go(const std::string& name) {
    auto& core = AmbrixGameFramework::instance();
    core.log("iniForm", name);
    bool known = false;
    if (_forms) {
        for (pugi::xml_node form : _forms->document_element().children("form")) {
            known = known || name == form.child_value("name");
        }
    }
    if (!known) core.log("Error: Form '" + name + "' is not found");
}

}  // namespace ambrix

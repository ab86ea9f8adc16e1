#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormsDocument.hpp"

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
    if (auto name = FormsDocument::startFormName(*_forms)) go(*name);
}

void AmbrixGameFrameworkFormManager::go(const std::string& name) {
    auto& core = AmbrixGameFramework::instance();
    core.log("iniForm", name);
    if (!FormStructure(name, _forms).found()) core.log("Error: Form '" + name + "' is not found");
}

}  // namespace ambrix

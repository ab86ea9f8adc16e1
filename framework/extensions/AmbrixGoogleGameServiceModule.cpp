#include "framework/extensions/AmbrixGoogleGameServiceModule.hpp"

#include <string>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/extensions/platform/GoogleGameServicesExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixGoogleGameServiceModule::AmbrixGoogleGameServiceModule(Token) {}
AmbrixGoogleGameServiceModule::~AmbrixGoogleGameServiceModule() = default;

void AmbrixGoogleGameServiceModule::init() {
    auto extension = platform::Extensions::instance().find<GoogleGameServicesExtension>(GoogleGameServicesExtension::NAME);
    if (!extension) {
        platform::Runtime::instance().trace().write(std::string(INIT_ERROR) + " " +
                                                    missingExtensionError(GoogleGameServicesExtension::NAME));
        return;
    }
    _extension = std::move(extension);
    // The token dies with the module, so the listener never sees a freed `this`.
    _initAnswer = _extension->addEventListener(GoogleGameServicesExtension::INIT,
                                               [this](const platform::Event& event) { handleInit(event); });
    _extension->initialize(!AmbrixGameFrameworkAddons::instance().debug());
}

bool AmbrixGoogleGameServiceModule::isLogined() const { return _extension && _extension->isSignedIn(); }

void AmbrixGoogleGameServiceModule::takeAchievement(const std::string& _achievement_id) {
    if (isLogined()) _extension->unlockAchievement(_achievement_id);
}

void AmbrixGoogleGameServiceModule::handleInit(const platform::Event& event) {
    _initAnswer.remove();
    auto status = event.record().get<std::string>(GoogleGameServicesExtension::STATUS).value_or("");
    if (status != GoogleGameServicesExtension::STATUS_SUCCESS) {
        platform::Runtime::instance().trace().write(INIT_RESULT + status);
    }
}

}  // namespace ambrix

#include "framework/extensions/AmbrixGCMModule.hpp"

#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/PushExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixGCMModule::AmbrixGCMModule(Token) {}
AmbrixGCMModule::~AmbrixGCMModule() = default;

void AmbrixGCMModule::init(const std::string&, const std::string&, RegistrationHandler handler) {
    _handler = std::move(handler);
    _extension = platform::Extensions::instance().find<PushExtension>(PushExtension::NAME);
    if (!_extension) {
        platform::Runtime::instance().trace().write(std::string(INIT_ERROR) + " " +
                                                    missingExtensionError(PushExtension::NAME));
    }
}

}  // namespace ambrix

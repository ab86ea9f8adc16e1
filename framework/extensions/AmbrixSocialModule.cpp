#include "framework/extensions/AmbrixSocialModule.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "framework/extensions/platform/ShareExtension.hpp"

namespace ambrix {

AmbrixSocialModule::AmbrixSocialModule(Token) {}
AmbrixSocialModule::~AmbrixSocialModule() = default;

void AmbrixSocialModule::ini() {
    _extension = platform::Extensions::instance().find<ShareExtension>(ShareExtension::NAME);
    if (!_extension) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, INI_ERROR,
                                          missingExtensionError(ShareExtension::NAME));
        return;
    }
    _bSupported = _extension->isSupported();
}

}  // namespace ambrix

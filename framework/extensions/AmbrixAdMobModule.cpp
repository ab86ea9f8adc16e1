#include "framework/extensions/AmbrixAdMobModule.hpp"

#include "framework/extensions/platform/AdMobExtension.hpp"
#include "framework/extensions/platform/MissingExtension.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

AmbrixAdMobModule::AmbrixAdMobModule(Token)
    : _extension(platform::Extensions::instance().find<AdMobExtension>(AdMobExtension::NAME)) {
    if (!_extension) {
        platform::Runtime::instance().trace().write("AmbrixAdMobModule Error " +
                                                    missingExtensionError(AdMobExtension::NAME));
    }
}

AmbrixAdMobModule::~AmbrixAdMobModule() = default;

bool AmbrixAdMobModule::isSupport() const { return _extension && _extension->isSupported(); }

}  // namespace ambrix

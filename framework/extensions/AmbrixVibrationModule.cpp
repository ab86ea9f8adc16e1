#include "framework/extensions/AmbrixVibrationModule.hpp"

#include "framework/extensions/platform/VibrationExtension.hpp"

namespace ambrix {

// A missing extension is no error here: most devices cannot vibrate.
AmbrixVibrationModule::AmbrixVibrationModule(Token)
    : _extension(platform::Extensions::instance().find<VibrationExtension>(VibrationExtension::NAME)) {}

AmbrixVibrationModule::~AmbrixVibrationModule() = default;

bool AmbrixVibrationModule::isSupport() const { return _extension && _extension->isSupported(); }

void AmbrixVibrationModule::vibtate(std::uint32_t milliseconds) {
    if (isSupport()) _extension->vibrate(milliseconds);
}

}  // namespace ambrix

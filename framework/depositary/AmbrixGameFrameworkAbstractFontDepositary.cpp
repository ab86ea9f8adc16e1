#include "framework/depositary/AmbrixGameFrameworkAbstractFontDepositary.hpp"

#include "framework/core/AmbrixTraceModule.hpp"

namespace ambrix {

AmbrixGameFrameworkAbstractFontDepositary::AmbrixGameFrameworkAbstractFontDepositary(std::optional<std::string> description,
                                                                                     std::shared_ptr<const platform::Bitmap>,
                                                                                     std::optional<std::string>) {
    if (description)
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM,
                                          "Bitmap fonts are not drawn on this platform: the font is not registered");
}

}  // namespace ambrix

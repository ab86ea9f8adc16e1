/*
 * Parses an XML description and its page image into a bitmap font and hands the font to the shared
 * library, all inside the constructor.
 */
#include "framework/depositary/AmbrixGameFrameworkAbstractFontDepositary.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/pyrel/BitmapFont.hpp"
#include "platform/pyrel/FontLibrary.hpp"

namespace ambrix {

AmbrixGameFrameworkAbstractFontDepositary::AmbrixGameFrameworkAbstractFontDepositary(
    std::optional<std::string> description, std::shared_ptr<const platform::Bitmap> image, std::optional<std::string>) {
    // An absent description is not an error: nothing is parsed, logged or registered.
    if (!description) return;
    pyrel::BitmapFont::Parsed parsed = pyrel::BitmapFont::parse(*description, std::move(image));
    if (!parsed.font) {
        AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Bitmap font not registered: " + parsed.error);
        return;
    }
    pyrel::FontLibrary::instance().registerBitmapFont(std::move(parsed.font));
}

}  // namespace ambrix

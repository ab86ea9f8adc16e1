#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "platform/images/Bitmap.hpp"

namespace ambrix {

// A font store: registers one bitmap font (an XML description and its page image) when it
// is constructed. Text on this platform is drawn from outline fonts only, so a given
// description is reported once in the log and nothing is registered. The store does all
// its work in its constructor: it has no name and is complete from the start.
class AmbrixGameFrameworkAbstractFontDepositary : public AmbrixGameFrameworkDepositary {
public:
    // `description`: the font's XML description; `image`: its decoded page; `fontFile`:
    // accepted and not read.
    explicit AmbrixGameFrameworkAbstractFontDepositary(std::optional<std::string> description = std::nullopt,
                                                       std::shared_ptr<const platform::Bitmap> image = nullptr,
                                                       std::optional<std::string> fontFile = std::nullopt);

    Kind kind() const override { return Kind::Other; }
    const std::string& name() const override { return _name; }
    bool completed() const override { return true; }

private:
    std::string _name;
};

}  // namespace ambrix

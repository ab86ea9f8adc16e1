#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "platform/images/Bitmap.hpp"

namespace ambrix {

// A font store: registers one bitmap font (an XML description and its page image) under
// the face name its description holds, when it is constructed; text fields of that font
// name draw with its glyphs from then on, for the application's life. A description that
// cannot be read is logged with the reason and registers nothing. The store does all its
// work in its constructor: it has no name and is complete from the start.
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

#pragma once
#include <functional>
#include <optional>
#include <string>

#include <cairo.h>

namespace assetgen {

// The pictures of the screen symbols, by symbol name: each draws picture `index` of its
// symbol into a w x h piece (index 0 for an image, 0 up and 1 pressed for a button, the
// frame for a clip). Sizes come from the layouts, so every drawing scales to its piece.
class ScreenArt {
public:
    using Draw = std::function<void(cairo_t*, double w, double h, int index)>;

    // Nothing for a symbol without art: the generator then refuses the layouts.
    static std::optional<Draw> of(const std::string& symbol);
    // The picture that picture `index` of the symbol repeats: itself unless the symbol's
    // animation shows one picture again.
    static int pictureOf(const std::string& symbol, int index);
    // The symbol whose pictures this one shows as its own, picture for picture, if any.
    static std::optional<std::string> sharedWith(const std::string& symbol);

    // A button's icon is a picture of its own after the up and down states, so that the
    // button can stand its caption beside it: a square of `side`, or none.
    struct ButtonIcon {
        int side;
        Draw draw;
    };
    static constexpr int ICON_PICTURE = 2;
    static std::optional<ButtonIcon> iconOf(const std::string& symbol, int buttonHeight);
};

}  // namespace assetgen

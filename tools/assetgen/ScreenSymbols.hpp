#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

// The art symbols the screen layouts name, read from the layout records themselves so
// the art's sizes can never drift from the layout's: every record of a class other than
// the generic clip class (markers) and of no text, nested records included, in the order
// first met. A symbol's pictures: one for an image, an up and a down state for a button,
// one per frame for a clip.
struct ScreenSymbol {
    enum class Kind { Image, Button, Clip };

    std::string name;
    Kind kind;
    int width;
    int height;
    int frames;  // pictures in the atlas: 1, 2 for a button, the clip's frame count

    bool operator==(const ScreenSymbol&) const = default;
};

class ScreenSymbols {
public:
    // The class of markers: records that only mark an area and have no art.
    static constexpr const char* MARKER_CLASS = "native::NativeMovieClip";

    // Nothing (and `error` says why) for text that is not a layout object, a size that is not
    // a positive whole number, or two records of one symbol that disagree on kind or size.
    static std::optional<std::vector<ScreenSymbol>> read(std::string_view layoutJson, std::string& error);
};

}  // namespace assetgen

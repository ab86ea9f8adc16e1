/*
 * Registers factories that build the hub's symbols from pictures cut out of one atlas page. The
 * factories share a single FrameworkPage, which loads on the first request for a picture and keeps
 * the cut pieces by region name. Registration itself reads no file, so a page that cannot be read
 * shows up only when a symbol is made, as a null object. The helpers clip, badge and withPlace
 * pass that null on instead of building an empty symbol.
 */
#include "game/HubSymbols.hpp"

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixTraceModule.hpp"
#include "game/GameFonts.hpp"
#include "platform/images/ImageDecoder.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/NativeTextField.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;
using Picture = std::shared_ptr<native::BitmapData>;

// Where a frame's icon and a badge's count go, in their symbols' pixels.
constexpr double ITEM_ICON_INSET = 5;
// The count on a badge: white, centred on the badge, a little over half its height.
constexpr double BADGE_TEXT_SHARE = 0.55;
constexpr std::uint32_t BADGE_TEXT_COLOUR = 0xFFFFFF;

// A file that cannot be opened gives an empty string and no error, which leaves the failure to the
// decoder in load().
std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The framework page, read and cut into pictures by region name on first use.
class FrameworkPage {
public:
    explicit FrameworkPage(fs::path root) : _root(std::move(root)) {}

    // The regions named `name` and, for a sequence, "name_0001" onwards, in name order.
    std::vector<Picture> pictures(const std::string& name) {
        load();
        std::vector<Picture> found;
        // The map is sorted by name, which puts the frames in order as long as their numbers are
        // zero-padded: "_10" would come before "_2". The underscore in the prefix keeps
        // "AssetItem" from also taking "AssetItemFoo".
        for (const auto& [region, picture] : _pictures)
            if (region == name || region.rfind(name + "_", 0) == 0) found.push_back(picture);
        return found;
    }
    // Takes the first match; the bare name sorts ahead of its numbered forms. Null when no region
    // matches.
    Picture picture(const std::string& name) {
        auto found = pictures(name);
        return found.empty() ? nullptr : found.front();
    }

private:
    void load() {
        if (_loaded) return;
        // Set before the work starts, so a failed load is not tried again and logs once; later
        // requests find an empty map.
        _loaded = true;
        pugi::xml_document description;
        const auto image = platform::ImageDecoder::decode(readWhole(_root / HubSymbols::PAGE_IMAGE));
        if (!image || !description.load_file((_root / HubSymbols::PAGE_DESCRIPTION).c_str())) {
            ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error hub symbols",
                                                      (_root / HubSymbols::PAGE_IMAGE).string());
            return;
        }
        const auto page = std::make_shared<native::BitmapData>(*image);
        // A description without a TextureAtlas root has no children to walk, so it gives no
        // pictures and no log line.
        for (pugi::xml_node region : description.child("TextureAtlas").children("SubTexture")) {
            const int width = region.attribute("width").as_int();
            const int height = region.attribute("height").as_int();
            // An absent size attribute reads as 0, so such a region is skipped here too.
            if (width <= 0 || height <= 0) continue;
            auto picture = std::make_shared<native::BitmapData>(width, height, true, 0);
            // The page is shifted so that the region's corner lands on the origin: for a region at
            // x 100, y 40, page pixel (100, 40) is drawn at (0, 0), and the bitmap's own size cuts
            // off the rest.
            picture->draw(*page, platform::Matrix::translation(-region.attribute("x").as_double(),
                                                               -region.attribute("y").as_double()));
            // When two regions share a name, the later one replaces the earlier.
            _pictures[region.attribute("name").as_string()] = std::move(picture);
        }
    }

    fs::path _root;
    bool _loaded = false;
    std::map<std::string, Picture> _pictures;
};

std::shared_ptr<native::NativeDisplayObject> clip(std::vector<Picture> frames) {
    if (frames.empty()) return nullptr;
    return std::make_shared<native::NativeMovieClip>(std::move(frames));
}

// A picture with an empty, named place above it.
std::shared_ptr<native::NativeDisplayObject> withPlace(Picture picture, const char* place, double x, double y) {
    if (!picture) return nullptr;
    auto symbol = std::make_shared<native::Sprite>();
    symbol->addChild(std::make_shared<native::Bitmap>(std::move(picture), true));
    auto slot = std::make_shared<native::Sprite>();
    slot->setName(place);
    slot->setPosition(x, y);
    symbol->addChild(slot);
    return symbol;
}

// A badge picture with its count's text field "txt" over the whole of it.
std::shared_ptr<native::NativeDisplayObject> badge(Picture picture) {
    if (!picture) return nullptr;
    // The size is read before the picture is moved into the Bitmap, since the pointer is null
    // after that.
    const double width = picture->width();
    const double height = picture->height();
    auto symbol = std::make_shared<native::Sprite>();
    symbol->addChild(std::make_shared<native::Bitmap>(std::move(picture), true));
    // A badge 40 pixels high gets a text size of 22.
    auto count = std::make_shared<native::NativeTextField>(width, height, GameFonts::MAIN_FAMILY,
                                                           height * BADGE_TEXT_SHARE, BADGE_TEXT_COLOUR);
    count->setName(HubSymbols::BADGE_TEXT);
    symbol->addChild(count);
    return symbol;
}

}  // namespace

void HubSymbols::registerAll(const fs::path& assetRoot) {
    // Each factory captures this pointer, which keeps the page alive after registerAll returns.
    auto page = std::make_shared<FrameworkPage>(assetRoot);
    auto& symbols = native::Symbols::instance();
    for (const char* name : {"AssetPreloader", "AssetBg1", "AssetBg2", "AssetItem", "AssetShadow", "AssetUpdateGameButton",
                             "AssetNew"}) {
        // The name is captured as a bare pointer, which stays valid because it points to a string
        // literal.
        symbols.registerSymbol(name, [page, name] { return clip(page->pictures(name)); });
    }
    // The return type is spelled out because the two returns differ in type and none could be
    // deduced.
    symbols.registerSymbol("AssetCloseButton", [page]() -> std::shared_ptr<native::NativeDisplayObject> {
        const auto states = page->pictures("AssetCloseButton");
        // The button needs two faces, the first two regions in name order; further ones are
        // ignored.
        if (states.size() < 2) return nullptr;
        return std::make_shared<native::SimpleButton>(states[0], states[1]);
    });
    symbols.registerSymbol("AssetNotification", [page] {
        return badge(page->picture("AssetNotification"));
    });
    symbols.registerSymbol("AssetItemFoo", [page] {
        return withPlace(page->picture("AssetItemFoo"), ITEM_IMAGE, ITEM_ICON_INSET, ITEM_ICON_INSET);
    });
}

}  // namespace game

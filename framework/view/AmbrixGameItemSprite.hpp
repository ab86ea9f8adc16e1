#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "framework/extensions/structure/AmbrixGameStructure.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"

namespace native {
class BitmapData;
}

namespace ambrix {

// One tile of the more-games page: the game's icon on the tile face, a turning spinner
// while the icon loads, marks for a game new to the player and for an available update
// of this game. Tapping it opens the game's store or web page.
//
// The icon is the application's bitmap "Asset_<id>" when it carries one, else the
// record's http(s) image address, fetched without any cached copy and taken only when it
// decodes as a picture. Until ini() (called once the tile is placed) it shows nothing.
// Every answer and delayed step holds the tile weakly and does nothing once the tile is
// removed or disposed.
class AmbrixGameItemSprite : public pyrel::Sprite {
public:
    static constexpr const char* FACE = "AssetItem";
    static constexpr const char* SHADOW = "AssetShadow";
    static constexpr const char* SPINNER = "AssetPreloader";
    static constexpr const char* BUILT_IN_ICON_PREFIX = "Asset_";
    static constexpr const char* ICON_FRAME = "AssetItemFoo";
    static constexpr const char* ICON_PLACE = "img";
    static constexpr const char* UPDATE_MARK = "AssetUpdateGameButton";
    static constexpr const char* NEW_MARK = "AssetNew";
    static constexpr const char* CLICK_ACTION_PREFIX = "moregames_click_";
    static constexpr double ICON_SIDE = 140;
    // A larger answer is no icon: nothing of that size is decoded on the main thread.
    static constexpr std::size_t MAX_ICON_BYTES = 1024 * 1024;

    AmbrixGameItemSprite(AmbrixGameStructure game, bool landscape = true, bool update = false);

    void ini();
    void dispose() override;

    const AmbrixGameStructure& game() const { return _game; }
    bool update() const { return _update; }
    // The pressable face; nothing before ini() and after removal.
    const std::shared_ptr<pyrel::Button>& button() const { return _button; }
    // The spinner while the icon loads; nothing once it has arrived or failed.
    const std::shared_ptr<pyrel::Image>& spinner() const { return _spinner; }

    // The icon address with a random query value, so that no cached copy answers.
    static std::string withCacheBuster(const std::string& address, double random);

private:
    void loadIcon();
    void handleImageComplete(platform::Bitmap icon);
    void handleImageError();
    void composeFace(const native::BitmapData& icon);
    void removeSpinner();
    void openGame();
    void release();

    AmbrixGameStructure _game;
    bool _landscape;
    bool _update;
    std::shared_ptr<pyrel::Image> _shadow;
    std::shared_ptr<pyrel::Button> _button;
    std::shared_ptr<pyrel::Image> _spinner;
    platform::Subscription _spin;
    platform::Subscription _onTriggered;
    platform::Subscription _onRemoved;
    bool _released = false;
};

}  // namespace ambrix

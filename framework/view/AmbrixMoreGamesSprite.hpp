#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/view/AmbrixGameItemSprite.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/Button.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"

namespace ambrix {

// The full-screen more-games page: a dimming quad of the design resolution, the
// background picture centred in it, a close button at the visible band's top right and
// a grid of game tiles from the more-games module's list. This game's own entry is shown
// only when the list offers a newer version of it, and then first. A page made before
// the module has its list fills the grid once the module reports it is initialised.
// Tapping close marks every listed game seen and sends CLOSE on the page; the owner
// removes and disposes it.
class AmbrixMoreGamesSprite : public pyrel::Sprite {
public:
    static constexpr const char* CLOSE = "close_more_games_form";
    static constexpr const char* LANDSCAPE_BACKGROUND = "AssetBg1";
    static constexpr const char* PORTRAIT_BACKGROUND = "AssetBg2";
    static constexpr const char* CLOSE_BUTTON = "AssetCloseButton";
    static constexpr std::uint32_t DIM_COLOR = 0x8AC84D;
    static constexpr const char* SHOW_ACTION = "moregames_show";

    explicit AmbrixMoreGamesSprite(bool landscape = true);

    bool landscape() const { return _landscape; }
    const std::vector<std::shared_ptr<AmbrixGameItemSprite>>& items() const { return _items; }
    const std::shared_ptr<pyrel::Image>& background() const { return _background; }
    const std::shared_ptr<pyrel::Button>& closeButton() const { return _closeButton; }

    void dispose() override;

private:
    void addFrame();
    void buildGrid();
    void close();

    bool _landscape;
    std::shared_ptr<pyrel::Image> _background;
    std::shared_ptr<pyrel::Button> _closeButton;
    std::vector<std::shared_ptr<AmbrixGameItemSprite>> _items;
    // The listeners capture the page; these tokens end them with it.
    platform::Subscription _waitForModule;
    platform::Subscription _onClose;
};

}  // namespace ambrix

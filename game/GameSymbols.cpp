#include "game/GameSymbols.hpp"

#include <memory>

#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"

namespace game {

namespace {

// A dark panel of the design size with a wide amber button across its lower middle;
// the stage is stretched to fit it.
std::shared_ptr<native::NativeDisplayObject> makeErrorPanel() {
    auto panel = std::make_shared<native::Sprite>();
    auto background = std::make_shared<native::BitmapData>(GameSymbols::ERROR_PANEL_WIDTH, GameSymbols::ERROR_PANEL_HEIGHT,
                                                           false, 0xFF1E1A2E);
    background->fillRect({84, 420, 600, 360}, 0xFF3A2F55);
    panel->addChild(std::make_shared<native::Bitmap>(background));

    auto up = std::make_shared<native::BitmapData>(400, 120, false, 0xFFF2A93B);
    auto down = std::make_shared<native::BitmapData>(400, 120, false, 0xFFC7812A);
    auto button = std::make_shared<native::SimpleButton>(up, down);
    button->setName(GameSymbols::ERROR_BUTTON);
    button->setPosition(184, 880);
    panel->addChild(button);
    return panel;
}

// The start-up loading bar: a dark rounded track 724 wide whose amber fill "begun" slides
// in from the left as the stores load.
std::shared_ptr<native::NativeDisplayObject> makeLoadingBar() {
    auto bar = std::make_shared<native::Sprite>();
    auto track = std::make_shared<native::BitmapData>(GameSymbols::BAR_WIDTH, GameSymbols::BAR_HEIGHT, true, 0xC0101018);
    bar->addChild(std::make_shared<native::Bitmap>(track));
    const int fillWidth = GameSymbols::BAR_WIDTH - 8;
    auto fill = std::make_shared<native::Bitmap>(
        std::make_shared<native::BitmapData>(fillWidth, GameSymbols::BAR_HEIGHT - 8, false, 0xFFF2A93B));
    fill->setName(GameSymbols::BAR_FILL);
    fill->setPosition(4 - fillWidth, 4);
    bar->addChild(fill);
    return bar;
}

}  // namespace

void GameSymbols::registerAll() {
    native::Symbols::instance().registerSymbol(ASSET_ERROR, makeErrorPanel);
    native::Symbols::instance().registerSymbol(ASSET_FIRST_PREROLL, makeLoadingBar);
}

}  // namespace game

#include "game/games/piano/GameBg.hpp"

#include <cmath>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/games/piano/GamePiano.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Image.hpp"

namespace game {

std::shared_ptr<GameBg> GameBg::create() {
    auto pack = GameEngine::instance().getCurrentPack();
    if (!pack) {
        platform::Runtime::instance().trace().write("GameBg: no current pack");
        return nullptr;
    }
    const std::string name = pack->backgroundAsset();
    auto textures = ambrix::AmbrixGameFrameworkDepositaryManager::instance().getTextures(GameDepositary::NAME, name);
    if (textures.empty() || !textures.front() || !(textures.front()->height() > 0)) {
        platform::Runtime::instance().trace().write("GameBg: no background texture '" + name + "'");
        return nullptr;
    }
    return std::make_shared<GameBg>(textures.front(), pack->bgSpeed());
}

namespace {

// The picture with the texel row below it, which the atlas fills by repeating the
// picture's last row: each copy then reaches one row into the next, so no seam can show
// between them, and is still drawn at its own size. A picture with no row below it in
// its image is stretched by one row instead.
std::shared_ptr<pyrel::Image> overlappingCopy(const std::shared_ptr<pyrel::Texture>& texture) {
    const platform::Rect& region = texture->region();
    const bool rowBelow = texture->image() && !texture->frame() && region.bottom() + 1 <= texture->image()->height();
    if (rowBelow)
        return std::make_shared<pyrel::Image>(
            pyrel::Texture::fromTexture(texture, {0, 0, region.width, region.height + 1}));
    auto copy = std::make_shared<pyrel::Image>(texture);
    copy->setHeight(texture->height() + 1 / texture->scale());
    return copy;
}

// Copies of the picture standing still in a grid aligned with the strip's, reaching as far
// from the centre of the screen as a point of the screen can lie from the field's centre
// while the field turns and shakes, so no angle uncovers the empty stage behind it. The
// copies in the strip's own column within the screen's height are left out: the strip
// covers those whatever its offset.
std::shared_ptr<pyrel::Sprite> stillGround(const std::shared_ptr<pyrel::Texture>& texture, double screenWidth,
                                           double screenHeight) {
    const double reach = std::hypot(screenWidth / 2 + GamePiano::SHAKE, screenHeight / 2 + GamePiano::SHAKE);
    const double width = texture->width();
    const double height = texture->height();
    auto grid = std::make_shared<pyrel::Sprite>();
    if (!(width > 0) || !(height > 0)) return grid;
    const int firstColumn = static_cast<int>(std::floor((screenWidth / 2 - reach) / width));
    const int lastColumn = static_cast<int>(std::ceil((screenWidth / 2 + reach) / width));
    const int firstRow = static_cast<int>(std::floor((screenHeight / 2 - reach) / height));
    const int lastRow = static_cast<int>(std::ceil((screenHeight / 2 + reach) / height));
    for (int row = firstRow; row < lastRow; ++row)
        for (int column = firstColumn; column < lastColumn; ++column) {
            const double x = column * width;
            const double y = row * height;
            if (column == 0 && y >= 0 && y + height <= screenHeight) continue;
            auto copy = overlappingCopy(texture);
            copy->setPosition(x, y);
            grid->addChild(copy);
        }
    return grid;
}

}  // namespace

GameBg::GameBg(const std::shared_ptr<pyrel::Texture>& texture, double bgSpeedKof)
    : _bg(std::make_shared<pyrel::Sprite>()), _itemHeight(texture->height()), _bgSpeedKof(bgSpeedKof) {
    const auto& resolution = ambrix::AmbrixGameFramework::instance().resolution();
    const double gameHeight = resolution.height;
    _backdrop = stillGround(texture, resolution.width, gameHeight);
    addChild(_backdrop);
    _n = platform::toUnsignedCount(std::ceil(gameHeight / _itemHeight)) + 1;
    for (std::uint32_t i = 0; i < _n; ++i) {
        auto copy = overlappingCopy(texture);
        copy->setY(_itemHeight * i);
        _bg->addChild(copy);
    }
    addChild(_bg);
    // The overlap counts as one design pixel, whatever the texel size, as it always has.
    const double bgHeight = _n * _itemHeight + 1;
    _dy = bgHeight - gameHeight;
}

void GameBg::udpateSpeed(double dy, bool /*correct*/) {
    _currentY += dy * _bgSpeedKof;
    if (_currentY > 0)
        _currentY -= _itemHeight;
    else if (_currentY < -_dy)
        _currentY += _itemHeight;
    _bg->setY(platform::roundHalfUp(_currentY));
}

}  // namespace game

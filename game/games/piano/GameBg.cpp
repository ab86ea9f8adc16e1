#include "game/games/piano/GameBg.hpp"

#include <cmath>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/GameEngine.hpp"
#include "game/depositary/GameDepositary.hpp"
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

GameBg::GameBg(const std::shared_ptr<pyrel::Texture>& texture, double bgSpeedKof)
    : _bg(std::make_shared<pyrel::Sprite>()), _itemHeight(texture->height()), _bgSpeedKof(bgSpeedKof) {
    const double gameHeight = ambrix::AmbrixGameFramework::instance().resolution().height;
    _n = platform::toUnsignedCount(std::ceil(gameHeight / _itemHeight)) + 1;
    for (std::uint32_t i = 0; i < _n; ++i) {
        auto copy = std::make_shared<pyrel::Image>(texture);
        copy->setY(_itemHeight * i);
        // One pixel taller, so that neighbouring copies overlap and no seam shows.
        copy->setHeight(_itemHeight + 1);
        _bg->addChild(copy);
    }
    addChild(_bg);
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

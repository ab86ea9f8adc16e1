/*
 * Lays out the more-games page and fills it with tiles. The constructor draws the frame first,
 * because buildGrid() takes its origin from the background, and then builds the grid at once or
 * when the module reports that it is ready. close() tells the module and then the page's
 * listeners, and leaves the removal to them.
 */
#include "framework/view/AmbrixMoreGamesSprite.hpp"

#include <algorithm>
#include <cmath>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/view/AddonsSymbols.hpp"
#include "framework/view/MoreGamesGridLayout.hpp"

namespace ambrix {
namespace {

namespace Events = AmbrixGameFrameworkAddonsEvents;

constexpr double CLOSE_MARGIN = 10;
// The tiles sit this much below the rows of the layout.
constexpr double GRID_DROP = 3;

void logMissing(const char* symbol) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Error: more games page has no picture", symbol);
}

}  // namespace

AmbrixMoreGamesSprite::AmbrixMoreGamesSprite(bool landscape) : _landscape(landscape) {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    hub.trackEvent(SHOW_ACTION);
    addFrame();
    auto& module = AmbrixMoreGamesModule::instance();
    if (module.initialized()) {
        buildGrid();
    } else {
        _waitForModule = module.addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, [this](const platform::Event&) {
            // Ends the wait before building, so a repeated event can't add a second set of tiles.
            _waitForModule.remove();
            buildGrid();
        });
    }
}

void AmbrixMoreGamesSprite::addFrame() {
    auto& hub = AmbrixGameFrameworkAddons::instance();
    const auto& resolution = hub.resolution();
    auto dim = std::make_shared<pyrel::Quad>(resolution.width, resolution.height, DIM_COLOR);
    addChild(dim);

    const char* backgroundName = _landscape ? LANDSCAPE_BACKGROUND : PORTRAIT_BACKGROUND;
    if (auto texture = AddonsSymbols::firstTexture(backgroundName)) {
        _background = std::make_shared<pyrel::Image>(std::move(texture));
        // A background larger than the quad gets a negative position and overhangs evenly: 1100 on
        // 1024 starts at -38.
        _background->setPosition((dim->width() - _background->width()) / 2, (dim->height() - _background->height()) / 2);
        addChild(_background);
    } else {
        logMissing(backgroundName);
    }

    auto depositary = hub.depositary();
    auto states = depositary ? depositary->getTexturesByDisplayObject(CLOSE_BUTTON)
                             : std::vector<std::shared_ptr<pyrel::Texture>>{};
    // Without a picture the page has no close button and _closeButton stays null, but the grid is
    // still built.
    if (states.empty()) {
        logMissing(CLOSE_BUTTON);
        return;
    }
    // The second picture, if there is one, is the pressed state.
    _closeButton = std::make_shared<pyrel::Button>(states.front(), "", states.size() > 1 ? states[1] : nullptr);
    _closeButton->setPosition(hub.right() - _closeButton->width() - CLOSE_MARGIN, hub.top() + CLOSE_MARGIN);
    addChild(_closeButton);
    _onClose = _closeButton->addEventListener(pyrel::Button::TRIGGERED, [this](const platform::Event&) { close(); });
}

void AmbrixMoreGamesSprite::buildGrid() {
    auto& module = AmbrixMoreGamesModule::instance();
    const std::string& ownId = AmbrixGameFrameworkAddons::instance().app_name();
    // A copy, so the reordering, erasing and moving below leave the module's own list as it is.
    auto games = module.games();
    auto own = std::find_if(games.begin(), games.end(), [&](const AmbrixGameStructure& game) { return game.id() == ownId; });
    if (own != games.end()) {
        if (module.isUpdateNotification()) {
            // Brings the own entry to the front and keeps the order of the others: A, B, own, C
            // becomes own, A, B, C.
            std::rotate(games.begin(), own, std::next(own));
        } else {
            games.erase(own);
        }
    }

    const MoreGamesGridLayout layout = MoreGamesGridLayout::of(_landscape);
    // With no background picture the grid is placed from the page's own corner.
    const double left = _background ? _background->x() : 0;
    const double top = _background ? _background->y() : 0;
    const std::size_t count = std::min(games.size(), layout.mostTiles);
    for (std::size_t i = 0; i < count; ++i) {
        // The own entry is still in the list only when it has an update, so a matching id is
        // enough. It is read before the record is moved into the tile.
        const bool update = games[i].id() == ownId;
        auto tile = std::make_shared<AmbrixGameItemSprite>(std::move(games[i]), _landscape, update);
        // In landscape, tile 7 is column 1 of row 1: x is 48 + 156 = 204 and y is 65 + 176 = 241,
        // then 3 more for the drop.
        const platform::Point place = layout.tilePosition(i);
        tile->setPosition(left + place.x, GRID_DROP + top + place.y);
        addChild(tile);
        _items.push_back(tile);
        // Called after the tile is owned and placed, since its loading takes a weak pointer to it.
        tile->ini();
    }
}

void AmbrixMoreGamesSprite::close() {
    // Done before the event, because a listener may dispose the page while CLOSE is being sent;
    // nothing here uses the page after that.
    AmbrixMoreGamesModule::instance().clearNewGamesNotifications();
    dispatchEventWith(CLOSE);
}

void AmbrixMoreGamesSprite::dispose() {
    // The listeners go first, so no event can reach a page whose parts are being dropped.
    _waitForModule.remove();
    _onClose.remove();
    removeChildren(true);
    _items.clear();
    _background.reset();
    _closeButton.reset();
    pyrel::Sprite::dispose();
}

}  // namespace ambrix

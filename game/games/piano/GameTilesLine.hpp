#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/games/piano/GameTile.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace game {

class PackStructure;

// One row of the play field: one tile per column of the pack, side by side over the
// full design width. It dresses its tiles from an authored row or by the random-row rule
// (one target, and on every `bonusSpown`-th row one bonus besides), sums up their
// reports (done once no filled tile is left, wrong at any wrong tap) and, while it is
// the active row, reports leaving the screen, once.
//
// Invariant: the row's active mark and its tiles' marks are always equal; the tiles are
// made once and only re-dressed by new content.
class GameTilesLine : public pyrel::Sprite {
public:
    // Design width the row spans, and the row height of one column (tiles are 3 by 4).
    static constexpr double ROW_WIDTH = 768;
    static constexpr double ROW_HEIGHT_PER_COLUMN = 1024;

    // A row at `y` with its first content: the authored row `injection` when it is an
    // array, else a random row with bonus index 1. Nothing when there is no current pack,
    // it has no column, or a tile cannot be made.
    static std::shared_ptr<GameTilesLine> create(double y, double topBorder, double bottomBorder,
                                                 const nlohmann::json& injection, bool direction, bool animate);

    // Moves the row by `speed` (positive down); true exactly when the active row has just
    // wholly left the screen (its missed targets then blink).
    bool update(double speed);
    // Moves the row by `dy` and gives it new content (an authored row, else a random row
    // with bonus index `index`).
    void correct(double dy, const nlohmann::json& injection = nullptr, double index = 0);
    void fix(double y) { setY(y); }
    bool activate() const { return _activated; }
    void setActivate(bool value);
    // No filled tile left (bonus tiles count as empty).
    bool isLineEmpty() const;
    void setDirection(bool direction);
    void pause(bool how = true);
    void crash(bool calc = false);
    void dispose() override;

    const std::vector<std::shared_ptr<GameTile>>& tilesArray() const { return _tilesArray; }

private:
    GameTilesLine(double y, double topBorder, double bottomBorder, bool direction, bool animate, const PackStructure& pack);

    // Makes the tiles; false when one cannot be made.
    bool makeTiles();
    void newContent(const nlohmann::json& injection, double index);
    std::vector<nlohmann::json> authoredRow(const nlohmann::json& row) const;
    std::vector<nlohmann::json> randomRow(double index) const;
    // The tile kind under `key`, or an empty record when no kind has that key.
    nlohmann::json kindOf(const std::string& key) const;
    void handlerTileDone();
    void handlerTileWrong();

    double _modeDX;
    std::size_t _n;
    std::shared_ptr<pyrel::Sprite> _tiles;
    double _topBorder;
    double _bottomBorder;
    bool _activated = false;
    bool _direction;
    bool _animate;
    double _bonusSpown;
    std::vector<std::string> _tilesSetIndex;
    std::vector<std::string> _bonusSetIndex;
    nlohmann::json _tilesSet;
    std::vector<std::shared_ptr<GameTile>> _tilesArray;
    bool _classic;
    std::vector<platform::Subscription> _tileSubscriptions;
};

}  // namespace game

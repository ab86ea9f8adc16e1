/*
 * Builds one row of tiles, fills it with content and turns tile reports into row reports. New
 * content, at creation or through correct, becomes one JSON record per column, taken from an
 * authored array or from random draws, and goes to the tiles in column order. GameTiles moves the
 * row through update, sets its active mark and listens for its events. The row drops that mark
 * itself before it reports anything.
 */
#include "game/games/piano/GameTilesLine.hpp"

#include <algorithm>
#include <cmath>

#include "game/GameEngine.hpp"
#include "game/games/GameEvents.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

namespace {

// Keys of the pack's lists as texts: a string is its own key, anything else its JSON form.
std::string keyText(const nlohmann::json& value) { return platform::plainText(value); }

// Order and duplicates are kept, and randomRow picks by position, so a key listed twice fills two
// slots of the draw. Anything but an array gives an empty list.
std::vector<std::string> keyList(const nlohmann::json& list) {
    std::vector<std::string> keys;
    if (!list.is_array()) return keys;
    for (const auto& key : list) keys.push_back(keyText(key));
    return keys;
}

// An authored entry names a kind unless it is missing, null, false, 0 or empty text.
bool namesKind(const nlohmann::json& entry) {
    if (entry.is_null()) return false;
    if (entry.is_boolean()) return entry.get<bool>();
    if (entry.is_number()) return entry.get<double>() != 0;
    if (entry.is_string()) return !entry.get<std::string>().empty();
    return true;
}

double draw() { return platform::Runtime::instance().random().next(); }

// ⌊count × r⌋ as an index.
std::size_t pick(double count, double r) { return static_cast<std::size_t>(std::max(0.0, std::floor(count * r))); }

}  // namespace

std::shared_ptr<GameTilesLine> GameTilesLine::create(double y, double topBorder, double bottomBorder,
                                                     const nlohmann::json& injection, bool direction, bool animate) {
    auto pack = GameEngine::instance().getCurrentPack();
    if (!pack) {
        platform::Runtime::instance().trace().write("GameTilesLine: there is no current pack");
        return nullptr;
    }
    std::shared_ptr<GameTilesLine> row(new GameTilesLine(y, topBorder, bottomBorder, direction, animate, *pack));
    if (!row->makeTiles()) return nullptr;
    // Index 1 gives the first content a bonus with a period of 1, but not with a period of 5.
    row->newContent(injection, 1);
    return row;
}

// _n is computed from _modeDX, so _modeDX must stay declared before it. A fractional count rounds
// up, 2.5 giving 3 tiles; a count below 1 or NaN gives 0, which makeTiles refuses.
GameTilesLine::GameTilesLine(double y, double topBorder, double bottomBorder, bool direction, bool animate,
                             const PackStructure& pack)
    : _modeDX(pack.amontColons()),
      _n(_modeDX >= 1 ? static_cast<std::size_t>(std::ceil(_modeDX)) : 0),
      _tiles(std::make_shared<pyrel::Sprite>()),
      _topBorder(topBorder),
      _bottomBorder(bottomBorder),
      _direction(direction),
      _animate(animate),
      _bonusSpown(pack.bonusesSpown()),
      _tilesSetIndex(keyList(pack.tiles())),
      _bonusSetIndex(keyList(pack.bonuses())),
      _tilesSet(pack.tilesSet()),
      _classic(pack.classic()) {
    setY(y);
    addChild(_tiles);
}

bool GameTilesLine::makeTiles() {
    if (_n == 0) {
        platform::Runtime::instance().trace().write("GameTilesLine: the pack has no column");
        return false;
    }
    // Four columns give tiles 192 wide and 256 high, the same height GameTiles uses as its row
    // spacing.
    double w = ROW_WIDTH / _modeDX;
    double h = ROW_HEIGHT_PER_COLUMN / _modeDX;
    for (std::size_t c = 0; c < _n; ++c) {
        auto tile = GameTile::create(w * static_cast<double>(c), w, h, _classic, _direction, _animate);
        if (!tile) return false;
        // The tokens die with the row, so the handlers never outlive it.
        _tileSubscriptions.push_back(
            tile->addEventListener(GameEvents::GAME_PIANO_TILE_DONE, [this](const platform::Event&) { handlerTileDone(); }));
        _tileSubscriptions.push_back(
            tile->addEventListener(GameEvents::GAME_PIANO_TILE_WRONG, [this](const platform::Event&) { handlerTileWrong(); }));
        _tiles->addChild(tile);
        _tilesArray.push_back(std::move(tile));
    }
    return true;
}

bool GameTilesLine::update(double speed) {
    setY(y() + speed);
    // The sign of speed picks the edge, not _direction, and a speed of 0 never counts as leaving.
    // GameTiles passes a top border one row height above the visible band, so a row moving up must
    // clear its full height first.
    bool out = (speed > 0 && y() > _bottomBorder) || (speed < 0 && y() < _topBorder);
    if (!_activated || !out) return false;
    // Clearing the mark makes the next update return false, so one miss is reported once.
    setActivate(false);
    for (const auto& tile : _tilesArray) {
        if (!tile->isEmpty()) tile->blick2();
    }
    return true;
}

void GameTilesLine::correct(double dy, const nlohmann::json& injection, double index) {
    setY(y() + dy);
    newContent(injection, index);
}

void GameTilesLine::setActivate(bool value) {
    _activated = value;
    for (const auto& tile : _tilesArray) tile->setActivate(value);
}

bool GameTilesLine::isLineEmpty() const {
    for (const auto& tile : _tilesArray) {
        if (!tile->isEmpty()) return false;
    }
    return true;
}

void GameTilesLine::setDirection(bool direction) {
    _direction = direction;
    for (const auto& tile : _tilesArray) tile->setDirection(direction);
}

void GameTilesLine::pause(bool how) {
    for (const auto& tile : _tilesArray) tile->pause(how);
}

void GameTilesLine::crash(bool calc) {
    for (const auto& tile : _tilesArray) tile->crash(calc);
}

void GameTilesLine::dispose() {
    if (disposed()) return;
    for (const auto& tile : _tilesArray) tile->dispose();
    _tileSubscriptions.clear();
    pyrel::Sprite::dispose();
}

void GameTilesLine::newContent(const nlohmann::json& injection, double index) {
    std::vector<nlohmann::json> cells = injection.is_array() ? authoredRow(injection) : randomRow(index);
    // Both sources return _n cells, one for each tile made, so the index stays in range.
    for (std::size_t c = 0; c < _tilesArray.size(); ++c) _tilesArray[c]->update(cells[c]);
}

std::vector<nlohmann::json> GameTilesLine::authoredRow(const nlohmann::json& row) const {
    std::vector<nlohmann::json> cells(_n, nlohmann::json::object());
    // A short authored row leaves the remaining cells empty, and entries beyond the last column
    // are ignored.
    for (std::size_t c = 0; c < _n && c < row.size(); ++c) {
        if (namesKind(row[c])) cells[c] = kindOf(keyText(row[c]));
    }
    return cells;
}

std::vector<nlohmann::json> GameTilesLine::randomRow(double index) const {
    // The draws come in this order: target column, target key, bonus column, bonus key.
    long target = static_cast<long>(pick(_modeDX, draw()));
    // With no target keys the draw is still taken and t is 0, which the size check below rejects,
    // so the row gets no target.
    std::size_t t = pick(static_cast<double>(_tilesSetIndex.size()), draw());
    long bonus = -1;
    std::size_t k = 0;
    // A period of 0 or one that is not a number never gives a bonus.
    bool bonusRow = _bonusSpown != 0 && !std::isnan(_bonusSpown) && std::fmod(index, _bonusSpown) == 0;
    // With a period of 5, indexes 5 and 10 qualify. Index 0, the default of correct, does too.
    if (bonusRow && !_bonusSetIndex.empty()) {
        // With 4 columns, a target in column 3 and a draw of 0.5 give 3 + 1 + 1 = 5, which wraps
        // to column 1.
        bonus = target + 1 + static_cast<long>(std::floor((_modeDX - 2) * draw()));
        if (bonus > static_cast<long>(_modeDX) - 1) bonus -= static_cast<long>(_modeDX);
        k = pick(static_cast<double>(_bonusSetIndex.size()), draw());
    }
    std::vector<nlohmann::json> cells(_n, nlohmann::json::object());
    auto put = [&cells](long column, nlohmann::json kind) {
        if (column >= 0 && static_cast<std::size_t>(column) < cells.size()) cells[static_cast<std::size_t>(column)] = std::move(kind);
    };
    if (t < _tilesSetIndex.size()) put(target, kindOf(_tilesSetIndex[t]));
    // Written after the target, so it would take the target's place if the columns met.
    if (bonus != -1) put(bonus, kindOf(_bonusSetIndex[k]));
    return cells;
}

nlohmann::json GameTilesLine::kindOf(const std::string& key) const {
    if (_tilesSet.is_object()) {
        auto kind = _tilesSet.find(key);
        if (kind != _tilesSet.end() && kind->is_object()) return *kind;
    }
    return nlohmann::json::object();
}

void GameTilesLine::handlerTileDone() {
    // An authored row can hold several targets, so only the report that leaves none finishes the
    // row.
    if (!isLineEmpty()) return;
    setActivate(false);
    dispatchEventWith(GameEvents::GAME_PIANO_LINE_DONE);
}

void GameTilesLine::handlerTileWrong() {
    // GameTiles only passes this event on, so no other row takes over the mark until activateLine
    // runs again.
    setActivate(false);
    dispatchEventWith(GameEvents::GAME_PIANO_LINE_WRONG);
}

}  // namespace game

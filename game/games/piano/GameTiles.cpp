#include "game/games/piano/GameTiles.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "game/GameEngine.hpp"
#include "game/games/GameEvents.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {

std::shared_ptr<GameTiles> GameTiles::create(bool direction) {
    auto pack = GameEngine::instance().getCurrentPack();
    if (!pack) {
        platform::Runtime::instance().trace().write("GameTiles: there is no current pack");
        return nullptr;
    }
    double columns = pack->amontColons();
    if (!(columns >= 1)) {
        platform::Runtime::instance().trace().write("GameTiles: the pack has no column");
        return nullptr;
    }
    std::shared_ptr<GameTiles> tiles(new GameTiles(direction, columns, pack->animate(), pack->injection()));
    if (!tiles->makeRows()) return nullptr;
    tiles->activateLine();
    return tiles;
}

GameTiles::GameTiles(bool direction, double columns, bool animate, nlohmann::json injection)
    : _lineHeight(GameTilesLine::ROW_HEIGHT_PER_COLUMN / columns),
      _lines(std::make_shared<pyrel::Sprite>()),
      _direction(direction),
      _gameHeight(ambrix::AmbrixGameFramework::instance().resolution().height),
      // The visible band is read once: a later viewport change leaves this round's borders.
      _topBorded(ambrix::AmbrixGameFrameworkAddons::instance().top()),
      _bottomBorded(ambrix::AmbrixGameFrameworkAddons::instance().bottom()),
      _animate(animate),
      _injection(std::move(injection)) {
    _n = static_cast<std::uint32_t>(std::ceil(_gameHeight / _lineHeight)) + SPARE_ROWS;
    addChild(_lines);
    // The token dies with the line manager, so the handler never outlives it.
    _directionSubscription = ambrix::AmbrixGameFramework::instance().addEventListener(
        GameEvents::GAME_CHANGE_PIANO_DIRECTION, [this](const platform::Event& event) { handlerChangePianoDirection(event); });
}

bool GameTiles::makeRows() {
    for (std::uint32_t i = 0; i < _n; ++i) {
        double k = static_cast<double>(i);
        // Row 0 stands one row height inside the exit edge; the rest extend away from it.
        double y = _direction ? _bottomBorded - _lineHeight * (k + 2) : _topBorded + _lineHeight * (k + 1);
        auto row = GameTilesLine::create(y, _topBorded - _lineHeight, _bottomBorded, nextInjection(), _direction, _animate);
        if (!row) return false;
        ++_amountLines;
        _lineSubscriptions.push_back(
            row->addEventListener(GameEvents::GAME_PIANO_LINE_DONE, [this](const platform::Event&) { handlerLineDone(); }));
        _lineSubscriptions.push_back(
            row->addEventListener(GameEvents::GAME_PIANO_LINE_WRONG, [this](const platform::Event&) { handlerLineWrong(); }));
        // Each row goes beneath the ones before it: the row nearest the exit edge is on top.
        _lines->addChildAt(row, 0);
        _tilesLineArray.push_back(std::move(row));
    }
    _allTilesHeight = _lineHeight * static_cast<double>(_n - 1);
    return true;
}

nlohmann::json GameTiles::nextInjection() const {
    if (!_injection.is_object()) return nullptr;
    auto row = _injection.find(std::to_string(_amountLines));
    return row == _injection.end() ? nlohmann::json() : *row;
}

void GameTiles::udpateSpeed(double dy, bool correct) {
    _currentSpeed = dy;
    bool out = false;
    bool recycled = false;
    // A copy: the handlers of the events below may re-sort the list.
    auto rows = _tilesLineArray;
    for (const auto& row : rows) {
        if (row->update(dy)) out = true;
        if (correct && recycle(*row, dy)) recycled = true;
    }
    if (out && _acitivatedLine) {
        // The shift that brings the missed row fully back into view against the exit edge.
        double back = _currentSpeed > 0 ? -(_acitivatedLine->y() - _bottomBorded + _lineHeight) : _topBorded - _acitivatedLine->y();
        dispatchEventWith(GameEvents::GAME_PIANO_LINE_OUT_OF_SCREEN, false, platform::EventData{{GameEvents::DY, back}});
    }
    if (recycled) activateLine();
    // After the Activation, so a row recycled in this update is already at its new place.
    if (correct) orderDisplay();
}

void GameTiles::orderDisplay() {
    // In list order, each to the bottom: the first row (nearest the exit edge) ends on top.
    for (const auto& row : _tilesLineArray) _lines->moveToBottom(row.get());
}

bool GameTiles::recycle(GameTilesLine& row, double s) {
    // The thresholds belong to the design area, not to the visible band, so the active
    // row always reports leaving the screen before it can be recycled.
    double shift = 0;
    if (s > 0 && row.y() > _gameHeight + _lineHeight) {
        shift = -(_allTilesHeight + _lineHeight);
    } else if (s < 0 && row.y() < -2 * _lineHeight) {
        shift = _allTilesHeight + _lineHeight;
    } else {
        return false;
    }
    nlohmann::json injection = nextInjection();
    ++_amountLines;
    row.correct(shift, injection, static_cast<double>(_amountLines));
    return true;
}

void GameTiles::activateLine() {
    bool down = _direction;
    std::stable_sort(_tilesLineArray.begin(), _tilesLineArray.end(),
                     [down](const auto& a, const auto& b) { return down ? a->y() > b->y() : a->y() < b->y(); });
    _acitivatedLine = nullptr;
    if (_tilesLineArray.empty()) return;
    double y0 = _tilesLineArray.front()->y();
    for (std::size_t k = 0; k < _tilesLineArray.size(); ++k) {
        double offset = _lineHeight * static_cast<double>(k);
        _tilesLineArray[k]->fix(down ? y0 - offset : y0 + offset);
    }
    for (const auto& row : _tilesLineArray) {
        bool first = !_acitivatedLine && !row->isLineEmpty();
        row->setActivate(first);
        if (first) _acitivatedLine = row;
    }
}

void GameTiles::pause(bool how) {
    for (const auto& row : _tilesLineArray) row->pause(how);
    if (!how) activateLine();
}

void GameTiles::crash(bool calc) {
    for (const auto& row : _tilesLineArray) row->crash(calc);
    activateLine();
}

void GameTiles::dispose() {
    if (disposed()) return;
    _directionSubscription = {};
    _lineSubscriptions.clear();
    _lines->dispose();
    _acitivatedLine = nullptr;
    pyrel::Sprite::dispose();
}

void GameTiles::handlerLineDone() {
    dispatchEventWith(GameEvents::GAME_PIANO_LINE_DONE);
    activateLine();
}

void GameTiles::handlerLineWrong() { dispatchEventWith(GameEvents::GAME_PIANO_LINE_WRONG); }

void GameTiles::handlerChangePianoDirection(const platform::Event& event) {
    _direction = event.record().get<bool>(GameEvents::DIRECTION).value_or(_direction);
    for (const auto& row : _tilesLineArray) row->setDirection(_direction);
    // Every target goes, with its debris and without a step; the crush's Activation
    // re-sorts the stack for the new order of arrival.
    crash();
}

}  // namespace game

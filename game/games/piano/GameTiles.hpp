#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/games/piano/GameTilesLine.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace game {

// The play field's layer of rows: a fixed stack of rows made once per round, moved by
// the shifts the round hands down, each row that scrolls one row height beyond the
// design area recycled to the far end of the stack with new content. It keeps at most
// one row active (the first non-empty row in the order of arrival at the exit edge) and
// reports rows done, wrong taps and the active row leaving the screen. A direction
// change crushes every target and re-orders the stack for the new direction.
//
// Invariant: the rows form one contiguous column, each exactly one row height from the
// next (Activation restores exact spacing, recycling moves a row by the stack's
// height); after construction and after each correcting update the rows are drawn in the
// order of arrival, the nearest to the exit edge on top, so where the hit areas of two
// rows overlap the touch goes to the row that reaches the edge first.
// Rows take sequence numbers in the order they receive content; `amountLines` only grows.
class GameTiles : public pyrel::Sprite {
public:
    // Rows beyond the screen's height kept in the stack.
    static constexpr std::uint32_t SPARE_ROWS = 4;

    // The stack for rows moving down (`direction` true) or up. Nothing when there is no
    // current pack or a row cannot be made (the reason is on the debug output).
    static std::shared_ptr<GameTiles> create(bool direction);

    // Moves every row by `dy` (positive down; less than a row height per call); with
    // `correct` it also recycles and refreshes the display order.
    void udpateSpeed(double dy = 0, bool correct = false);
    // Re-sorts the rows in the order of arrival, restores exact spacing and marks the
    // first non-empty row active.
    void activateLine();
    void pause(bool how = true);
    // Crushes every tile of the stack; afterwards no row is active. `calc` changes nothing.
    void crash(bool calc = false);
    void dispose() override;

    double lineHeight() const { return _lineHeight; }
    std::uint32_t n() const { return _n; }
    std::uint64_t amountLines() const { return _amountLines; }
    bool direction() const { return _direction; }
    std::shared_ptr<GameTilesLine> acitivatedLine() const { return _acitivatedLine; }
    // The rows in the order of arrival as of the last Activation.
    const std::vector<std::shared_ptr<GameTilesLine>>& tilesLineArray() const { return _tilesLineArray; }
    const std::shared_ptr<pyrel::Sprite>& lines() const { return _lines; }

private:
    GameTiles(bool direction, double columns, bool animate, nlohmann::json injection);

    bool makeRows();
    // The authored row of the next sequence number (null when there is none).
    nlohmann::json nextInjection() const;
    // Moves a row that lies one row height beyond the design area to the far end of the
    // stack with new content; true when it did.
    bool recycle(GameTilesLine& row, double s);
    // Draws the rows in the order of arrival, the nearest on top.
    void orderDisplay();
    void handlerLineDone();
    void handlerLineWrong();
    void handlerChangePianoDirection(const platform::Event& event);

    double _lineHeight;
    double _allTilesHeight = 0;
    std::shared_ptr<pyrel::Sprite> _lines;
    std::uint32_t _n;
    std::uint64_t _amountLines = 0;
    bool _direction;
    std::shared_ptr<GameTilesLine> _acitivatedLine;
    double _currentSpeed = 0;
    double _gameHeight;
    std::vector<std::shared_ptr<GameTilesLine>> _tilesLineArray;
    double _topBorded;
    double _bottomBorded;
    bool _animate;
    nlohmann::json _injection;

    std::vector<platform::Subscription> _lineSubscriptions;
    platform::Subscription _directionSubscription;
};

}  // namespace game

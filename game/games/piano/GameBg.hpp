#pragma once
#include <cstdint>
#include <memory>

#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Texture.hpp"

namespace game {

// The endless background strip of the play field: copies of the pack's background
// texture stacked into a column at least one copy taller than the screen, following a
// share (`bgSpeed`) of every shift of the field; beneath it a backdrop of the same ground
// that stands still and fills what the strip leaves of the screen while the field turns.
//
// Invariants: the unrounded offset `currentY` stays within [-dy, 0] as long as no single
// shift moves it by a copy height or more, so the strip covers the screen from 0 to its
// height after every update; strip and backdrop together cover the screen at every angle
// of the field and every offset of its shake.
class GameBg : public pyrel::Sprite {
public:
    // The strip of the current pack's background; nothing (with a line on the debug
    // output) when there is no current pack or the store lacks its texture.
    static std::shared_ptr<GameBg> create();

    // `texture`: a picture taller than 0; `bgSpeedKof`: the share of each shift followed.
    GameBg(const std::shared_ptr<pyrel::Texture>& texture, double bgSpeedKof);

    // Moves the strip for a shift `dy` of the field (design pixels, positive down);
    // `correct` is only there to match the other layers of the field.
    void udpateSpeed(double dy = 0, bool correct = false);

    double currentY() const { return _currentY; }
    double itemHeight() const { return _itemHeight; }
    std::uint32_t n() const { return _n; }
    // How far the strip reaches past the bottom of the screen at offset 0.
    double dy() const { return _dy; }
    // The container of the strip's copies, whose y is its rounded offset, and the still
    // ground beneath it.
    const pyrel::Sprite& strip() const { return *_bg; }
    const pyrel::Sprite& backdrop() const { return *_backdrop; }

private:
    std::shared_ptr<pyrel::Sprite> _backdrop;
    std::shared_ptr<pyrel::Sprite> _bg;
    double _currentY = 0;
    double _itemHeight;
    std::uint32_t _n = 0;
    double _dy = 0;
    double _bgSpeedKof;
};

}  // namespace game

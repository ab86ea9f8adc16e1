/*
 * Moves a content sprite within a fixed-height area by touch, and shows or hides its rows in place
 * of clipping. A drag goes through scrollTo, which clamps the position, shifts the content the
 * opposite way and rechecks the rows, as adding a row does too. Heights are matched to the
 * content's children by index, so rows have to be added through addRow, not straight to the
 * content.
 */
#include "game/forms/VerticalScroller.hpp"

#include <algorithm>

#include "platform/pyrel/Touch.hpp"

namespace game {

namespace {
// Rounding of row bounds must not hide a row that fits exactly.
constexpr double FIT_TOLERANCE = 0.5;
}  // namespace

VerticalScroller::VerticalScroller(double width, double height) : _height(height) {
    // A clear quad over the whole area takes the drags that start between rows (an
    // object at alpha 0 still takes touches).
    auto area = std::make_shared<pyrel::Quad>(std::max(0.0, width), std::max(0.0, height), 0x000000);
    area->setAlpha(0);
    addChild(area);
    addChild(_content);
    _touch = addEventListener(TOUCH, [this](const platform::Event& event) { handleTouch(event); });
}

void VerticalScroller::addRow(const std::shared_ptr<pyrel::DisplayObject>& row) {
    if (!row) return;
    const double height = std::max(0.0, row->height());
    row->setX(0);
    row->setY(_contentHeight);
    _contentHeight += height;
    _rowHeights.push_back(height);
    _content->addChild(row);
    showRowsInside();
}

// Rows totalling 500 in an area of 300 give 200; rows that fit give 0 and cannot be scrolled.
double VerticalScroller::maxScroll() const { return std::max(0.0, _contentHeight - _height); }

void VerticalScroller::scrollTo(double position) {
    _scroll = std::clamp(position, 0.0, maxScroll());
    _content->setY(-_scroll);
    showRowsInside();
}

void VerticalScroller::handleTouch(const platform::Event& event) {
    if (const auto* began = pyrel::TouchEvent::getTouch(event, *this, pyrel::TouchPhase::BEGAN)) {
        // Measured in the scroller's own space, which stays still while the content moves, so the
        // shifting rows do not distort the drag distance.
        _dragStartY = began->getLocation(*this).y;
        _dragStartScroll = _scroll;
    }
    // A drag begun at y 200 with scroll 50 and now at 170 gives 80: moving the finger up advances
    // the list.
    if (const auto* moved = pyrel::TouchEvent::getTouch(event, *this, pyrel::TouchPhase::MOVED))
        scrollTo(_dragStartScroll + _dragStartY - moved->getLocation(*this).y);
}

void VerticalScroller::showRowsInside() {
    const auto& rows = _content->children();
    for (std::size_t i = 0; i < rows.size() && i < _rowHeights.size(); ++i) {
        const double top = rows[i]->y() - _scroll;
        rows[i]->setVisible(top >= -FIT_TOLERANCE && top + _rowHeights[i] <= _height + FIT_TOLERANCE);
    }
}

}  // namespace game

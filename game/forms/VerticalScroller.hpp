#pragma once
#include <memory>
#include <vector>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/DisplayObject.hpp"

namespace game {

// A list area of a fixed size whose rows stack downwards without gaps and are dragged up
// and down by a finger. The renderer has no clipping, so a row shows only while it lies
// wholly inside the area. The scroll position stays between 0 and the overflow of the
// rows below the area.
class VerticalScroller : public pyrel::Sprite {
public:
    VerticalScroller(double width, double height);

    // Puts the row directly below the ones before it.
    void addRow(const std::shared_ptr<pyrel::DisplayObject>& row);
    // How far the rows are moved up, clamped to [0, maxScroll()].
    double scrollPosition() const { return _scroll; }
    void scrollTo(double position);
    double maxScroll() const;
    double contentHeight() const { return _contentHeight; }
    const std::shared_ptr<pyrel::Sprite>& content() const { return _content; }

private:
    void handleTouch(const platform::Event& event);
    void showRowsInside();

    double _height;
    double _contentHeight = 0;
    double _scroll = 0;
    double _dragStartY = 0;
    double _dragStartScroll = 0;
    std::shared_ptr<pyrel::Sprite> _content = std::make_shared<pyrel::Sprite>();
    // Each row's height when added: a hidden row measures nothing.
    std::vector<double> _rowHeights;
    // The listener is the scroller's own and dies with it.
    platform::Subscription _touch;
};

}  // namespace game

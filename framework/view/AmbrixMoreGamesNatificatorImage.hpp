#pragma once
#include <memory>

#include "platform/events/EventDispatcher.hpp"
#include "platform/pyrel/Image.hpp"

namespace ambrix {

// The badge beside the button that opens the more-games page: the number of the
// more-games module's notifications (new games, plus one for a newer version of this
// game) on the "AssetNotification" picture, centred on a point of its target element
// (target x + width * dx, target y + height * dy), shown only while the number is above 0.
// It follows the module's events until it is removed from its parent or disposed; it
// never keeps its target alive.
class AmbrixMoreGamesNatificatorImage : public pyrel::Image {
public:
    static constexpr const char* SYMBOL = "AssetNotification";
    static constexpr const char* TEXT_FIELD = "txt";

    explicit AmbrixMoreGamesNatificatorImage(std::shared_ptr<pyrel::DisplayObject> target, double dx = 1,
                                             double dy = 0);

    // Draws the current number and places the badge.
    void updateNotification();
    void dispose() override;

private:
    void stopListening();

    std::weak_ptr<pyrel::DisplayObject> _target;
    double _dx;
    double _dy;
    // The listeners capture the badge; these tokens end them with it.
    platform::Subscription _onNotifications;
    platform::Subscription _onInitialized;
    platform::Subscription _onRemoved;
};

}  // namespace ambrix

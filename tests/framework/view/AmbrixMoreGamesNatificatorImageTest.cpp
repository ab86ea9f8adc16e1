/*
 * Checks the badge that shows the number of unseen games over a target. The world serves a list to
 * the shared module, the badge takes its count from there, and the tests read the result from the
 * badge's visibility, its texture size and the text field of the picture made last. A badge made
 * after the load has its picture at once; one made before it waits for the module's event. Each
 * test ends with its badges off the module's listeners.
 */
#include "framework/view/AmbrixMoreGamesNatificatorImage.hpp"

#include <gtest/gtest.h>

#include "framework/core/AmbrixGameFrameworkAddonsEvents.hpp"
#include "tests/framework/view/MoreGamesViewWorld.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

using ambrix::AmbrixMoreGamesNatificatorImage;
using test::MoreGamesViewWorld;
namespace Art = test::Art;
namespace Events = ambrix::AmbrixGameFrameworkAddonsEvents;

class MoreGamesBadge : public testing::Test {
protected:
    // Away from the origin, so that an anchor which ignored the target's position would fail the
    // cases below.
    MoreGamesBadge() { target->setPosition(100, 200); }

    MoreGamesViewWorld world;
    std::shared_ptr<pyrel::Quad> target = std::make_shared<pyrel::Quad>(80, 60);
};

TEST_F(MoreGamesBadge, HiddenAtNoNotificationsAndShownAgainOnTheNextWithTheCount) {
    world.loadGames({});
    auto badge = std::make_shared<AmbrixMoreGamesNatificatorImage>(target);
    EXPECT_FALSE(badge->touchable());
    EXPECT_FALSE(badge->visible());

    world.loadGames({{"a"}, {"b"}, {"c"}});
    test::TraceCapture trace;
    // Nothing here calls the badge itself: the new count can reach it only through the module's
    // events.
    MoreGamesViewWorld::module().natificate();
    EXPECT_TRUE(trace.contains("system N  3"));
    EXPECT_TRUE(badge->visible());
    ASSERT_TRUE(world.lastBadgeText);
    EXPECT_EQ(world.lastBadgeText->text(), "3");
    EXPECT_DOUBLE_EQ(badge->texture()->width(), Art::BADGE_W);
    EXPECT_DOUBLE_EQ(badge->texture()->height(), Art::BADGE_H);

    MoreGamesViewWorld::module().clearNewGamesNotifications();
    // Makes the badge read the count again; hiding is checked after this call, not after the
    // clearing alone.
    badge->updateNotification();
    EXPECT_FALSE(badge->visible());
    badge->dispose();
}

struct AnchorCase {
    const char* name;
    // Fractions of the target's 80 x 60, followed by the expected centre: 0.5 and 1 give 100 + 80
    // * 0.5 = 140 and 200 + 60 * 1 = 260.
    double dx, dy;
    double x, y;
};

class MoreGamesBadgeAnchor : public MoreGamesBadge, public testing::WithParamInterface<AnchorCase> {};

// Centred on target x + width * dx, target y + height * dy.
TEST_P(MoreGamesBadgeAnchor, CentresOnTheTargetsPoint) {
    const AnchorCase& c = GetParam();
    world.loadGames({{"a"}});
    auto badge = std::make_shared<AmbrixMoreGamesNatificatorImage>(target, c.dx, c.dy);
    EXPECT_DOUBLE_EQ(badge->x(), c.x);
    EXPECT_DOUBLE_EQ(badge->y(), c.y);
    EXPECT_DOUBLE_EQ(badge->pivotX(), Art::BADGE_W / 2.0);
    EXPECT_DOUBLE_EQ(badge->pivotY(), Art::BADGE_H / 2.0);
    badge->dispose();
}

INSTANTIATE_TEST_SUITE_P(Factors, MoreGamesBadgeAnchor,
                         testing::Values(AnchorCase{"TopRightByDefault", 1, 0, 180, 200},
                                         AnchorCase{"BottomCentre", 0.5, 1, 140, 260},
                                         AnchorCase{"TopLeft", 0, 0, 100, 200}),
                         [](const auto& info) { return test::caseName(info.param.name); });

// Built before the list, it draws when the module reports it; removed or disposed, it
// no longer hears the module.
TEST_F(MoreGamesBadge, FollowsTheModuleUntilRemovedOrDisposed) {
    world.holdList({{"a"}});
    auto removed = std::make_shared<AmbrixMoreGamesNatificatorImage>(target);
    auto disposed = std::make_shared<AmbrixMoreGamesNatificatorImage>(target);
    EXPECT_DOUBLE_EQ(removed->texture()->width(), 1);  // nothing drawn yet
    world.releaseList();
    EXPECT_DOUBLE_EQ(removed->texture()->width(), Art::BADGE_W);
    EXPECT_TRUE(removed->visible());
    EXPECT_TRUE(disposed->visible());

    auto holder = std::make_shared<pyrel::Sprite>();
    // The badge needs a parent first, since leaving it is what must end the listening.
    holder->addChild(removed);
    holder->removeChild(removed);
    disposed->dispose();
    MoreGamesViewWorld::module().clearNewGamesNotifications();
    world.loadGames({{"a"}});  // "a" is seen now: a count of 0 would hide a listening badge
    // The counts cover both badges, so one listener left behind by either would show here.
    EXPECT_EQ(MoreGamesViewWorld::module().listenerCount(Events::MODULE_MOREGAMES_INITIALIZED), 0u);
    EXPECT_EQ(MoreGamesViewWorld::module().listenerCount(Events::NOTIFICATION), 0u);
    EXPECT_TRUE(removed->visible());
}

}  // namespace

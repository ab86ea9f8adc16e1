/*
 * Builds small trees of quads and sprites, mostly under a stage, and checks how they are measured,
 * hit, ordered, owned and notified. Quads are made by a shared helper that names them, and hit
 * tests are compared by those names. Geometry is read back through bounds in stage coordinates, so
 * a node's pivot, position and rotation all feed into the result. The lifetime tests drop owners
 * in a chosen order and watch the nodes through outside or weak references. Touch input is queued
 * on a processor first and reaches listeners only when the queue is processed against a stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Touch.hpp"

using namespace pyrel;

namespace {

constexpr double PI = 3.141592653589793;

std::shared_ptr<Quad> quad(const std::string& name, double x, double y, double w = 100, double h = 100) {
    auto q = std::make_shared<Quad>(w, h);
    q->setName(name);
    q->setPosition(x, y);
    return q;
}

// The stage is recognised by address, so it needs no name; a null hit becomes "none" instead of
// being dereferenced.
std::string hitName(Stage& stage, double x, double y) {
    DisplayObject* hit = stage.hitTest({x, y});
    return hit == nullptr ? "none" : (hit == &stage ? "stage" : hit->name());
}

}  // namespace

// The pivot (100, 50) is the centre of the 200 x 100 tile and lands on the position (384, 682), so
// the upright box starts at 384 - 100 = 284 and 682 - 50 = 632.
TEST(DisplayTree, TransformsPivotScaleAndRotationIntoBounds) {
    auto stage = std::make_shared<Stage>();
    auto field = std::make_shared<Sprite>();
    stage->addChild(field);
    field->addChild(quad("tile", 0, 0, 200, 100));
    field->setPivotX(100);
    field->setPivotY(50);
    field->setPosition(384, 682);
    Rect upright = field->getBounds(stage.get());
    EXPECT_DOUBLE_EQ(upright.x, 284);
    EXPECT_DOUBLE_EQ(upright.y, 632);
    field->setRotation(PI / 2);
    // A quarter turn swaps the sides to 100 x 200 about the same centre, so the left edge is 384 -
    // 50 = 334. The sine and cosine of a rounded pi are inexact, hence the tolerance.
    Rect turned = field->getBounds(stage.get());
    EXPECT_NEAR(turned.width, 100, 1e-9);
    EXPECT_NEAR(turned.height, 200, 1e-9);
    EXPECT_NEAR(turned.x, 334, 1e-9);
    // Rotation is kept as set, never wrapped.
    field->setRotation(7 * PI);
    EXPECT_DOUBLE_EQ(field->rotation(), 7 * PI);
}

// A size is set by changing the scale against the unscaled size of 50 x 20. Width 25 gives a
// magnitude of 0.5, and the earlier -2 leaves its sign, making -0.5.
TEST(DisplayTree, WidthAndHeightSettersScaleKeepingTheSign) {
    auto stage = std::make_shared<Stage>();
    auto q = quad("q", 0, 0, 50, 20);
    stage->addChild(q);
    q->setWidth(100);
    EXPECT_DOUBLE_EQ(q->scaleX(), 2);
    q->setScaleX(-2);
    q->setWidth(25);
    EXPECT_DOUBLE_EQ(q->scaleX(), -0.5);
    // At scale 0 the current height is 0, so the new scale can't come from a ratio to it; 40 over
    // the unscaled 20 must still give 2.
    q->setScaleY(0);
    q->setHeight(40);
    EXPECT_DOUBLE_EQ(q->scaleY(), 2);
}

TEST(DisplayTree, HitTestsFollowTransformsVisibilityAndOrder) {
    struct Case {
        const char* setup;
        double x, y;
        const char* expected;
    };
    // The bottom quad covers 0 to 200 on both axes and the top one 100 to 300, so (50, 50) and
    // (250, 250) lie in one quad each and (150, 150) in both.
    const Case cases[] = {
        {"plain", 50, 50, "bottom"},
        {"plain", 150, 150, "top"},       // overlap: the top-most sibling wins
        {"plain", 250, 250, "top"},
        {"plain", 700, 1300, "stage"},
        {"alpha0", 250, 250, "top"},      // alpha 0 still takes touches
        {"invisible", 150, 150, "bottom"},
        {"untouchable", 250, 250, "stage"},
        {"untouchableParent", 50, 50, "stage"},
        {"turned", 718, 1314, "bottom"},  // turned by pi about the centre: (50, 50) lands here
        {"turned", 50, 50, "stage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        // A fresh tree for each case keeps one setup's flags or rotation from leaking into the
        // next.
        auto stage = std::make_shared<Stage>();
        auto field = std::make_shared<Sprite>();
        stage->addChild(field);
        auto bottom = quad("bottom", 0, 0, 200, 200);
        auto top = quad("top", 100, 100, 200, 200);
        field->addChild(bottom);
        field->addChild(top);
        std::string setup = c.setup;
        if (setup == "alpha0") top->setAlpha(0);
        if (setup == "invisible") top->setVisible(false);
        if (setup == "untouchable") top->setTouchable(false);
        if (setup == "untouchableParent") field->setTouchable(false);
        if (setup == "turned") {
            // Pivot and position are the same point, so the field turns in place without shifting.
            // A half turn sends (x, y) to (768 - x, 1364 - y), which takes (50, 50) to (718,
            // 1314).
            field->setPivotX(384);
            field->setPivotY(682);
            field->setPosition(384, 682);
            field->setRotation(PI);
        }
        EXPECT_EQ(hitName(*stage, c.x, c.y), c.expected);
    }
}

TEST(DisplayTree, ContainerOrderingAndLookups) {
    auto root = std::make_shared<Sprite>();
    auto a = quad("a", 0, 0);
    auto b = quad("b", 0, 0);
    auto c = quad("c", 0, 0);
    root->addChild(a);
    root->addChild(b);
    // Inserting at 0 gives c, a, b. Moving c to the top gives a, b, c, and moving b to the bottom
    // gives b, a, c; the last index is the top.
    root->addChildAt(c, 0);
    EXPECT_EQ(root->getChildIndex(c.get()), 0);
    root->moveToTop(c.get());
    EXPECT_EQ(root->childAt(2), c);
    root->moveToBottom(b.get());
    EXPECT_EQ(root->childAt(0), b);
    EXPECT_EQ(root->getChildByName("a"), a);
    EXPECT_EQ(root->getChildByName("missing"), nullptr);
    // Adding to another parent moves the node; a container never holds its ancestor.
    auto other = std::make_shared<Sprite>();
    other->addChild(a);
    EXPECT_EQ(root->numChildren(), 2u);
    EXPECT_EQ(a->parent(), other.get());
    root->addChild(other);
    // The root already holds this sprite, so accepting the root as its child would close a loop.
    // The root is expected to stay without a parent.
    other->addChild(root);
    EXPECT_EQ(root->parent(), nullptr);
}

// Only the parent is added to and removed from the stage, so the child's two events show that both
// reach down the tree. The true passed on removal disposes the parent and its child with it.
TEST(DisplayTree, StageHooksAndRecursiveDispose) {
    auto stage = std::make_shared<Stage>();
    auto parent = std::make_shared<Sprite>();
    auto child = quad("child", 0, 0);
    parent->addChild(child);
    std::vector<std::string> seen;
    auto onAdded = child->addEventListener(DisplayObject::ADDED_TO_STAGE, [&](const platform::Event&) { seen.push_back("added"); });
    auto onRemoved =
        child->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&](const platform::Event&) { seen.push_back("removed"); });
    stage->addChild(parent);
    EXPECT_EQ(child->stage(), stage.get());
    stage->removeChild(parent, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"added", "removed"}));
    EXPECT_TRUE(child->disposed());
    EXPECT_EQ(child->stage(), nullptr);
}

TEST(DisplayTree, NodesHeldElsewhereForgetAContainerOrStageThatGoesFirst) {
    auto layer = std::make_shared<Sprite>();
    auto leaf = quad("leaf", 0, 0);
    layer->addChild(leaf);
    int heard = 0;
    auto removed = leaf->addEventListener(DisplayObject::REMOVED_FROM_STAGE, [&](const platform::Event&) { ++heard; });
    {
        // The inner scope is the stage's only owner, so the stage dies here while the layer and
        // the leaf are still held outside.
        auto stage = std::make_unique<Stage>();
        stage->addChild(layer);
        ASSERT_EQ(leaf->stage(), stage.get());
    }
    EXPECT_EQ(layer->stage(), nullptr);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(heard, 0) << "no handler runs while the stage is being destroyed";
    // With the stage gone this is the layer's last owner, so the container itself is destroyed and
    // the leaf must lose its parent pointer.
    layer.reset();
    EXPECT_EQ(leaf->parent(), nullptr);
    leaf->setX(5);  // marks for redraw through parent and stage: neither may be touched
    EXPECT_EQ(leaf->x(), 5);
}

TEST(DisplayTree, ANodeRemovingItselfInItsHandlerStaysAliveUntilThePassEnds) {
    auto& runtime = platform::Runtime::instance();
    auto stage = std::make_shared<Stage>();
    std::weak_ptr<Quad> watch;
    {
        // The local reference ends with this scope, leaving the stage as the node's owner;
        // otherwise the expiry checks below would prove nothing.
        auto q = quad("q", 0, 0);
        watch = q;
        stage->addChild(q);
    }
    Quad* raw = watch.lock().get();
    // The handler captures a raw pointer because a shared one would keep the node alive by itself
    // and hide whether the removal does so.
    auto token = raw->addEventListener(DisplayObject::TOUCH, [raw](const platform::Event&) {
        raw->removeFromParent(true);
        raw->setX(5);  // still safe to touch: released after the pass
    });
    TouchProcessor touches;
    touches.enqueue(0, TouchPhase::BEGAN, 10, 10);
    touches.process(*stage);
    EXPECT_FALSE(watch.expired());
    runtime.runPass();
    EXPECT_TRUE(watch.expired());
}

TEST(DisplayTree, TouchesBubbleAndKeepTheirTargetUntilTheyEnd) {
    auto stage = std::make_shared<Stage>();
    auto row = std::make_shared<Sprite>();
    row->setName("row");
    auto tile = quad("tile", 0, 0);
    row->addChild(tile);
    stage->addChild(row);
    std::vector<std::string> seen;
    auto phaseName = [](TouchPhase p) { return p == TouchPhase::BEGAN ? "began" : p == TouchPhase::MOVED ? "moved" : "ended"; };
    auto onRow = row->addEventListener(DisplayObject::TOUCH, [&](const platform::Event& e) {
        for (const Touch& t : TouchEvent::getTouches(e, *row)) seen.push_back(std::string("row ") + phaseName(t.phase));
    });
    auto onTile = tile->addEventListener(DisplayObject::TOUCH, [&](const platform::Event& e) {
        // Moves and ends also reach this listener; asking for BEGAN yields null for them, so the
        // tile records one line only.
        if (const Touch* t = TouchEvent::getTouch(e, *tile, TouchPhase::BEGAN)) {
            Point local = t->getLocation(*tile);
            seen.push_back("tile began at " + std::to_string(static_cast<int>(local.x)));
        }
    });
    TouchProcessor touches;
    // The whole sequence is queued before one process call, so finger 0's three phases must be
    // delivered in order and not merged into the last one.
    touches.enqueue(0, TouchPhase::BEGAN, 30, 40);
    touches.enqueue(1, TouchPhase::BEGAN, 500, 500);  // a second finger, on the stage
    touches.enqueue(0, TouchPhase::MOVED, 600, 600);  // moved off the tile: still its touch
    touches.enqueue(0, TouchPhase::ENDED, 600, 600);
    touches.process(*stage);
    // The tile's line comes before the row's because the event starts at the target and then
    // bubbles. The second finger began outside the row, so it adds nothing here, and it is the one
    // still counted as down.
    EXPECT_EQ(seen, (std::vector<std::string>{"tile began at 30", "row began", "row moved", "row ended"}));
    EXPECT_EQ(touches.touchesDown(), 1u);
}

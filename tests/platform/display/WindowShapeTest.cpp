#include <gtest/gtest.h>

#include <ostream>

#include "platform/display/WindowShape.hpp"

using platform::WindowSize;

namespace {

constexpr WindowSize DESIGN{768, 1364};

struct Resize {
    const char* name;
    WindowSize before;
    WindowSize after;
    WindowSize kept;
    WindowSize shape = DESIGN;
};

void PrintTo(const Resize& row, std::ostream* out) { *out << row.name; }

std::string resizeName(const testing::TestParamInfo<Resize>& info) { return info.param.name; }

class WindowShapeKept : public testing::TestWithParam<Resize> {};

}  // namespace

// The side the player dragged stays and the other follows; what comes out is at the
// shape already, so applying it asks for nothing more.
TEST_P(WindowShapeKept, AfterAResize) {
    const Resize& row = GetParam();
    const WindowSize kept = platform::resizedKeepingShape(row.before, row.after, row.shape);
    EXPECT_EQ(kept.width, row.kept.width);
    EXPECT_EQ(kept.height, row.kept.height);
    const WindowSize again = platform::resizedKeepingShape(kept, kept, row.shape);
    EXPECT_TRUE(again == kept) << again.width << "x" << again.height;
}

INSTANTIATE_TEST_SUITE_P(
    Resizes, WindowShapeKept,
    testing::Values(Resize{"NarrowedTheHeightFollows", {432, 768}, {300, 768}, {300, 533}},
                    Resize{"WidenedToLandscapeTheHeightFollows", {432, 768}, {1200, 768}, {1200, 2131}},
                    Resize{"MadeTallerTheWidthFollows", {432, 768}, {432, 1000}, {563, 1000}},
                    Resize{"FlattenedTheWidthFollows", {432, 768}, {432, 400}, {225, 400}},
                    Resize{"CornerDragTheLargerChangeStays", {432, 768}, {600, 800}, {600, 1066}},
                    Resize{"CornerDragToASquare", {432, 768}, {1200, 1200}, {1200, 2131}},
                    Resize{"CornerDragMostlyDown", {432, 768}, {450, 1300}, {732, 1300}},
                    Resize{"AtTheShapeStays", {432, 768}, {700, 1243}, {700, 1243}},
                    Resize{"AtTheShapeRoundedDownStays", {432, 768}, {559, 993}, {559, 993}},
                    Resize{"AtTheShapeByItsHeightStays", {300, 533}, {432, 768}, {432, 768}},
                    Resize{"ASliverKeepsAPoint", {432, 768}, {1, 768}, {1, 2}},
                    Resize{"NoShapeLeavesTheSize", {432, 768}, {1200, 1200}, {1200, 1200}, {0, 0}},
                    Resize{"NoOldSizeTheWidthStays", {0, 0}, {600, 600}, {600, 1066}}),
    resizeName);

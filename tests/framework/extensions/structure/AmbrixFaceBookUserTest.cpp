/*
 * Checks a user record built either from a JSON object or from text, and what can be read back
 * from it. A table pairs a builder with the four fields expected and with whether a parse error is
 * traced. Separate tests cover the kept source text, the picture address and the scores.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "tests/support/CaseName.hpp"
#include "tests/support/TraceCapture.hpp"

using ambrix::AmbrixFaceBookUser;

namespace {

struct Built {
    const char* name;
    // A lambda without captures converts to this plain function pointer, so a row holds a recipe
    // and the record is built inside the test, after the trace capture has begun.
    std::shared_ptr<AmbrixFaceBookUser> (*build)();
    std::optional<std::string> id, userName, email, link;
    // True for text that is not JSON and for JSON text that is a list; a non-object handed
    // straight to fromObject is expected to stay silent.
    bool logsParseError;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const Built& c, std::ostream* out) { *out << c.name; }

const Built BUILT[] = {
    {"Object", [] { return AmbrixFaceBookUser::fromObject({{"id", "7"}, {"name", "Ann"}, {"email", "a@x"}, {"link", "https://l"}}); },
     "7", "Ann", "a@x", "https://l", false},
    {"Text", [] { return AmbrixFaceBookUser::fromText(R"({"id":"7","name":"Ann"})"); }, "7", "Ann", std::nullopt, std::nullopt, false},
    {"NumericId", [] { return AmbrixFaceBookUser::fromText(R"({"id":42,"name":null})"); }, "42", std::nullopt, std::nullopt, std::nullopt, false},
    {"TextNotJson", [] { return AmbrixFaceBookUser::fromText("<html>"); }, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true},
    {"TextOfAList", [] { return AmbrixFaceBookUser::fromText(R"([{"id":"7"}])"); }, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true},
    {"ObjectNotAnObject", [] { return AmbrixFaceBookUser::fromObject("7"); }, std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
};

class FaceBookUserBuilt : public testing::TestWithParam<Built> {};

}  // namespace

TEST_P(FaceBookUserBuilt, ReadsTheFieldsItWasGiven) {
    test::TraceCapture trace;
    auto user = GetParam().build();
    EXPECT_EQ(user->id(), GetParam().id);
    EXPECT_EQ(user->name(), GetParam().userName);
    EXPECT_EQ(user->email(), GetParam().email);
    EXPECT_EQ(user->link(), GetParam().link);
    // Bad input must still leave an object here, so that looking up a key works without a type
    // check.
    EXPECT_TRUE(user->json().is_object());
    EXPECT_EQ(trace.contains("Can't parse JSON user data from facebook"), GetParam().logsParseError);
}

INSTANTIATE_TEST_SUITE_P(Records, FaceBookUserBuilt, testing::ValuesIn(BUILT),
                         [](const testing::TestParamInfo<Built>& info) { return test::caseName(info.param.name); });

TEST(FaceBookUser, KeepsTheTextItWasBuiltFrom) {
    EXPECT_EQ(AmbrixFaceBookUser::fromText("not json")->jsonData(), "not json");
    EXPECT_FALSE(AmbrixFaceBookUser::fromObject(nlohmann::json::object())->jsonData());
}

// The height comes first in the address; an id from outside cannot leave the picture path.
TEST(FaceBookUser, PictureAddressesStayOnTheGraphHost) {
    const std::string graph = AmbrixFaceBookUser::GRAPH_URL;
    auto user = AmbrixFaceBookUser::fromObject({{"id", "42"}});
    EXPECT_EQ(user->getPicture(), graph + "/42/picture?height=100&width=100");
    // The arguments are width, then height: (50, 80) gives height=80&width=50.
    EXPECT_EQ(user->getPicture(50, 80), graph + "/42/picture?height=80&width=50");
    EXPECT_EQ(user->getPicture(50.5, 80), graph + "/42/picture?height=80&width=50.5");
    auto crafted = AmbrixFaceBookUser::fromObject({{"id", "../../evil?x=1#"}});
    // Slashes, "?", "=" and "#" are escaped while the dots stay, which keeps the id a single path
    // segment.
    EXPECT_EQ(crafted->getPicture(), graph + "/..%2F..%2Fevil%3Fx%3D1%23/picture?height=100&width=100");
}

TEST(FaceBookUser, ScoresAreZeroUntilSetAndTheLatestWins) {
    auto user = AmbrixFaceBookUser::fromObject({{"id", "1"}});
    EXPECT_EQ(user->getScore("1", "easy"), 0);
    user->setScore("1", "easy", 120);
    user->setScore("1", "easy", 80);
    user->setScore("2", "hard", 5);
    EXPECT_EQ(user->getScore("1", "easy"), 80);
    // Scores are kept per pair of arguments: "1" has 80 for "easy" and still reads 0 for "hard".
    EXPECT_EQ(user->getScore("1", "hard"), 0);
    EXPECT_EQ(user->getScore("2", "hard"), 5);
}

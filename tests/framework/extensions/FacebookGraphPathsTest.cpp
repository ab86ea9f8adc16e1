/*
 * Checks, as a table of named cases, how the address of a next result page becomes the path of the
 * next Graph request. An address on the Graph host with version v2.6 loses that prefix, a plain
 * path passes unchanged, and the other cases must give no path.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "framework/extensions/FacebookGraphPaths.hpp"
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"
#include "tests/support/CaseName.hpp"

namespace {

struct NextPage {
    const char* name;
    std::string address;
    std::optional<std::string> path;
};

// Failures name the case rather than dump its bytes.
void PrintTo(const NextPage& c, std::ostream* out) { *out << c.name; }

// Stands before the table because the table's strings are built from it, in order of definition,
// when the program starts.
const std::string GRAPH = ambrix::AmbrixFaceBookUser::GRAPH_URL;

// GraphAddressTwiceInIt repeats the prefix inside the query, so the cut must stop after the
// leading one. LookalikeHost begins with the same characters as GRAPH, so comparing with GRAPH
// alone would let it through.
const NextPage NEXT_PAGES[] = {
    {"GraphAddress", GRAPH + "/v2.6/123/friends?limit=25&after=QVF", "/123/friends?limit=25&after=QVF"},
    {"GraphAddressTwiceInIt", GRAPH + "/v2.6/me/friends?from=" + GRAPH + "/v2.6/", "/me/friends?from=" + GRAPH + "/v2.6/"},
    {"PlainPath", "/me/friends?after=QVF", "/me/friends?after=QVF"},
    {"OtherVersion", GRAPH + "/v2.7/me/friends", std::nullopt},
    {"OtherHost", "https://evil.example/v2.6/me/friends", std::nullopt},
    {"LookalikeHost", GRAPH + ".evil.example/v2.6/me/friends", std::nullopt},
    {"PlainHttp", "http://graph.facebook.com/v2.6/me/friends", std::nullopt},
    {"HostRelative", "//evil.example/me/friends", std::nullopt},
    {"OtherScheme", "file:///etc/passwd", std::nullopt},
    {"Empty", "", std::nullopt},
};

class FacebookNextPage : public testing::TestWithParam<NextPage> {};

}  // namespace

TEST_P(FacebookNextPage, BecomesAGraphPathOnlyOnGraphsHost) {
    EXPECT_EQ(ambrix::FacebookGraphPaths::nextPagePath(GetParam().address), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(Addresses, FacebookNextPage, testing::ValuesIn(NEXT_PAGES),
                         [](const testing::TestParamInfo<NextPage>& info) { return test::caseName(info.param.name); });

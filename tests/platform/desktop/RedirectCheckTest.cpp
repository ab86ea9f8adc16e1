#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/RedirectCheck.hpp"
#include "tests/support/CaseName.hpp"

using platform::RedirectRule;

namespace {

struct Redirect {
    const char* name;
    const char* from;
    const char* to;
    bool followed;
};

class RedirectCheck : public testing::TestWithParam<Redirect> {};

const Redirect kRedirects[] = {
    {"same host another path", "http://127.0.0.1:8080/a", "http://127.0.0.1:8080/b?x=1", true},
    {"same host another port", "http://games.example/a", "http://games.example:8080/b", true},
    {"host names differ only in case", "http://Games.Example/a", "http://games.example/b", true},
    {"http up to https", "http://games.example/a", "https://games.example/a", true},
    {"https stays https", "https://games.example/a", "https://games.example/b", true},
    {"upper-case schemes", "HTTPS://games.example/a", "HTTPS://games.example/b", true},
    {"https down to http", "https://games.example/a", "http://games.example/a", false},
    {"another host", "http://127.0.0.1:8080/a", "http://127.0.0.2:8080/a", false},
    {"another name for the same machine", "http://127.0.0.1:8080/a", "http://localhost:8080/a", false},
    {"a subdomain", "https://games.example/a", "https://cdn.games.example/a", false},
    {"a name that starts like the host", "https://games.example/a", "https://games.example.evil/a", false},
    {"the host as user name of another", "https://games.example/a", "https://games.example@evil.example/a", false},
    {"a local file", "http://games.example/a", "file:///etc/passwd", false},
    {"another scheme on the same host", "http://games.example/a", "ftp://games.example/a", false},
    {"a target that does not parse", "http://games.example/a", "http://", false},
    {"an origin that does not parse", "not an address", "http://games.example/a", false},
};

}  // namespace

TEST_P(RedirectCheck, FollowsOnlyToTheSameHostAndNeverDownToHttp) {
    const Redirect& redirect = GetParam();
    EXPECT_EQ(platform::mayFollowRedirect(redirect.from, redirect.to, RedirectRule::SameHost), redirect.followed);
    EXPECT_FALSE(platform::mayFollowRedirect(redirect.from, redirect.to, RedirectRule::None))
        << "a run on the given addresses only follows no redirect";
}

INSTANTIATE_TEST_SUITE_P(Addresses, RedirectCheck, testing::ValuesIn(kRedirects),
                         [](const testing::TestParamInfo<Redirect>& info) { return test::caseName(info.param.name); });

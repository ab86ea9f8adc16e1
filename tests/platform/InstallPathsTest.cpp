/*
 * Two tables of literal inputs pin down how address text is classified and which paths are
 * accepted below the install root. The checks compare returned values and need no files on disk.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/files/InstallPaths.hpp"

using platform::confineToInstallRoot;
using platform::isRemoteAddress;
using platform::isWebAddress;

TEST(InstallPaths, SchemesTellRemoteAndWebAddresses) {
    struct Case {
        std::string address;
        bool remote, web;
    };
    // A scheme needs "://" after it, must start with a letter and is matched without regard to
    // case. "C:/x" is therefore a drive path, and in the "?from=" case the text before "://" is no
    // scheme. Web means exactly http or https, so "httpx" is remote but not web.
    const Case cases[] = {
        {"http://example.com/a.xml", true, true},
        {"https://example.com", true, true},
        {"HTTPS://EXAMPLE.COM", true, true},
        {"http://", true, true},
        {"ftp://example.com/a", true, false},
        {"file:///etc/passwd", true, false},
        {"git+ssh://host/repo", true, false},
        {"httpx://example.com", true, false},
        {"C:\\x", false, false},
        {"C:/x", false, false},
        {"abc", false, false},
        {"://x", false, false},
        {"1http://x", false, false},
        {" http://x", false, false},
        {"ht tp://x", false, false},
        {"http:/x", false, false},
        {"dep/xml/a.xml?from=http://x", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isRemoteAddress(c.address), c.remote);
        EXPECT_EQ(isWebAddress(c.address), c.web);
    }
}

TEST(InstallPaths, RelativePathsAreConfinedToTheInstallRoot) {
    struct Case {
        std::string path;
        std::optional<std::string> confined;
    };
    // Accepted paths come back normalized, "a//b/" as "a/b". Refusal covers paths that name the
    // root itself, such as "." and "a/..", as well as those that climb out of it. The explicit
    // length of 10 keeps the bytes after the NUL, without which the last case would be just "a".
    const Case cases[] = {
        {"dep/xml/a.xml", "dep/xml/a.xml"},
        {"./a", "a"},
        {"a/./b", "a/b"},
        {"a//b/", "a/b"},
        {"..", std::nullopt},
        {"../a", std::nullopt},
        {"a/../../b", std::nullopt},
        {"a/..", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"//server/share", std::nullopt},
        {"C:\\x", std::nullopt},
        {"dep\\..\\..\\x", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"http://x", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {std::string("a\0/../../b", 10), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto confined = confineToInstallRoot(c.path);
        // Stops the test on a mismatch, so the expected value is present wherever it is
        // dereferenced below.
        ASSERT_EQ(confined.has_value(), c.confined.has_value());
        if (confined) {
            EXPECT_EQ(confined->string(), *c.confined);
        }
    }
}

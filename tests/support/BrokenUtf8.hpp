#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/CaseName.hpp"

namespace test {

// Texts holding bytes that are not UTF-8, one of each kind: a Latin-1 byte, a lone
// continuation byte, a cut sequence, an overlong form, a surrogate, a code point beyond
// U+10FFFF, bytes no sequence may hold, and a cut sequence before a valid one.
inline std::vector<std::string> brokenUtf8Texts() {
    return {"caf\xe9",           "a\x80z",   "cut \xc3", "\xc0\xaf overlong", "\xed\xa0\x80 surrogate", "\xf4\x90\x80\x80 beyond",
            "\xff\xfe",          "ok \xe2\x82 then \xf0\x9f\x98\x80"};
}

inline std::string brokenUtf8CaseName(const testing::TestParamInfo<std::string>& info) {
    return caseName(std::to_string(info.index) + "_" + info.param);
}

}  // namespace test

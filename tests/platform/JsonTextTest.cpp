#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/analytics/FileAnalyticsSink.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/store/LocalStore.hpp"
#include "tests/support/BrokenUtf8.hpp"

using nlohmann::json;

namespace {

constexpr const char* REPLACEMENT = "\xef\xbf\xbd";

class JsonTextOfBrokenText : public testing::TestWithParam<std::string> {};

std::string lastLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return last;
}

}  // namespace

// Text from outside (an application descriptor, a server's answer) may hold bytes that
// are not UTF-8: every JSON text written of it repairs them instead of throwing, and
// reads back as valid text, in a value and in a key.
TEST_P(JsonTextOfBrokenText, IsWrittenWithTheBadBytesReplaced) {
    const std::string broken = GetParam();
    std::string text;
    ASSERT_NO_THROW(text = platform::jsonText(json{{"name", broken}, {broken, json::array({broken, 1})}}));
    const json back = json::parse(text);
    const std::string repaired = back["name"].get<std::string>();
    EXPECT_NE(repaired.find(REPLACEMENT), std::string::npos);
    EXPECT_NO_THROW(back.dump());  // strict: nothing left to repair
    EXPECT_EQ(back[repaired], json::array({repaired, 1}));
    EXPECT_EQ(platform::repairedUtf8(broken), repaired);
}

// The analytics line of an event named with such text is written, repaired.
TEST_P(JsonTextOfBrokenText, AnalyticsLineIsWrittenRepaired) {
    const auto file = platform::LocalStore::dataFolder() / "analytics.log";
    platform::FileAnalyticsSink sink(file);
    ASSERT_NO_THROW(sink.send("UA-" + GetParam(), "menu " + GetParam(), "play"));
    const json line = json::parse(lastLine(file));
    EXPECT_EQ(line["tid"], "UA-" + platform::repairedUtf8(GetParam()));
    EXPECT_EQ(line["category"], "menu " + platform::repairedUtf8(GetParam()));
    EXPECT_EQ(line["action"], "play");
}

INSTANTIATE_TEST_SUITE_P(Bytes, JsonTextOfBrokenText,
                         testing::ValuesIn(test::brokenUtf8Texts()), test::brokenUtf8CaseName);

TEST(JsonText, ValidTextIsWrittenAsItIsAndPlainTextKeepsTextsBare) {
    const std::string valid = "\xc3\xbc \xf0\x9f\x98\x80 \"q\"";
    EXPECT_EQ(json::parse(platform::jsonText(json{{"t", valid}}))["t"], valid);
    EXPECT_EQ(platform::repairedUtf8(valid), valid);
    EXPECT_EQ(platform::plainText(json(valid)), valid);
    EXPECT_EQ(platform::plainText(json(12)), "12");
    EXPECT_EQ(platform::plainText(json::array({"a", true})), "[\"a\",true]");
}

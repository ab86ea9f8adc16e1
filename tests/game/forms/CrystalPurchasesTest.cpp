/*
 * Checks two rules of buying crystals: which configured pack values count as an amount, and which
 * page outcomes may settle an open request. The first runs as a table, building a small product
 * element in memory for each row and comparing the parsed amount. The second walks one request
 * book through a fixed order of calls, where each step relies on what the earlier ones left open.
 */
#include "game/forms/CrystalPurchases.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/forms/WebPurchaseRequests.hpp"
#include "game/games/structure/ConfigElement.hpp"
#include "game/games/structure/InAppProductStructure.hpp"

using game::CrystalPurchases;
using game::WebPurchaseRequests;

namespace {

struct ValueCase {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters and digits.
    const char* name;
    const char* value;
    // Empty means the value is refused, which the comparison keeps apart from an amount of 0.
    std::optional<std::uint32_t> crystals;
};

class PackValue : public testing::TestWithParam<ValueCase> {};

// Only a positive whole number of crystals is ever bought or credited.
TEST_P(PackValue, IsAPositiveWholeNumberOrRefused) {
    pugi::xml_document document;
    auto item = document.append_child("item");
    item.append_child("id").text().set("500crystals");
    item.append_child("value").text().set(GetParam().value);
    const game::InAppProductStructure product(game::ConfigElement::copyOf(item));
    EXPECT_EQ(CrystalPurchases::crystalsOf(product), GetParam().crystals);
}

// A lenient parser would read "5.5" as 5 and "5e2" as 5 or 500; the twenty digits of "Huge" exceed
// even 64 bits.
INSTANTIATE_TEST_SUITE_P(Values, PackValue,
                         testing::Values(ValueCase{"Whole", "500", 500u}, ValueCase{"LeadingZero", "0500", 500u},
                                         ValueCase{"Zero", "0", std::nullopt}, ValueCase{"Negative", "-5", std::nullopt},
                                         ValueCase{"Fraction", "5.5", std::nullopt},
                                         ValueCase{"Exponent", "5e2", std::nullopt},
                                         ValueCase{"Blank", " 500", std::nullopt}, ValueCase{"Empty", "", std::nullopt},
                                         ValueCase{"Text", "many", std::nullopt},
                                         ValueCase{"Huge", "99999999999999999999", std::nullopt}),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

// The page's outcome counts only for the request it answers, with that request's
// product, and only once.
TEST(WebPurchaseRequests, AnOutcomeIsTakenOnlyByItsOwnRequestForItsProductAndOnce) {
    WebPurchaseRequests requests;
    const auto first = requests.open("500crystals");
    const auto second = requests.open("1500crystals");
    EXPECT_FALSE(requests.take(first, "1500crystals"));  // another product
    // The sum matches neither id as long as both are nonzero.
    EXPECT_FALSE(requests.take(first + second, "500crystals"));  // no such request
    // Succeeds only if the mismatched product above left the request open.
    EXPECT_TRUE(requests.take(first, "500crystals"));
    EXPECT_FALSE(requests.take(first, "500crystals"));  // a second outcome
    // Taking the first request must not have used up the second.
    EXPECT_TRUE(requests.take(second, "1500crystals"));
}

}  // namespace

/*
 * Builds game structures from small billing snippets and checks how products are listed, found by
 * id and given a billing id. Each test passes its XML through structureOf and then questions the
 * structure's billing section. The last one also replaces the identity held by the shared platform
 * runtime, so its answers depend on process-wide state as well as on the XML.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <pugixml.hpp>

#include "game/games/structure/BillingStructure.hpp"
#include "game/games/structure/GameStructure.hpp"
#include "platform/loop/Runtime.hpp"

using game::BillingStructure;
using game::GameStructure;

namespace {

// The parsed document dies when this returns, so the checks below run on what the structure took
// out of it.
GameStructure structureOf(const std::string& billing) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(("<game>" + billing + "</game>").c_str()));
    return GameStructure(document.child("game"));
}

// Three items but two distinct ids: the last repeats the first id with another value and no store
// ids, and the middle one has no iOS id, cost or countable flag.
const char* const kTwoProducts = R"(<billing><android_key>KEY</android_key><inapps>
    <item><id>500crystals</id><ios_id>com.example.ios.500</ios_id><android_id>com.example.play.500</android_id>
        <facebook_id>https://hulvenor.example/products/500coints.html</facebook_id><name>500 Crystals</name>
        <cost>$0.99</cost><value>500</value><countable>1</countable></item>
    <item><id>unlock</id><android_id>com.example.play.unlock</android_id></item>
    <item><id>500crystals</id><value>999</value></item>
</inapps></billing>)";

}  // namespace

TEST(BillingStructure, ListsTheProductsInDocumentOrder) {
    auto structure = structureOf(kTwoProducts);
    const auto& billing = structure.billing();
    EXPECT_EQ(billing.androidKey(), "KEY");
    // An item without a store id keeps its place as an empty string and a repeated id is listed
    // again, so three items give three entries.
    EXPECT_EQ(billing.inAppsAndroudArray(),
              (std::vector<std::string>{"com.example.play.500", "com.example.play.unlock", ""}));
    EXPECT_EQ(billing.inAppsIosArray(), (std::vector<std::string>{"com.example.ios.500", "", ""}));

    auto crystals = billing.getProductByID(BillingStructure::CRYSTALS_500);
    ASSERT_NE(crystals, nullptr);
    EXPECT_EQ(crystals->value(), "500");  // the first of a duplicated id
    EXPECT_EQ(crystals->name(), "500 Crystals");
    EXPECT_EQ(crystals->facebookID(), "https://hulvenor.example/products/500coints.html");
    EXPECT_TRUE(crystals->countable());
    EXPECT_FALSE(billing.getProductByID("unlock")->countable());
    EXPECT_EQ(billing.getProductByID("unlock")->cost(), "");
    // Ids are matched with their exact case.
    EXPECT_EQ(billing.getProductByID("500CRYSTALS"), nullptr);
}

TEST(BillingStructure, ASectionWithoutProductsFindsNothing) {
    // In turn: no inapps element, an empty one, and no billing element at all.
    for (const char* billing : {"<billing><android_key>KEY</android_key></billing>", "<billing><inapps/></billing>", ""}) {
        SCOPED_TRACE(billing);
        auto structure = structureOf(billing);
        EXPECT_EQ(structure.billing().getProductByID(BillingStructure::CRYSTALS_500), nullptr);
        EXPECT_TRUE(structure.billing().inAppsAndroudArray().empty());
        EXPECT_TRUE(structure.billing().inAppsIosArray().empty());
    }
}

TEST(BillingStructure, TheBillingIdFollowsThePlatformAtEveryCall) {
    auto structure = structureOf(kTwoProducts);
    auto product = structure.billing().getProductByID("500crystals");
    struct Case {
        const char* versionText;
        const char* osName;
        std::optional<std::string> billingID;
    };
    // The product is fetched once, before the identity changes. An id fixed at lookup could match
    // at most one of these three cases.
    for (const auto& c : {Case{"IOS 1,0,0,0", "iPhone OS 17", "com.example.ios.500"},
                          Case{"AND 1,0,0,0", "Linux 5.10", "com.example.play.500"},
                          Case{"LNX 1,0,0,0", "Linux", std::nullopt}}) {
        SCOPED_TRACE(c.versionText);
        auto identity = platform::Identity::desktop();
        identity.versionText = c.versionText;
        identity.osName = c.osName;
        platform::Runtime::instance().setIdentity(identity);
        EXPECT_EQ(product->billingID(), c.billingID);
    }
}

/*
 * Checks what a caller is told when an embedded XML file cannot be loaded: the parser's reason
 * with its place, a plain word for an unknown path, and the game's log line around the same
 * reason. Each broken text is first registered with EmbeddedFiles and then loaded back by the path
 * embed returned, so the cases stay apart only by their names.
 */
#include "platform/files/EmbeddedXml.hpp"

#include <gtest/gtest.h>

#include <string>

#include "framework/core/AmbrixTraceModule.hpp"
#include "game/GameData.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "tests/support/TraceCapture.hpp"

namespace {

struct BrokenXml {
    const char* name;
    const char* text;
    const char* failure;
};

void PrintTo(const BrokenXml& row, std::ostream* out) { *out << row.name; }

class EmbeddedXmlFailure : public testing::TestWithParam<BrokenXml> {};

std::string brokenName(const testing::TestParamInfo<BrokenXml>& info) { return info.param.name; }

// An embedded file of the test's own, under a name of its case.
std::string embed(const BrokenXml& row) {
    const std::string path = std::string("tests/broken-") + row.name + ".xml";
    // The length leaves out the closing zero, so an empty text is registered as zero bytes. The
    // texts are string literals and outlive every test.
    platform::EmbeddedFiles::add(path, reinterpret_cast<const unsigned char*>(row.text), std::char_traits<char>::length(row.text));
    return path;
}

}  // namespace

// The parser's reason and where it stopped, in lines and columns from 1.
TEST_P(EmbeddedXmlFailure, SaysWhyAndWhere) {
    pugi::xml_document document;
    EXPECT_EQ(platform::loadEmbeddedXml(embed(GetParam()), document), GetParam().failure);
    EXPECT_FALSE(document.first_child());
}

// The column is where parsing stopped. In the first case four spaces, six characters of opening
// tag, the x, the bracket and the slash put the wrong closing name at column 14.
INSTANTIATE_TEST_SUITE_P(
    Files, EmbeddedXmlFailure,
    testing::Values(BrokenXml{"TagsMismatchOnTheThirdLine", "<forms>\n  <form>\n    <name>x</nmae>\n</forms>\n",
                              "Start-end tags mismatch at line 3, column 14"},
                    BrokenXml{"CutShort", "<forms><form>", "Start-end tags mismatch at line 1, column 13"},
                    BrokenXml{"NoElement", "", "No document element found at line 1, column 1"},
                    BrokenXml{"AttributeWithoutQuotes", "<a>\n<b c=d/></a>", "Error parsing element attribute at line 2, column 6"}),
    brokenName);

TEST(EmbeddedXml, AMissingFileIsSaidSo) {
    pugi::xml_document document;
    EXPECT_EQ(platform::loadEmbeddedXml("tests/no-such-file.xml", document), "missing");
}

// The game's log line keeps its start and adds the reason and the place.
TEST(EmbeddedXml, TheGamesErrorLineAddsTheReasonAndPlace) {
    const std::string path = embed({"ForTheLogLine", "<game>\n<packs></game>", ""});
    ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM);
    test::TraceCapture trace;
    EXPECT_EQ(game::GameData::embeddedXml(path), nullptr);
    ASSERT_EQ(trace.lines().size(), 1u);
    // Column 10 is the g of the closing tag: seven characters of opening tag, then the bracket and
    // the slash.
    EXPECT_EQ(trace.lines()[0], "system Error embedded data " + path + " Start-end tags mismatch at line 2, column 10");
}

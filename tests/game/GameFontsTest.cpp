#include "game/GameFonts.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/pyrel/FontLibrary.hpp"
#include "platform/pyrel/TextField.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TraceCapture.hpp"

using game::GameFonts;

// The asset tree's face becomes the family's and the default; without it the system's
// copy stands in, and the missing file is reported once, at registration, not again by
// every text that would have tried to open it.
TEST(GameFonts, AssetFaceIsUsedOrItsAbsenceReportedOnce) {
    test::TempFolder assets("fonts");
    const std::string file = (assets.path() / GameFonts::MAIN_FILE).string();
    {
        test::TraceCapture trace;
        GameFonts::registerAll(assets.path());
        ASSERT_EQ(trace.lines().size(), 1u);
        EXPECT_NE(trace.lines().front().find(file), std::string::npos);
        EXPECT_EQ(pyrel::Fonts::fileFor(GameFonts::MAIN_FAMILY, false), pyrel::FontLibrary::BUILT_IN_DEFAULT);
        pyrel::FontLibrary::instance().font(GameFonts::MAIN_FAMILY, false, 20);
        EXPECT_EQ(trace.lines().size(), 1u);
    }
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "face";
    test::TraceCapture trace;
    GameFonts::registerAll(assets.path());
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(pyrel::Fonts::fileFor(GameFonts::MAIN_FAMILY, false), file);
    EXPECT_EQ(pyrel::FontLibrary::instance().defaultFile(), file);
}

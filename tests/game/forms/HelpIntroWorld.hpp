#pragma once
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameData.hpp"
#include "tests/game/forms/PopupWorld.hpp"
#include "tests/support/HelpIntroArt.hpp"
#include "tests/support/TraceCapture.hpp"

namespace test {

// The real game over the main menu, with stand-in art for the help and intro screens and
// the forms file pointing them at it; the log is kept to see which screens are asked for.
class HelpIntroWorld : public PopupWorld {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PopupWorld::SetUp());
        ASSERT_TRUE(help_intro_art::install());
        auto& manager = ambrix::AmbrixGameFrameworkFormManager::instance();
        manager.ini(manager.formLayer(), help_intro_art::forms(), game::GameData::forms_classes());
        trace.clear();
    }

    // How often the screen was asked for since the set-up.
    std::size_t asksFor(const std::string& form) const {
        const std::string line = "iniForm," + form;
        return static_cast<std::size_t>(std::count_if(trace.lines().begin(), trace.lines().end(), [&line](const std::string& each) {
            return each.find(line) != std::string::npos;
        }));
    }

    TraceCapture trace;
};

}  // namespace test

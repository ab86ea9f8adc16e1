#pragma once
#include <any>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"
#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/AmbrixGameFrameworkFormManager.hpp"
#include "game/GameData.hpp"
#include "platform/display/Screen.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Button.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/GameStart.hpp"
#include "tests/support/ScreenFixtures.hpp"

namespace test {

// How a popup ended: none when it has not closed, else its close value (none inside when
// it closed without one).
using Closed = std::optional<std::optional<std::string>>;
// Closed without a value.
inline const Closed CLOSED_EMPTY = std::optional<std::string>();

// Stands in for the crystal shop: keeps the request it was opened with and answers
// when the test says so.
class StandInShop : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "com.vortaline.game.forms.GameBuyCrystalsForm";
    nlohmann::json request() const {
        const auto& params = formParams();
        const auto* record = params && !params->empty() ? std::any_cast<nlohmann::json>(&params->front()) : nullptr;
        return record != nullptr ? *record : nlohmann::json();
    }
};

// The whole game started headless with the real popups and a stand-in crystal shop, past
// the main menu's gate, with every close on the bus noted by form name and value. The
// screen is small unless a test looks at the picture: a spin runs hundreds of frames.
// A pixel's red, green and blue.
using Rgb = std::array<int, 3>;

class PopupWorld : public testing::Test {
protected:
    explicit PopupWorld(int width = 192, int height = 341) : _width(width), _height(height) {}

    struct Close {
        std::string name;
        std::optional<std::string> value;
    };

    void SetUp() override {
        ASSERT_TRUE(startGameHeadless(_width, _height));
        auto& manager = ambrix::AmbrixGameFrameworkFormManager::instance();
        auto classes = game::GameData::forms_classes();
        classes.push_back(ambrix::FormClass::of<StandInShop>(StandInShop::CLASS_PATH));
        manager.ini(manager.formLayer(), game::GameData::forms(), classes);
        ASSERT_TRUE(waitForTheGate());
        _closes = ambrix::AmbrixGameFramework::instance().addEventListener(
            ambrix::FrameworkEvents::FORM_CLOSE, [this](const platform::Event& event) {
                using Form = ambrix::AmbrixGameFrameworkAbstractForm;
                closes.push_back({event.record().get<std::string>(Form::NAME).value_or(""),
                                  event.record().get<std::string>(Form::VALUE)});
            });
    }

    // Opens a popup by name and gives it once it is built.
    template <class Form>
    static std::shared_ptr<Form> open(const std::string& name, std::optional<ambrix::FormParams> params) {
        ambrix::AmbrixGameFramework::instance().goToForm(name, std::move(params));
        pumpFrames(1);
        return std::dynamic_pointer_cast<Form>(openForm(name));
    }
    static void press(const ambrix::AmbrixGameFrameworkAbstractForm& form, const std::string& button) {
        auto found = form.getFormButtonByName(button);
        ASSERT_TRUE(found) << button;
        found->dispatchEventWith(pyrel::Button::TRIGGERED);
    }
    // The picture on the screen now (at the design width the picture tests open with).
    static platform::Bitmap frame() {
        auto pixels = platform::Runtime::instance().screen()->canvas().readPixels();
        EXPECT_TRUE(pixels && pixels->width == 768);
        return pixels.value_or(platform::Bitmap{});
    }
    static Rgb at(const platform::Bitmap& bitmap, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
        return {bitmap.rgba[i], bitmap.rgba[i + 1], bitmap.rgba[i + 2]};
    }
    static std::shared_ptr<StandInShop> shop() { return std::dynamic_pointer_cast<StandInShop>(openForm("buy_crystals")); }
    // How the named popup ended, once a closing animation has run.
    Closed closedWith(const std::string& name) {
        pumpFrames(POPUP_CLOSE_RUN_FRAMES);
        for (const auto& close : closes) {
            if (close.name == name) return close.value;
        }
        return std::nullopt;
    }

    std::vector<Close> closes;

private:
    int _width;
    int _height;
    platform::Subscription _closes;
};

}  // namespace test

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Screen.hpp"

namespace test {

// Writes down what a screen reports, one line per report, in order.
class RecordingScreenListener : public platform::ScreenListener {
public:
    std::vector<std::string> heard;
    // Runs inside screenResized, to change the screen while it reports.
    std::function<void()> onResized;

    void screenTouch(int id, int phase, double x, double y) override {
        heard.push_back("touch " + std::to_string(id) + " " + std::to_string(phase) + " " + number(x) + " " +
                        number(y));
    }
    void screenResized() override {
        heard.push_back("resized");
        if (onResized) onResized();
    }
    void screenMinimised() override { heard.push_back("minimised"); }
    void screenRestored() override { heard.push_back("restored"); }
    void screenClosed() override { heard.push_back("closed"); }

private:
    static std::string number(double value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
        return text;
    }
};

}  // namespace test

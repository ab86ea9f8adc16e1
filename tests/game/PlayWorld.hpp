#pragma once
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/media/AmbrixGameFrameworkSound.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/framework/media/PlayerWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingMixer.hpp"

namespace test {

// The framework started as the game starts it (application id "com.test.Hulvenor"), with
// the game's sound store "depositary_media" holding the named effects, a manual clock and
// a mixer that never mixes by itself, so every effect started stays on record.
class PlayWorld {
public:
    static constexpr const char* APP_ID = "com.test.Hulvenor";

    explicit PlayWorld(const std::vector<std::string>& soundNames) : clock(installManualClock()) {
        registerSounds(soundNames);
        ambrix::AmbrixGameFramework::instance().setResolution({0, 0, 768, 1364});
        auto forms = std::make_shared<pugi::xml_document>();
        forms->load_string("<forms/>");
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string((std::string("<application><id>") + APP_ID + "</id><versionNumber>1.0</versionNumber>" +
                          "<initialWindow><aspectRatio>portrait</aspectRatio></initialWindow></application>")
                             .c_str());
        ambrix::DepositaryClass store{"depositary_media", [] {
                                          return std::make_shared<ambrix::AmbrixGameFrameworkAbstractMediaDepositary>(
                                              "depositary_media");
                                      }};
        ambrix::AmbrixGameFramework::instance().ini(platform::Runtime::instance().nativeStageHandle(), "full", "", "",
                                                    app, forms, {store}, {}, {});
        pumpFrames(5);
    }

    // Sounds built into the application under these class names, a second long each.
    static void registerSounds(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            auto media = PlayerWorld::sound(name, 1000);
            platform::Classes<const audio::SoundBuffer>::instance().add(name, [buffer = media->buffer] { return buffer; });
        }
    }

    // Class names of the anonymous effects started so far, in the order they started.
    static std::vector<std::string> sounds() {
        std::vector<std::pair<long, std::string>> numbered;
        const std::string prefix = ambrix::AmbrixGameFrameworkSound::ANONYMOUS_PREFIX;
        for (const auto& [key, effect] : ambrix::AmbrixGameFrameworkSound::instance().effects()) {
            if (key.rfind(prefix, 0) == 0) numbered.emplace_back(std::atol(key.c_str() + prefix.size()), effect->params.name_class);
        }
        std::sort(numbered.begin(), numbered.end());
        std::vector<std::string> names;
        for (auto& entry : numbered) names.push_back(std::move(entry.second));
        return names;
    }
    static std::size_t count(const std::string& name) {
        auto names = sounds();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    ManualClock& clock;
    RecordingMixer mixer;
};

}  // namespace test

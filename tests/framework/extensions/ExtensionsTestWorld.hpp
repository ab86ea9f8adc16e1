#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/analytics/AnalyticsSink.hpp"
#include "platform/loop/Runtime.hpp"

namespace test {

// The device a test plays, as the runtime reports it.
inline void playAndroid() {
    platform::Identity identity;
    identity.versionText = "AND 1,0";
    identity.osName = "Linux 3.4.0-perf";
    platform::Runtime::instance().setIdentity(identity);
}

inline void playIos(const std::string& modelCode = "iPhone5,2") {
    platform::Identity identity;
    identity.versionText = "IOS 1,0";
    identity.osName = "iPhone OS 7.1 " + modelCode;
    platform::Runtime::instance().setIdentity(identity);
}

inline void playBrowser() {
    platform::Identity identity;
    identity.playerType = "PlugIn";
    platform::Runtime::instance().setIdentity(identity);
}

// Category "system" on, as the game switches it on at start.
inline void enableSystemLog() { ambrix::AmbrixTraceModule::instance().enableCategory(ambrix::AmbrixTraceModule::SYSTEM); }

// Starts the hub with a descriptor of the given application id and version; its start-up
// also starts the more-games, interstitial and device modules.
inline void startHub(const std::string& id = "com.Example.Game", const std::string& version = "1.0.5") {
    auto xml = std::make_shared<pugi::xml_document>();
    const std::string text = "<application xmlns=\"http://ns.example/app\"><id>" + id + "</id><versionNumber>" + version +
                             "</versionNumber></application>";
    xml->load_string(text.c_str());
    ambrix::AmbrixGameFrameworkAddons::instance().ini(platform::Runtime::instance().nativeStageHandle(), "", "", "", xml);
}

// Runs every task queued so far and those they queue in turn.
inline void drainTasks() {
    for (int round = 0; round < 16 && !platform::Runtime::instance().tasks().empty(); ++round) {
        platform::Runtime::instance().tasks().drain();
    }
}

// Keeps the analytics actions the hub sends.
class RecordingAnalytics final : public platform::AnalyticsSink {
public:
    explicit RecordingAnalytics(std::vector<std::string>* actions) : _actions(actions) {}
    void send(const std::string&, const std::string&, const std::string& action) override { _actions->push_back(action); }

private:
    std::vector<std::string>* _actions;
};

inline void recordAnalytics(std::vector<std::string>* actions) {
    platform::Runtime::instance().setAnalytics(std::make_unique<RecordingAnalytics>(actions));
}

}  // namespace test

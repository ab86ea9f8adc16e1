/*
 * Starts the hub singleton from a made-up identity and application descriptor, then gives it a
 * renderer and one pass of the loop. The scripted HTTP client, identity and stage size go in
 * first, because the hub is initialised against the runtime as it stands at that moment.
 */
#include "tests/support/HubStart.hpp"

#include <memory>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/Renderer.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

namespace test {

void startPortraitHub(const HubEdition& edition) {
    auto& runtime = platform::Runtime::instance();
    installScriptedHttp();
    platform::Identity identity = platform::Identity::desktop();
    identity.playerType = edition.playerType;
    identity.versionText = edition.versionText;
    identity.osName = edition.osName;
    identity.screenWidth = edition.screenWidth;
    identity.screenHeight = edition.screenHeight;
    runtime.setIdentity(identity);
    // The stage takes the same size as the identity's screen, so the two sources of the screen
    // size agree.
    runtime.nativeStage().setSize(edition.screenWidth, edition.screenHeight);
    auto xml = std::make_shared<pugi::xml_document>();
    xml->load_string(
        "<application><id>com.test.Game</id><versionNumber>1.0</versionNumber>"
        "<initialWindow><aspectRatio>portrait</aspectRatio></initialWindow></application>");
    auto& hub = ambrix::AmbrixGameFrameworkAddons::instance();
    // The design area stays 768 x 1364 whatever the edition's screen; `edition.scale` is what
    // varies how one is fitted to the other.
    hub.setResolution({0, 0, 768, 1364});
    hub.ini(runtime.nativeStageHandle(), "", "", "", xml, "ENG", 0, false, edition.scale);
    hub.setPyrel(std::make_unique<pyrel::Renderer>([] { return std::make_shared<pyrel::Sprite>(); }, "auto", "baseline"));
    pumpFrames(1);
}

}  // namespace test

/*
 * Prepares the framework for play-field tests in one constructor, whose order matters: random
 * source, resolution, framework start, sound class, then the two stores, with frames pumped after
 * the start and again after the stores are added. The atlas is drawn up from a list of region
 * names and sizes, to which a test can add its own. Afterwards the test steers chance through the
 * queued random source and reads sound from the mixer.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "platform/audio/SoundBuffer.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/QueuedRandom.hpp"
#include "tests/support/RecordingMixer.hpp"

namespace test {

// One region of the play field's test atlas.
struct FieldRegion {
    std::string name;
    int width;
    int height;
};

// What the play field runs on in tests: the framework started with the game's design
// resolution and a running renderer, the play-field atlas store "depositary_game" made of
// small generated regions (the first pack's background and decoration frames, a
// single-frame and a three-frame debris, plus whatever a test adds), the sound store
// "depositary_media" with a built-in "AssetBoom", a mixer that mixes only when told, and
// queued random numbers. Rebuild it after Singletons::resetAll().
class FieldLayersWorld {
public:
    static constexpr const char* GAME_STORE = game::GameDepositary::NAME;
    static constexpr const char* MEDIA_STORE = game::GameMediaDepositary::NAME;
    // The constants ending in an underscore are prefixes: a region's name is the prefix and a
    // four-digit frame number from 0001, as in "p1_bg_0001".
    static constexpr const char* BG = "p1_bg_";
    static constexpr const char* DECO = "p1_deco_cloud_";
    static constexpr const char* DEBRIS_SINGLE = "p1_die_house_a_";
    static constexpr const char* DEBRIS_MULTI = "bonus_die_spin_";
    static constexpr int BG_HEIGHT = 300;
    static constexpr int DECO_WIDTH = 40;
    static constexpr int DECO_HEIGHT = 20;
    // Must stay below 10, like DEBRIS_FRAMES: the number is made by putting "000" before it, so 4
    // gives "0004" but 10 would give five digits.
    static constexpr int DECO_FRAMES = 4;
    static constexpr int DEBRIS_FRAMES = 3;

    explicit FieldLayersWorld(std::vector<FieldRegion> extra = {}) {
        auto random = std::make_unique<QueuedRandom>();
        // Noted before the move, since the runtime takes over ownership and the local pointer is
        // empty afterwards. The local variable hides the member of the same name, hence this->.
        this->random = random.get();
        platform::Runtime::instance().setRandom(std::move(random));

        auto& core = ambrix::AmbrixGameFramework::instance();
        // Set before ini(), so that the framework starts with the design size already in place.
        core.setResolution({0, 0, 768, 1364});
        auto forms = std::make_shared<pugi::xml_document>();
        forms->load_string("<forms/>");
        auto app = std::make_shared<pugi::xml_document>();
        app->load_string("<application><id>com.test.Field</id></application>");
        // Starts with no stores, gates or form classes of its own; the stores are handed to the
        // manager further down.
        core.ini(platform::Runtime::instance().nativeStageHandle(), "field", "", "", app, forms, {}, {}, {});
        pumpFrames(3);

        std::vector<FieldRegion> regions{{std::string(BG) + "0001", 16, BG_HEIGHT},
                                         {std::string(DEBRIS_SINGLE) + "0001", 30, 30}};
        for (int i = 1; i <= DECO_FRAMES; ++i)
            regions.push_back({std::string(DECO) + "000" + std::to_string(i), DECO_WIDTH, DECO_HEIGHT});
        for (int i = 1; i <= DEBRIS_FRAMES; ++i)
            regions.push_back({std::string(DEBRIS_MULTI) + "000" + std::to_string(i), 30, 30});
        regions.insert(regions.end(), extra.begin(), extra.end());

        // One second of stereo at 0.25 on both sides. It is registered before the media store is
        // added, so the class is there when the store looks for it.
        platform::Classes<const audio::SoundBuffer>::instance().add("AssetBoom", [] {
            return audio::SoundBuffer::fromSamples(std::vector<float>(2 * audio::SoundBuffer::RATE, 0.25f), 2,
                                                   audio::SoundBuffer::RATE);
        });
        auto& stores = ambrix::AmbrixGameFrameworkDepositaryManager::instance();
        stores.add(atlas(regions));
        stores.add({MEDIA_STORE,
                    [] { return std::make_shared<ambrix::AmbrixGameFrameworkAbstractMediaDepositary>(MEDIA_STORE); }});
        // Gives the stores frames to load in. Completion is not checked here, so a test with far
        // more regions may have to pump further.
        pumpFrames(6);
    }

    // Not owned: the runtime holds the object, and this pointer is good only as long as it keeps
    // that source.
    QueuedRandom* random = nullptr;
    RecordingMixer mixer;

private:
    // One embedded page with the regions side by side.
    static ambrix::DepositaryClass atlas(std::vector<FieldRegion> regions) {
        // The list is captured by value because the factory runs after this function has returned
        // and its parameter is gone.
        return {
            GAME_STORE, [regions] {
                using Store = ambrix::AmbrixGameFrameworkAbstractAtlasDepositary;
                std::string xml = "<TextureAtlas>";
                // Each region starts where the last one ended, and the final value is the page
                // width. Without extras the background lies at 0, the single debris at 16, the
                // decoration from 46 and the debris frames from 206, which makes a page 296 wide
                // and 300 high.
                int x = 0;
                // The tallest region sets the page height; starting at 1 keeps it above zero.
                int height = 1;
                for (const auto& region : regions) {
                    xml += "<SubTexture name=\"" + region.name + "\" x=\"" + std::to_string(x) + "\" y=\"0\" width=\"" +
                           std::to_string(region.width) + "\" height=\"" + std::to_string(region.height) + "\"/>";
                    x += region.width;
                    height = std::max(height, region.height);
                }
                xml += "</TextureAtlas>";
                // Four bytes a pixel, all of the same value, so regions differ in name and size
                // but not in picture. The cast comes first so that the product is worked out in
                // size_t and not in int.
                platform::Bitmap page{x, height,
                                      std::vector<std::uint8_t>(static_cast<std::size_t>(x) * height * 4, 200)};
                return std::make_shared<Store>(GAME_STORE, std::vector<Store::PageSource>{Store::PageSource::xml(xml)},
                                               Store::PageImages::flat({Store::PageSource::image(page)}));
            }};
    }
};

}  // namespace test

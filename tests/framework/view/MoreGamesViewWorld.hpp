/*
 * Sets up what the more-games views need to run in a test and lets the test decide when the game
 * list arrives. The constructor puts the test doubles in place, starts the hub and registers drawn
 * symbols. A list then travels as XML through the scripted client into the module, either in one
 * go with loadGames() or in two halves with holdList() and releaseList(), which leave time to
 * build a view in between. The symbol factories write back into the world, so a test can see what
 * a view has made.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/extensions/AmbrixMoreGamesModule.hpp"
#include "framework/extensions/ServiceAddresses.hpp"
#include "framework/extensions/structure/AmbrixGameStructure.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/NativeTextField.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"
#include "tests/framework/extensions/ExtensionsTestWorld.hpp"
#include "tests/support/FrameDriver.hpp"
#include "tests/support/HubStart.hpp"
#include "tests/support/ManualClock.hpp"
#include "tests/support/RecordingUrlOpener.hpp"
#include "tests/support/ScriptedHttpClient.hpp"

namespace test {

// One game of the served more-games list, offered on the web (the desktop's platform).
struct ListedGame {
    std::string id;
    // The own-row cases treat 1.0 as the running game's version, so an entry with this default is
    // no update for it.
    std::string version = "1.0";
    std::string image = "https://img.example/icon.png";
    std::string url = "https://store.example/game";
};

// The sizes of the fixture art, so tests can tell which picture a view shows.
namespace Art {
inline constexpr int BADGE_W = 40, BADGE_H = 30;
inline constexpr int BG1_W = 720, BG1_H = 560, BG2_W = 624, BG2_H = 1000;
inline constexpr int CLOSE_W = 50, CLOSE_H = 40;
// Shared by AssetItem and AssetShadow, so size does not tell those two apart.
inline constexpr int FACE_W = 120, FACE_H = 150;
inline constexpr int SPINNER_W = 31, SPINNER_H = 33;
inline constexpr int FOO_W = 150, FOO_H = 160;
}  // namespace Art

class FixedRandom final : public platform::Random {
public:
    // The same number at every draw makes whatever depends on the runtime's random source
    // repeatable.
    double next() override { return 0.25; }
};

// A portrait 768 x 1364 hub on the desktop with a renderer, a manual clock, a fixed
// random source, recorded analytics and browser, the scripted HTTP client, and small
// fixture symbols under the names the more-games views look up.
class MoreGamesViewWorld {
public:
    // A reference member has to be bound here, and as the first member it also puts the manual
    // clock in place before the hub starts.
    MoreGamesViewWorld() : clock(installManualClock()) {
        // Set before the hub starts, so draws made during the start are fixed too.
        platform::Runtime::instance().setRandom(std::make_unique<FixedRandom>());
        startPortraitHub();
        // Read after the start, and the cast throws std::bad_cast if the runtime's client is not
        // the scripted one.
        http = &dynamic_cast<ScriptedHttpClient&>(platform::Runtime::instance().http());
        opener = &installRecordingUrlOpener();
        // The recorder gets the address of this member and registerArt() captures this, so the
        // world must stay where it was built while they are in use.
        recordAnalytics(&analytics);
        enableSystemLog();
        registerArt();
    }

    static ambrix::AmbrixGameFrameworkAddons& hub() { return ambrix::AmbrixGameFrameworkAddons::instance(); }
    static ambrix::AmbrixMoreGamesModule& module() { return ambrix::AmbrixMoreGamesModule::instance(); }
    static pyrel::Stage& stage() { return hub().pyrel()->stage(); }
    static std::string appName() { return hub().app_name(); }

    // The module merges `games` as a fresh list: every game in it is new to the player.
    void loadGames(const std::vector<ListedGame>& games) {
        // The answer is in place before update() sets the load going; draining the tasks then lets
        // the list arrive before this returns.
        http->answer(listPrefix(), listXml(games));
        clock.advance(1001);
        module().update();
        drainTasks();
    }
    // The next load of the list waits until releaseList().
    void holdList(const std::vector<ListedGame>& games) {
        http->answer(listPrefix(), listXml(games));
        // Held before update(), so the request goes out but its answer stays back. No tasks are
        // drained here; releaseList() does that.
        http->hold();
        clock.advance(1001);
        module().update();
    }
    void releaseList() {
        http->release();
        drainTasks();
    }

    static std::vector<ListedGame> numberedGames(std::size_t count) {
        std::vector<ListedGame> games;
        // The ids run from game0 to game(count - 1), and the other fields keep their defaults.
        for (std::size_t i = 0; i < count; ++i) games.push_back({"game" + std::to_string(i)});
        return games;
    }

    // Builds the structure from the same XML the server would send, so a single row is parsed like
    // one in a list.
    static ambrix::AmbrixGameStructure row(const ListedGame& game, bool seen = false) {
        pugi::xml_document xml;
        // pugixml copies the string it loads, so the temporary text may go at the end of this
        // line.
        xml.load_string(listXml({game}).c_str());
        ambrix::AmbrixGameStructure structure(xml.document_element().child("game"), 0);
        structure.setActive(seen);
        return structure;
    }

    // The values go in unescaped, so they must not contain characters such as & or < that XML
    // reserves. Version and address sit under the web element, the platform these tests run as; an
    // empty list gives "<games></games>".
    static std::string listXml(const std::vector<ListedGame>& games) {
        std::string xml = "<games>";
        for (const auto& game : games) {
            xml += "<game><id>" + game.id + "</id><image>" + game.image + "</image><web><version>" + game.version +
                   "</version><url>" + game.url + "</url></web></game>";
        }
        return xml + "</games>";
    }

    ManualClock& clock;
    // Borrowed pointers: the world does not delete the client or the opener.
    ScriptedHttpClient* http = nullptr;
    RecordingUrlOpener* opener = nullptr;
    std::vector<std::string> analytics;
    // The text field of the badge picture made last, and how often each mark was made.
    std::shared_ptr<native::NativeTextField> lastBadgeText;
    std::map<std::string, int> made;

private:
    static std::string listPrefix() {
        const std::string url = hub().more_games_url();
        // Cuts the query off, so the answer fits whatever parameters follow: "a?b" becomes "a".
        // Without a '?' find() gives npos and substr() keeps the whole text.
        return url.substr(0, url.find('?'));
    }

    static std::shared_ptr<native::BitmapData> pixels(int w, int h) {
        return std::make_shared<native::BitmapData>(w, h, true, 0xFF336699);
    }
    static native::Symbols::Factory clipOf(int w, int h) {
        // The sizes are captured by value because the factory runs long after clipOf() has
        // returned; each call makes a new clip with one frame.
        return [w, h] { return std::make_shared<native::NativeMovieClip>(std::vector{pixels(w, h)}); };
    }

    void registerArt() {
        auto& symbols = native::Symbols::instance();
        symbols.registerSymbol("AssetNotification", [this] {
            auto badge = std::make_shared<native::Sprite>();
            badge->addChild(std::make_shared<native::Bitmap>(pixels(Art::BADGE_W, Art::BADGE_H)));
            auto text = std::make_shared<native::NativeTextField>(Art::BADGE_W, Art::BADGE_H, "", 20, 0xFFFFFF);
            text->setName("txt");
            badge->addChild(text);
            // Shares ownership, so a test can still read the text when the view has let go of the
            // picture. Each new badge picture replaces the field kept here.
            lastBadgeText = text;
            return badge;
        });
        symbols.registerSymbol("AssetBg1", clipOf(Art::BG1_W, Art::BG1_H));
        symbols.registerSymbol("AssetBg2", clipOf(Art::BG2_W, Art::BG2_H));
        symbols.registerSymbol("AssetCloseButton", [] {
            // Both pictures have the same size, so the button's size does not depend on which one
            // is used.
            return std::make_shared<native::SimpleButton>(pixels(Art::CLOSE_W, Art::CLOSE_H),
                                                          pixels(Art::CLOSE_W, Art::CLOSE_H));
        });
        symbols.registerSymbol("AssetItem", clipOf(Art::FACE_W, Art::FACE_H));
        symbols.registerSymbol("AssetShadow", clipOf(Art::FACE_W, Art::FACE_H));
        symbols.registerSymbol("AssetPreloader", clipOf(Art::SPINNER_W, Art::SPINNER_H));
        symbols.registerSymbol("AssetItemFoo", [] {
            auto frame = std::make_shared<native::Sprite>();
            frame->addChild(std::make_shared<native::Bitmap>(pixels(Art::FOO_W, Art::FOO_H)));
            auto place = std::make_shared<native::Sprite>();
            // An empty, named place set 5 in from the frame's corner; unlike the frame, it has no
            // picture of its own.
            place->setName("img");
            place->setPosition(5, 5);
            frame->addChild(place);
            return frame;
        });
        for (const char* mark : {"AssetUpdateGameButton", "AssetNew"}) {
            // Capturing the bare pointer is enough, as the names are string literals and outlive
            // the loop.
            symbols.registerSymbol(mark, [this, mark] {
                // Counts the marks made, not those on show; a name not seen before starts from 0.
                ++made[mark];
                return std::make_shared<native::NativeMovieClip>(std::vector{pixels(10, 10)});
            });
        }
    }
};

}  // namespace test

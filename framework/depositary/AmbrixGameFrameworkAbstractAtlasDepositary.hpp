#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "framework/core/AsyncLoaders.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/pyrel/Texture.hpp"
#include "platform/pyrel/TextureAtlas.hpp"

namespace native {
class BitmapData;
class NativeDisplayObject;
}  // namespace native

namespace ambrix {

class VirtualDisplayObject;

// The base of every atlas store: named texture atlases, one per page, made from page
// images and their XML descriptions, plus the symbols built into the application and
// screen-layout records by class name.
//
// Building starts in the constructor: embedded pages become atlases at once, then the
// file pages load one at a time, each from the high or the low set by the asset scale
// read once per build. Their pictures are prepared ahead (read and decoded on worker
// threads, at most kPagesDecodedAhead held at once) and taken in page order where the
// load would have decoded them; a taken page goes to the canvas at once and is held
// there only, its pixels read again should another canvas need them.
// A page that cannot be made switches the store, once, into a rebuild from the low set
// at half scale; a page that fails again is left out. "complete" is dispatched exactly
// once, one native frame after the pages are done, whatever failed on the way: start-up
// never waits on a broken asset. Every loader and frame callback checks the store is alive.
//
// This platform neither decodes compressed textures (".atf" files, compressed bytes),
// which count as pages that cannot be made, nor loads symbol library files: a layout
// library given as bytes or addresses is refused with the load error line, and the
// symbols are always the application's own (native::Symbols for display elements,
// platform::Classes<native::BitmapData> for bitmaps).
class AmbrixGameFrameworkAbstractAtlasDepositary : public AmbrixGameFrameworkDepositary {
public:
    // One entry of the description list or of an image set: a file path (a text, "@"
    // standing for the resolution folder), or content embedded in the application.
    struct PageSource {
        enum class Kind { Path, Image, Compressed, BitmapData, Xml };

        // Implicit, so that lists of paths read as plain texts.
        PageSource(std::string path) : text(std::move(path)) {}
        PageSource(const char* path) : text(path) {}
        // An embedded page: decoded pixels, the bytes of a compressed texture, or bitmap data.
        static PageSource image(platform::Bitmap pixels);
        static PageSource compressed(std::string bytes);
        static PageSource bitmapData(std::shared_ptr<native::BitmapData> data);
        // The description of an embedded page, as XML text.
        static PageSource xml(std::string text);

        Kind kind = Kind::Path;
        std::string text;  // the path, the compressed bytes or the XML text
        std::shared_ptr<const platform::Bitmap> pixels;
        std::shared_ptr<native::BitmapData> data;
    };

    // The page images. The flat form is one list serving as both the high and the low set
    // (`twoSets` false, `low` unused); the two-set form holds the high set (full scale,
    // the main list) and the low set (half-size pages for the half scale).
    struct PageImages {
        static PageImages flat(std::vector<PageSource> pages);
        static PageImages sets(std::vector<PageSource> high, std::vector<PageSource> low);

        std::vector<PageSource> high;
        std::vector<PageSource> low;
        bool twoSets = false;
    };

    // Entry i of each image set goes with description i; pages are counted by the
    // description list. `layoutLibraryAddresses` are alternatives tried in order.
    AmbrixGameFrameworkAbstractAtlasDepositary(std::string name, std::vector<PageSource> descriptions,
                                              PageImages images,
                                              std::optional<std::string> layoutLibraryBytes = std::nullopt,
                                              std::vector<std::string> layoutLibraryAddresses = {},
                                              std::optional<nlohmann::json> layoutDescription = std::nullopt);
    ~AmbrixGameFrameworkAbstractAtlasDepositary() override;

    Kind kind() const override { return Kind::Atlas; }
    const std::string& name() const override { return _name; }
    bool completed() const override { return _completed; }
    bool isRebuild() const { return _rebuild; }
    const std::vector<std::shared_ptr<pyrel::TextureAtlas>>& getAtlases() const { return _atlases; }

    // The first region of that exact name, searching the atlases in page order.
    std::shared_ptr<pyrel::Texture> getTexture(const std::string& name) const;
    // All regions starting with `prefix` of the first atlas that has any, by name.
    std::vector<std::shared_ptr<pyrel::Texture>> getTextures(const std::string& prefix) const;

    // Fresh instances by class name (a dotted name looks up its last part), or nothing
    // after an error line.
    std::shared_ptr<native::NativeDisplayObject> getDisplayObjectByName(const std::string& className) const;
    std::shared_ptr<native::BitmapData> getBitmapDataByName(const std::string& className) const;

    // Captures of display elements (through the manager).
    std::shared_ptr<native::BitmapData> getBitmapDataByDisplayObject(native::NativeDisplayObject& element) const;
    // The capture's bitmap data is disposed once the texture exists.
    std::shared_ptr<pyrel::Texture> getTextureByDisplayObject(native::NativeDisplayObject& element) const;
    // A button symbol gives its up and down states; a clip one capture per frame, in
    // order; anything else (and a missing symbol) an empty list.
    std::vector<std::shared_ptr<pyrel::Texture>> getTexturesByDisplayObject(const std::string& className) const;
    std::vector<std::shared_ptr<native::BitmapData>> getBitmapDatas(const std::string& className) const;
    // Made on the first call for a class name and returned again by later ones.
    std::shared_ptr<pyrel::Texture> getTextureByInstanceName(const std::string& className);

    // The layout record of that exact class name from the layout description, or (for a
    // store without one) converted from a fresh instance of the symbol.
    std::shared_ptr<VirtualDisplayObject> getVirtualDisplayObjectByName(const std::string& className) const;
    // Converts the listed symbols that exist into the store's new layout description and
    // returns it as JSON text.
    std::string generateVirtualStructure(const std::vector<std::string>& classNames);

private:
    struct PendingPage {
        std::string page;         // resolved: no "@" left
        std::string description;  // a path
        std::shared_ptr<AsyncLoaders::PreparedImage> prepared;  // its picture, once started
    };
    // Enough for this game's large pages to decode side by side, few enough that a store
    // of many pages never holds them all decoded.
    static constexpr std::size_t kPagesDecodedAhead = 3;

    void ini(bool rebuild);
    void makeEmbeddedPage(std::size_t index);
    void loadContent();
    void takeDescription(std::shared_ptr<const pugi::xml_document> description);
    void takeImage(const std::string& description, std::shared_ptr<platform::Bitmap> image);
    // Starts the pictures of the next pending pages, up to kPagesDecodedAhead.
    void prepareAhead();
    // A file page that cannot be made: the rebuild, or (during it) the page is left out.
    void failPage(const std::string& error);
    void nextPage();
    void loadStructure();
    void complete();
    template <class Visit>
    void forEachState(const std::string& className, Visit visit) const;

    std::string _name;
    std::vector<PageSource> _descriptions;
    std::vector<PageSource> _high;
    std::vector<PageSource> _low;
    std::optional<std::string> _layoutLibraryBytes;
    std::deque<std::string> _layoutLibraryAddresses;
    std::shared_ptr<const nlohmann::json> _layoutDescription;

    bool _completed = false;
    bool _rebuild = false;
    double _scale = 1;  // the asset scale of the current build
    std::vector<std::shared_ptr<pyrel::TextureAtlas>> _atlases;
    std::deque<PendingPage> _pending;
    std::map<std::string, std::shared_ptr<pyrel::Texture>> _instanceTextures;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix

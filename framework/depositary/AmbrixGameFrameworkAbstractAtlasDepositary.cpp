/*
 * Builds texture atlases from page pictures and their XML descriptions, then answers lookups by
 * region or symbol name. The constructor calls `ini`, which makes embedded pages on the spot and
 * queues file pages in `_pending`. The front of that queue is the page in work: `loadContent`
 * fetches its description, `takeDescription` its picture, `takeImage` makes the atlas, and
 * `nextPage` pops it and goes round again. A failed file page goes through `failPage`, which
 * either starts the whole build over or skips the page. Once the queue is empty, `loadStructure`
 * and `complete` finish the store.
 */
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"

#include <sstream>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/files/InstallPaths.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/SimpleButton.hpp"
#include "platform/native/Symbols.hpp"

namespace ambrix {

using Atlas = AmbrixGameFrameworkAbstractAtlasDepositary;
using PageSource = Atlas::PageSource;

namespace {

constexpr const char* CLASS_TEXT = "AmbrixGameFrameworkAbstractAtlasDepositary";

template <class... Args>
void logSystem(const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, args...);
}

AmbrixGameFrameworkAddons& hub() { return AmbrixGameFrameworkAddons::instance(); }

// The part of a class name after its last ".".
std::string withoutPackage(const std::string& className) {
    // "a.b.Panel" gives "Panel"; a name without a dot is returned whole.
    auto dot = className.rfind('.');
    return dot == std::string::npos ? className : className.substr(dot + 1);
}

std::string xmlText(const pugi::xml_document& description) {
    std::ostringstream text;
    description.save(text, "", pugi::format_raw);
    return text.str();
}

// The description with every region's coordinates times `scale`; at 1 the description
// itself. Attributes a region lacks are written as 0.
std::string scaleXML(const pugi::xml_document& description, double scale) {
    if (scale == 1) return xmlText(description);
    static constexpr const char* SCALED[] = {"x", "y", "height", "width", "frameX", "frameY", "frameWidth", "frameHeight"};
    pugi::xml_document copy;
    // Works on a deep copy, because the document passed in is const and belongs to the caller.
    copy.reset(description);
    for (pugi::xpath_node found : copy.select_nodes("//SubTexture")) {
        pugi::xml_node region = found.node();
        for (const char* key : SCALED) {
            pugi::xml_attribute attribute = region.attribute(key);
            // A freshly appended attribute reads as 0, so the multiplication below leaves it 0. At
            // scale 0.5 a region with x 300 and width 64 becomes x 150 and width 32.
            if (!attribute) attribute = region.append_attribute(key);
            attribute.set_value(attribute.as_double() * scale);
        }
    }
    return xmlText(copy);
}

// A page file this platform decodes: PNG, never a compressed texture.
bool isPageImage(const std::string& page) {
    // Both tests look anywhere in the path and are case-sensitive, so "page.atf.png" is refused.
    return page.find(".atf") == std::string::npos && page.find(".png") != std::string::npos;
}

}  // namespace

// The constructors mark a source as a path, so each factory has to set `kind` itself. The pixels
// sit behind a shared pointer, so copying a page list does not copy its pictures.
PageSource PageSource::image(platform::Bitmap pixels) {
    PageSource source("");
    source.kind = Kind::Image;
    source.pixels = std::make_shared<const platform::Bitmap>(std::move(pixels));
    return source;
}

PageSource PageSource::compressed(std::string bytes) {
    PageSource source(std::move(bytes));
    source.kind = Kind::Compressed;
    return source;
}

PageSource PageSource::bitmapData(std::shared_ptr<native::BitmapData> data) {
    PageSource source("");
    source.kind = Kind::BitmapData;
    source.data = std::move(data);
    return source;
}

PageSource PageSource::xml(std::string text) {
    PageSource source(std::move(text));
    source.kind = Kind::Xml;
    return source;
}

Atlas::PageImages Atlas::PageImages::flat(std::vector<PageSource> pages) { return {std::move(pages), {}, false}; }

Atlas::PageImages Atlas::PageImages::sets(std::vector<PageSource> high, std::vector<PageSource> low) {
    return {std::move(high), std::move(low), true};
}

Atlas::AmbrixGameFrameworkAbstractAtlasDepositary(std::string name, std::vector<PageSource> descriptions,
                                                 PageImages images, std::optional<std::string> layoutLibraryBytes,
                                                 std::vector<std::string> layoutLibraryAddresses,
                                                 std::optional<nlohmann::json> layoutDescription)
    : _name(std::move(name)),
      _descriptions(std::move(descriptions)),
      _high(std::move(images.high)),
      _layoutLibraryBytes(std::move(layoutLibraryBytes)),
      _layoutLibraryAddresses(layoutLibraryAddresses.begin(), layoutLibraryAddresses.end()) {
    logSystem(_name, CLASS_TEXT, _name);
    // In the flat form the copy must come from `_high`: `images.high` was already moved from in
    // the initialiser list.
    _low = images.twoSets ? std::move(images.low) : _high;
    if (layoutDescription) _layoutDescription = std::make_shared<const nlohmann::json>(std::move(*layoutDescription));
    // A mismatch is only logged. `ini` pairs entries up to the shorter list, so three descriptions
    // with two images make two pages.
    if (_descriptions.size() != _high.size())
        logSystem(_name, "Warrning. Depositary", _name, " don't have equival amount of XML & PNG");
    // Comes last because the build reads the lists, the library fields and the layout set above,
    // and a store without file pages runs through to `complete` inside this call.
    ini(false);
}

Atlas::~AmbrixGameFrameworkAbstractAtlasDepositary() = default;

// Called with false by the constructor and with true by `failPage`. A rebuild starts from nothing:
// atlases already made are dropped, and the embedded pages are made again along with the file
// pages.
void Atlas::ini(bool rebuild) {
    logSystem(_name, std::string(CLASS_TEXT) + " ini", _name);
    hub().traceMemory();
    if (_rebuild) return;  // a store rebuilds at most once
    _rebuild = rebuild;
    _pending.clear();
    _atlases.clear();
    // One scale for the whole build, paths resolved with it at once: a resize during
    // the loading cannot mix the sets.
    _scale = hub().getScale(_rebuild);
    // A rebuild takes the low set whatever scale the hub reports.
    const bool low = _rebuild || _scale == 0.5;
    for (std::size_t i = 0; i < _descriptions.size() && i < _high.size(); ++i) {
        if (_high[i].kind != PageSource::Kind::Path) {
            // Embedded pages enter `_atlases` during this loop and file pages only after loading,
            // so an embedded page at index 2 is searched before a file page at index 0.
            makeEmbeddedPage(i);
            continue;
        }
        // A low set shorter than the high one falls back to the high entry of the same index.
        const PageSource& page = low && i < _low.size() ? _low[i] : _high[i];
        _pending.push_back({hub().getPathByScale(page.text, _rebuild), _descriptions[i].text, nullptr});
    }
    // Goes before `loadContent` so that the first pictures are already being prepared while the
    // first description loads.
    prepareAhead();
    loadContent();
}

// Embedded pages are made at once from the main list, unscaled.
void Atlas::makeEmbeddedPage(std::size_t index) {
    const PageSource& page = _high[index];
    const PageSource& description = _descriptions[index];
    const bool bytes = page.kind == PageSource::Kind::Compressed;
    logSystem(page.kind == PageSource::Kind::Image       ? "platform::Bitmap"
              : page.kind == PageSource::Kind::BitmapData ? "native::BitmapData"
                                                          : "std::string",
              bytes);
    std::shared_ptr<pyrel::Texture> texture;
    std::string error;
    // Checked before the page itself: without embedded XML no kind of page can become an atlas
    // here.
    if (description.kind != PageSource::Kind::Xml) {
        error = "the description of an embedded page is not embedded";
    } else if (page.kind == PageSource::Kind::Image) {
        texture = pyrel::Texture::fromBitmap(*page.pixels, 1);
        if (!texture) error = "the image has no pixels";
    } else if (page.kind == PageSource::Kind::BitmapData) {
        if (page.data) texture = pyrel::Texture::fromBitmap(page.data->pixels(), 1);
        if (!texture) error = "the bitmap data has no pixels";
    } else {
        error = "compressed textures are not supported on this platform";
    }
    if (texture) {
        _atlases.push_back(std::make_shared<pyrel::TextureAtlas>(texture, description.text));
        hub().traceMemory();
        return;
    }
    const char* line = page.kind == PageSource::Kind::Image       ? "1 AmbrixGameFrameworkAbstractAtlasDepositary Error create textture"
                       : page.kind == PageSource::Kind::BitmapData ? "3 AmbrixGameFrameworkAbstractAtlasDepositary Error create textture"
                                                                   : "2 mbrixGameFrameworkAbstractAtlasDepositary Error create textture";
    // Failure of an embedded page ends with this line. It does not go through `failPage`, so it
    // starts no rebuild and the store carries on without the page.
    logSystem(_name, line, error);
    hub().traceMemory();
}

void Atlas::loadContent() {
    if (_pending.empty()) {
        logSystem("Complete");
        loadStructure();
        return;
    }
    // The callback holds the flag weakly; a shared copy would keep it alive after the store is
    // gone and the check would always pass.
    std::weak_ptr<bool> alive = _alive;
    hub().asynLoadXML(_pending.front().description, [this, alive](std::shared_ptr<const pugi::xml_document> xml) {
        if (!alive.expired()) takeDescription(std::move(xml));
    });
}

void Atlas::takeDescription(std::shared_ptr<const pugi::xml_document> description) {
    // A copy, because `nextPage` pops this entry and a rebuild clears the whole queue.
    const std::string page = _pending.front().page;
    if (!description) {
        failPage("the description " + _pending.front().description + " cannot be loaded");
        return;
    }
    // `isPageImage` would refuse these pages as well; testing them first gives them their own log
    // lines.
    if (page.find(".atf") != std::string::npos) {
        logSystem("_atf", page);
        failPage("compressed textures are not supported on this platform: " + page);
        return;
    }
    if (!isPageImage(page)) {
        failPage("not a page image: " + page);
        return;
    }
    // The regions are scaled by the same `_scale` the texture gets in `takeImage`, so both must
    // come from the same build.
    std::string text = scaleXML(*description, _scale);
    std::weak_ptr<bool> alive = _alive;
    hub().asyncLoadImage(
        page,
        [this, alive, text](std::shared_ptr<platform::Bitmap> image) {
            if (!alive.expired()) takeImage(text, std::move(image));
        },
        std::move(_pending.front().prepared));
}

void Atlas::takeImage(const std::string& description, std::shared_ptr<platform::Bitmap> image) {
    const std::string& page = _pending.front().page;
    auto texture = image ? pyrel::Texture::fromBitmap(std::move(*image), _scale, hub().loaders().reloadOf(page)) : nullptr;
    image.reset();
    // A picture that did not load and one that gives no texture both arrive here as a null texture
    // and fail the same way.
    if (!texture) {
        failPage("the page " + page + " cannot be loaded");
        return;
    }
    // The canvas holds the page from now on; the decoded pixels go with the upload.
    platform::Runtime::instance().upload(*texture->image());
    _atlases.push_back(std::make_shared<pyrel::TextureAtlas>(texture, description));
    hub().traceMemory();
    nextPage();
}

// Callers return right after this call, since it may have replaced the queue and begun loading
// another page. If A and B are made and C fails, all three start again from the low set; if C then
// fails again, the store finishes with A and B.
void Atlas::failPage(const std::string& error) {
    logSystem("Error", error);
    hub().traceMemory();
    if (!_rebuild) {
        ini(true);
        return;
    }
    // The failed page is still at the front here; `nextPage` pops it only afterwards.
    logSystem(_name, "Error", "left out after the rebuild:", _pending.front().page);
    nextPage();
}

void Atlas::nextPage() {
    // Popping first frees the finished page's place, so `prepareAhead` can start one more picture
    // before the next load begins.
    _pending.pop_front();
    prepareAhead();
    loadContent();
}

// With five PNG pages the first call starts pages 0, 1 and 2. Once page 0 is popped, 1 and 2 still
// count, so only page 3 is started.
void Atlas::prepareAhead() {
    std::size_t started = 0;
    for (PendingPage& pending : _pending) {
        if (started == kPagesDecodedAhead) return;
        if (pending.prepared) {
            ++started;
        } else if (isPageImage(pending.page)) {
            // Other kinds of page are passed over without using a place, as `takeDescription` will
            // fail them anyway. A null result uses no place either and is asked for again on the
            // next call.
            pending.prepared = hub().loaders().prepareImage(pending.page);
            if (pending.prepared) ++started;
        }
    }
}

// Symbol library files are code, which this platform does not load: each one given is
// refused like a failed load, and the store goes on without a library.
void Atlas::loadStructure() {
    // Bytes take precedence: when they are given, the addresses are not gone through. Either way
    // control reaches `complete`.
    if (_layoutLibraryBytes) {
        _layoutLibraryBytes.reset();
        logSystem(_name, "Error Loading Depositary", "symbol library files cannot be loaded on this platform");
    } else {
        while (!_layoutLibraryAddresses.empty()) {
            std::string address = std::move(_layoutLibraryAddresses.front());
            _layoutLibraryAddresses.pop_front();
            logSystem(_name, "Error Loading Depositary",
                      platform::isRemoteAddress(address) ? "web addresses are refused: " + address
                                                         : "symbol library files cannot be loaded on this platform: " + address);
        }
    }
    complete();
}

void Atlas::complete() {
    std::weak_ptr<bool> alive = _alive;
    // A store without file pages gets here inside its own constructor, so the one-frame delay
    // gives its maker time to add a listener. `_completed` is set before the dispatch so that
    // listeners already see the store as completed.
    hub().delayNative(
        [this, alive] {
            if (alive.expired()) return;
            _completed = true;
            dispatchEventWith(COMPLETE);
        },
        1);
}

// While a build is running this finds only regions of pages made so far.
std::shared_ptr<pyrel::Texture> Atlas::getTexture(const std::string& name) const {
    for (const auto& atlas : _atlases) {
        if (auto texture = atlas->getTexture(name)) return texture;
    }
    return nullptr;
}

std::vector<std::shared_ptr<pyrel::Texture>> Atlas::getTextures(const std::string& prefix) const {
    // Matches are not merged across pages: with two on the first page and five on the second, only
    // the two are returned.
    for (const auto& atlas : _atlases) {
        auto textures = atlas->getTextures(prefix);
        if (!textures.empty()) return textures;
    }
    return {};
}

std::shared_ptr<native::NativeDisplayObject> Atlas::getDisplayObjectByName(const std::string& className) const {
    const std::string name = withoutPackage(className);
    auto& symbols = native::Symbols::instance();
    // A symbol that is registered but yields no instance ends in the same error line as an unknown
    // name.
    if (auto instance = symbols.has(name) ? symbols.create(name) : nullptr) return instance;
    logSystem(_name,
              "Error: GameFormAsset '" + name + "' class is not exist in embed depositary. Check Linkage Name In Library",
              "ReferenceError: no symbol " + name);
    return nullptr;
}

std::shared_ptr<native::BitmapData> Atlas::getBitmapDataByName(const std::string& className) const {
    const std::string name = withoutPackage(className);
    if (auto instance = platform::Classes<native::BitmapData>::instance().create(name)) return instance;
    logSystem(_name, "Error: GameFormAsset '" + name + "' class is not exist. Check Linkage Name In Library",
              "ReferenceError: no bitmap " + name);
    return nullptr;
}

std::shared_ptr<native::BitmapData> Atlas::getBitmapDataByDisplayObject(native::NativeDisplayObject& element) const {
    return AmbrixGameFrameworkDepositaryManager::instance().getBitmapDataByDisplayObject(element);
}

std::shared_ptr<pyrel::Texture> Atlas::getTextureByDisplayObject(native::NativeDisplayObject& element) const {
    return AmbrixGameFrameworkDepositaryManager::instance().getTextureByDisplayObject(element);
}

// Visits the states of a fresh instance of the symbol: a button's up and down pictures,
// or a clip at each of its frames in turn.
template <class Visit>
void Atlas::forEachState(const std::string& className, Visit visit) const {
    auto instance = getDisplayObjectByName(className);
    if (!instance) return;
    if (auto* button = dynamic_cast<native::SimpleButton*>(instance.get())) {
        // A button without a down picture shows its up picture while pressed.
        native::Bitmap up(button->upState());
        native::Bitmap down(button->downState() ? button->downState() : button->upState());
        // Both pictures are locals, so a visitor must capture them during the call and keep no
        // reference.
        visit(up);
        visit(down);
    } else if (auto* clip = dynamic_cast<native::NativeMovieClip*>(instance.get())) {
        // Frames count from 1 to `totalFrames()` inclusive. The same clip is passed each time and
        // moved on afterwards, so its state has to be captured within the visit.
        for (std::uint32_t frame = 1; frame <= clip->totalFrames(); ++frame) {
            clip->gotoAndStop(frame);
            visit(*clip);
        }
    }
}

std::vector<std::shared_ptr<pyrel::Texture>> Atlas::getTexturesByDisplayObject(const std::string& className) const {
    std::vector<std::shared_ptr<pyrel::Texture>> textures;
    forEachState(className, [&](native::NativeDisplayObject& state) {
        // A state without a texture is skipped, not stored as null, so positions can shift: a
        // three-frame clip whose second frame gives nothing returns two textures, the last from
        // frame 3.
        if (auto texture = getTextureByDisplayObject(state)) textures.push_back(std::move(texture));
    });
    return textures;
}

std::vector<std::shared_ptr<native::BitmapData>> Atlas::getBitmapDatas(const std::string& className) const {
    std::vector<std::shared_ptr<native::BitmapData>> captures;
    forEachState(className, [&](native::NativeDisplayObject& state) {
        // Empty captures are skipped here too, so an index is not certain to be the frame number
        // minus one.
        if (auto capture = getBitmapDataByDisplayObject(state)) captures.push_back(std::move(capture));
    });
    return captures;
}

std::shared_ptr<pyrel::Texture> Atlas::getTextureByInstanceName(const std::string& className) {
    // The key is the name as given, package included, so "a.Panel" and "Panel" are held as two
    // textures.
    if (auto found = _instanceTextures.find(className); found != _instanceTextures.end()) return found->second;
    auto instance = getDisplayObjectByName(className);
    if (!instance) return nullptr;
    auto texture = getTextureByDisplayObject(*instance);
    // Failures are not remembered; a later call for the same name tries again.
    if (texture) _instanceTextures[className] = texture;
    return texture;
}

std::shared_ptr<VirtualDisplayObject> Atlas::getVirtualDisplayObjectByName(const std::string& className) const {
    if (_layoutDescription) {
        auto found = _layoutDescription->find(className);
        // Once there is a layout description, a name it lacks gives nothing, without a log line
        // and without falling back to the symbol. A description that is not a JSON object behaves
        // as if it lacked every name.
        if (found == _layoutDescription->end()) return nullptr;
        if (!found->is_object()) {
            logSystem(_name, "Error", "the layout record of " + className + " is not an object");
            return nullptr;
        }
        // The record lies inside the shared document and is valid only as long as that is, so the
        // two are passed together.
        return VirtualDisplayObject::cloneByObject(_layoutDescription, &*found);
    }
    auto instance = getDisplayObjectByName(className);
    return instance ? std::make_shared<VirtualDisplayObject>(*instance) : nullptr;
}

std::string Atlas::generateVirtualStructure(const std::vector<std::string>& classNames) {
    nlohmann::json description = nlohmann::json::object();
    for (const std::string& className : classNames) {
        // Names without a symbol are left out of the result after the error line from the lookup.
        if (auto instance = getDisplayObjectByName(className))
            description[className] = VirtualDisplayObject::convert(*instance);
    }
    // Replaces the former description entirely, so `getVirtualDisplayObjectByName` then finds only
    // the names converted here. It stores a copy because the text below is still made from the
    // local one.
    _layoutDescription = std::make_shared<const nlohmann::json>(description);
    return platform::jsonText(description);
}

}  // namespace ambrix

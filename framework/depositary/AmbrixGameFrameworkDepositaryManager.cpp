/*
 * Runs a queue of store factories one at a time, then answers asset look-ups over the stores it
 * kept. add() queues an entry and schedules the first pass; load() builds one store, files it by
 * kind and name, and either goes on at once or waits for its "complete". An empty queue announces
 * readiness. Most look-ups ask the named store first and then search the stores of that kind. The
 * crash flag lives in the local store between runs: the constructor advances it, and load()
 * settles it when the queue is empty.
 */
#include "framework/depositary/AmbrixGameFrameworkDepositaryManager.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractAtlasDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"
#include "framework/depositary/AmbrixGameFrameworkAbstractParticleDepositary.hpp"
#include "framework/depositary/VirtualDisplayObject.hpp"
#include "platform/native/BitmapData.hpp"
#include "platform/native/Capture.hpp"
#include "platform/native/Symbols.hpp"

namespace ambrix {

using Kind = AmbrixGameFrameworkDepositary::Kind;
using Atlas = AmbrixGameFrameworkAbstractAtlasDepositary;
using Media = AmbrixGameFrameworkAbstractMediaDepositary;
using Particles = AmbrixGameFrameworkAbstractParticleDepositary;

namespace {

constexpr const char* WARNING = "Warning: AmbrixGameFrameworkDepositaryManager.";

template <class... Args>
void logSystem(const Args&... args) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, args...);
}

// These overloads let firstOf() put one question to pointers and lists alike: a null pointer and
// an empty vector both mean "keep searching".
template <class T>
bool isEmpty(const std::shared_ptr<T>& found) {
    return !found;
}

template <class T>
bool isEmpty(const std::vector<T>& found) {
    return found.empty();
}

// A store name given but not registered: one error line, then every store is searched.
void logUnregistered(const std::string& lookup, const std::string& name, const std::string& storeName) {
    logSystem(std::string("AmbrixGameFrameworkDepositaryManager.") + lookup + "('" + name + "')",
              "Error: depositary '" + storeName + "' is not registered");
}

}  // namespace

// The flag goes from -1 (nothing stored) to 0 on the first run, then to 2 in load() when loading
// ends. If that run dies in mid-load, 0 stays behind; the next run reads 0 and writes 1, and
// isCrashed() is true from then on.
AmbrixGameFrameworkDepositaryManager::AmbrixGameFrameworkDepositaryManager(Token) {
    // Only the first loading after installation is watched: 0 means it began and never
    // finished, so the device is treated as crashed from then on.
    double flag = crashFlag();
    auto& hub = AmbrixGameFrameworkAddons::instance();
    if (flag == 0) hub.setLocalStore(CRASH_KEY, 1);
    if (flag == -1) hub.setLocalStore(CRASH_KEY, 0);
}

double AmbrixGameFrameworkDepositaryManager::crashFlag() const {
    auto stored = AmbrixGameFrameworkAddons::instance().getLocalStore(CRASH_KEY, platform::LocalStore::Kind::Number);
    return stored ? stored->get<double>() : -1;
}

bool AmbrixGameFrameworkDepositaryManager::isCrashed() const { return crashFlag() == 1; }

void AmbrixGameFrameworkDepositaryManager::add(DepositaryClass storeClass) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "ADD " + storeClass.name);
    _queue.push_back(std::move(storeClass));
    _amount = _queue.size();
    // While a run is in progress an add() only lengthens the queue, since the running chain will
    // reach the new entry.
    if (!_inProgress) schedule();
}

void AmbrixGameFrameworkDepositaryManager::startEmpty() {
    if (!_inProgress) schedule();
}

void AmbrixGameFrameworkDepositaryManager::schedule() {
    // Set here and not in the delayed step, so further adds before that step do not start a second
    // chain.
    _inProgress = true;
    std::weak_ptr<bool> alive = _alive;
    AmbrixGameFrameworkAddons::instance().delay([this, alive] {
        if (!alive.expired()) load();
    });
}

// Each pass takes one entry. Stores that are complete at once, and entries that give no store,
// lead straight into the next pass in the same turn; a store still loading ends the chain until
// its event resumes it.
void AmbrixGameFrameworkDepositaryManager::load() {
    // With nothing ever added _amount is 0, so there is no progress event and no division by zero.
    if (_amount > 0) {
        // The share of entries already taken: four stores added before the first pass give 0,
        // 0.25, 0.5, 0.75 and, on the final pass with the queue empty, 1.
        double progress = static_cast<double>(_amount - _queue.size()) / static_cast<double>(_amount);
        dispatchEventWith(DEPOSITARY_PROGRESS, false, platform::EventData{{"progress", progress}});
    }
    if (_queue.empty()) {
        // Cleared before the event, so an add() from a ready listener schedules a new run, which
        // announces readiness again at its end.
        _inProgress = false;
        // Only 0 moves on to 2. A 1 written by the constructor stays, so a later run that loads
        // fully does not erase the crash mark.
        if (crashFlag() == 0) AmbrixGameFrameworkAddons::instance().setLocalStore(CRASH_KEY, 2);
        dispatchEventWith(DEPOSITARY_READY);
        return;
    }
    DepositaryClass next = std::move(_queue.front());
    _queue.pop_front();
    // A direct pass arrives with the flag cleared. It is set again before create() runs, so an
    // add() made from inside a store's constructor only queues.
    _inProgress = true;
    auto store = next.create ? next.create() : nullptr;
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, "Pregress Depositary:", next.name, _queue.size());
    // An empty factory, or one that returns null, is passed over: nothing is kept and the next
    // entry follows.
    if (!store) {
        _inProgress = false;
        load();
        return;
    }
    switch (store->kind()) {
        case Kind::Atlas:
        case Kind::Media:
            if (store->kind() == Kind::Atlas) AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, store->name());
            // Filed before loading has finished, so stores() and the look-ups can already see a
            // store that is still loading.
            keep(store);
            // A store may finish inside its constructor and has then already sent its event.
            // Waiting for that event would halt the queue, so completed() is asked first.
            if (!store->completed()) {
                std::weak_ptr<bool> alive = _alive;
                _waiting = store->addEventListener(AmbrixGameFrameworkDepositary::COMPLETE, [this, alive](const platform::Event&) {
                    if (alive.expired()) return;
                    // Removed before load(), because load() may put the next store's subscription
                    // into _waiting; removing afterwards would cancel that one instead.
                    _waiting.remove();
                    _inProgress = false;
                    load();
                });
                return;
            }
            break;
        case Kind::Particle:
            keep(store);
            break;
        case Kind::Other:
            break;  // a store that did its work in its constructor is not kept
    }
    _inProgress = false;
    load();
}

// The list keeps every store in registration order, while the index keeps the latest per name.
// With two atlases named "ui", a look-up by name asks the second, but a search reaches the first
// one first.
void AmbrixGameFrameworkDepositaryManager::keep(const std::shared_ptr<AmbrixGameFrameworkDepositary>& store) {
    _lists[store->kind()].push_back(store);
    _index[store->kind()][store->name()] = store;
}

const std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>>& AmbrixGameFrameworkDepositaryManager::stores(Kind kind) const {
    // The method returns a reference, so a kind without stores needs an empty list that outlives
    // the call.
    static const std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>> none;
    auto found = _lists.find(kind);
    return found == _lists.end() ? none : found->second;
}

std::shared_ptr<AmbrixGameFrameworkDepositary> AmbrixGameFrameworkDepositaryManager::store(Kind kind, const std::string& name) const {
    auto list = _index.find(kind);
    if (list == _index.end()) return nullptr;
    auto found = list->second.find(name);
    return found == list->second.end() ? nullptr : found->second;
}

// Asks one store after another and stops at the first answer that is not empty. With no stores, or
// misses only, the result is the empty value of whatever type ask returns: a null pointer or an
// empty vector. A store that is not a Store is skipped.
template <class Store, class Ask>
auto AmbrixGameFrameworkDepositaryManager::firstOf(Kind kind, Ask ask) const {
    decltype(ask(std::declval<Store&>())) answer{};
    for (const auto& candidate : stores(kind)) {
        auto* typed = dynamic_cast<Store*>(candidate.get());
        if (typed == nullptr) continue;
        answer = ask(*typed);
        if (!isEmpty(answer)) break;
    }
    return answer;
}

// Null stands both for a name that is not registered and for a store of this kind but another
// type, so callers have one case to handle. The two methods below work the same way.
std::shared_ptr<Atlas> AmbrixGameFrameworkDepositaryManager::atlasStore(const std::string& name) const {
    return std::dynamic_pointer_cast<Atlas>(store(Kind::Atlas, name));
}

std::shared_ptr<Media> AmbrixGameFrameworkDepositaryManager::mediaStore(const std::string& name) const {
    return std::dynamic_pointer_cast<Media>(store(Kind::Media, name));
}

std::shared_ptr<Particles> AmbrixGameFrameworkDepositaryManager::particleStore(const std::string& name) const {
    return std::dynamic_pointer_cast<Particles>(store(Kind::Particle, name));
}

// Works in up to four steps, each taken only when the one before found nothing: the named store,
// all atlas stores, captures kept from an earlier call, and new captures of symbols. Kept captures
// are filed by prefix alone, so they serve whichever store was named.
std::vector<std::shared_ptr<pyrel::Texture>> AmbrixGameFrameworkDepositaryManager::getTextures(const std::string& storeName,
                                                                                            const std::string& prefix) {
    std::vector<std::shared_ptr<pyrel::Texture>> textures;
    if (auto named = storeName.empty() ? nullptr : atlasStore(storeName)) textures = named->getTextures(prefix);
    if (textures.empty()) textures = firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getTextures(prefix); });
    if (!textures.empty()) return textures;

    logSystem(WARNING + std::string("getTextures('") + prefix +
              "') Textures is not exist, traing restore from embed objects....");
    // Captures are made once per name: later look-ups get the same textures.
    if (auto kept = _symbolTextures.find(prefix); kept != _symbolTextures.end()) {
        logSystem("Ok!");
        return kept->second;
    }
    textures = firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getTexturesByDisplayObject(prefix); });
    // Only a find is kept. A prefix that gave nothing is searched again on the next call, so a
    // store loaded in the meantime can still supply it.
    if (!textures.empty()) {
        logSystem("Ok!");
        _symbolTextures[prefix] = textures;
    }
    return textures;
}

std::shared_ptr<pyrel::Texture> AmbrixGameFrameworkDepositaryManager::getTexture(const std::string& storeName,
                                                                               const std::string& name) {
    std::shared_ptr<pyrel::Texture> texture;
    if (!storeName.empty()) {
        if (auto named = atlasStore(storeName)) {
            texture = named->getTexture(name);
        } else {
            logUnregistered("getTexture", name, storeName);
        }
    }
    // Reached with no store name, an unregistered one, or a named store that lacks the texture; in
    // the last case that store is asked once more along with the others.
    if (!texture) texture = firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getTexture(name); });
    if (!texture) logSystem(WARNING + std::string("getTexture('") + name + "') Texture is not exist");
    return texture;
}

MediaSoundPtr AmbrixGameFrameworkDepositaryManager::getMedia(const std::string& storeName, const std::string& className) {
    MediaSoundPtr sound;
    if (!storeName.empty()) {
        if (auto named = mediaStore(storeName)) {
            sound = named->getMedia(className);
        } else {
            logUnregistered("getMedia", className, storeName);
        }
    }
    // Each store tries the built-in sounds after its own library, so a built-in sound can be
    // returned through an early store before a later store's library is searched.
    if (!sound) sound = firstOf<Media>(Kind::Media, [&](Media& s) { return s.getMedia(className); });
    if (!sound) logSystem(WARNING + std::string("getMedia('") + className + "') Media is not exist");
    return sound;
}

std::vector<std::shared_ptr<native::BitmapData>> AmbrixGameFrameworkDepositaryManager::getBitmapDatas(
    const std::string& storeName, const std::string& className) {
    std::vector<std::shared_ptr<native::BitmapData>> captures;
    if (auto named = storeName.empty() ? nullptr : atlasStore(storeName)) captures = named->getBitmapDatas(className);
    if (captures.empty()) captures = firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getBitmapDatas(className); });
    if (captures.empty()) logSystem(WARNING + std::string("getBitmapDatas('") + className + "') Textures is not exist");
    return captures;
}

std::vector<std::shared_ptr<pyrel::TextureAtlas>> AmbrixGameFrameworkDepositaryManager::getAtlasses(
    const std::string& storeName) const {
    // No other store is searched here: a name without an atlas store gives an empty list and no
    // log line.
    auto named = atlasStore(storeName);
    return named ? named->getAtlases() : std::vector<std::shared_ptr<pyrel::TextureAtlas>>{};
}

std::shared_ptr<pyrel::ParticleSystem> AmbrixGameFrameworkDepositaryManager::getParticle(
    const std::string& storeName, const std::optional<nlohmann::json>& overrides, bool autoDispose) {
    // A particle store holds a single effect, so the store name is the whole request and no other
    // store is tried. That is why the error line below gets the same name twice.
    if (auto named = particleStore(storeName)) return named->getParticle(overrides, autoDispose);
    logUnregistered("getParticle", storeName, storeName);
    return nullptr;
}

std::shared_ptr<VirtualDisplayObject> AmbrixGameFrameworkDepositaryManager::getVirtualDisplayObjectByName(
    const std::string& className) {
    // Only the part after the last dot is looked up: "game.ui.Panel" asks for "Panel", and a name
    // without a dot is used whole. getDisplayObjectByName() passes the full name on instead.
    auto dot = className.rfind('.');
    const std::string name = dot == std::string::npos ? className : className.substr(dot + 1);
    return firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getVirtualDisplayObjectByName(name); });
}

std::shared_ptr<native::NativeDisplayObject> AmbrixGameFrameworkDepositaryManager::getDisplayObjectByName(
    const std::string& className) {
    if (auto instance = firstOf<Atlas>(Kind::Atlas, [&](Atlas& s) { return s.getDisplayObjectByName(className); }))
        return instance;
    // The application's own symbols under the full name; a miss goes to the debug output only.
    return native::Symbols::instance().create(className);
}

std::shared_ptr<native::BitmapData> AmbrixGameFrameworkDepositaryManager::getBitmapDataByDisplayObject(
    native::NativeDisplayObject& element) {
    auto capture = native::Capture::capture(element);
    if (!capture)
        logSystem(WARNING + std::string("getBitmapDataByDisplayObject('") + element.name() +
                  "') nothing visible to capture");
    return capture;
}

std::shared_ptr<native::BitmapData> AmbrixGameFrameworkDepositaryManager::getBitmapDataByVirtualDisplayObject(
    const VirtualDisplayObject& record) {
    // The record supplies only its class name; the capture is taken of an instance obtained for
    // that name. When there is none the result is null, and this method adds no warning of its
    // own.
    auto instance = getDisplayObjectByName(record.className());
    return instance ? getBitmapDataByDisplayObject(*instance) : nullptr;
}

std::shared_ptr<pyrel::Texture> AmbrixGameFrameworkDepositaryManager::getTextureByDisplayObject(
    native::NativeDisplayObject& element) {
    auto capture = getBitmapDataByDisplayObject(element);
    // The failed capture has already been logged by getBitmapDataByDisplayObject(), so null is
    // passed on silently.
    if (!capture) return nullptr;
    auto texture = getTextureByBitmapData(*capture);
    capture->dispose();  // the texture holds its own copy of the pixels
    return texture;
}

std::shared_ptr<pyrel::Texture> AmbrixGameFrameworkDepositaryManager::getTextureByVirtualDisplayObject(
    const VirtualDisplayObject& record) {
    // Takes the same route as getBitmapDataByVirtualDisplayObject(), but the intermediate capture
    // is disposed on the way and only the texture comes back.
    auto instance = getDisplayObjectByName(record.className());
    return instance ? getTextureByDisplayObject(*instance) : nullptr;
}

// The bitmap is only read and stays the caller's to dispose. The manager keeps no record of the
// texture, unlike the captures in getTextures().
std::shared_ptr<pyrel::Texture> AmbrixGameFrameworkDepositaryManager::getTextureByBitmapData(
    const native::BitmapData& bitmap) {
    return pyrel::Texture::fromBitmap(bitmap.pixels());
}

}  // namespace ambrix

#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "framework/depositary/MediaSound.hpp"
#include "platform/core/Singletons.hpp"
#include "platform/pyrel/Texture.hpp"
#include "platform/pyrel/TextureAtlas.hpp"

namespace pyrel {
class ParticleSystem;
}  // namespace pyrel

namespace native {
class BitmapData;
class NativeDisplayObject;
}  // namespace native

namespace ambrix {

class AmbrixGameFrameworkAbstractAtlasDepositary;
class AmbrixGameFrameworkAbstractMediaDepositary;
class AmbrixGameFrameworkAbstractParticleDepositary;
class VirtualDisplayObject;

// Loads the registered asset stores strictly one after another, reports progress and
// announces when all are ready; keeps the start-up crash flag "_crash" in the hub store.
// Afterwards it answers look-ups by store name or by searching the stores in the order
// they were registered; a miss gives one warning line and an empty result. Textures
// captured from symbols for a missing region prefix are made once per name and kept.
class AmbrixGameFrameworkDepositaryManager : public platform::EventDispatcher,
                                             public platform::Singleton<AmbrixGameFrameworkDepositaryManager> {
public:
    static constexpr const char* DEPOSITARY_READY = "depositary_ready";
    static constexpr const char* DEPOSITARY_PROGRESS = "depositary_progress";
    static constexpr const char* CRASH_KEY = "_crash";

    explicit AmbrixGameFrameworkDepositaryManager(Token);

    void add(DepositaryClass storeClass);
    // Schedules a load step without adding a store: with nothing queued it announces
    // "depositary_ready" one frame later, so a game without stores still starts.
    void startEmpty();
    std::size_t amount() const { return _amount; }
    bool isCrashed() const;

    // Look-ups. An empty store name means any store, searched in registration order; a
    // name that is not registered counts as none (getTexture and getMedia log it first).
    std::vector<std::shared_ptr<pyrel::Texture>> getTextures(const std::string& storeName, const std::string& prefix);
    std::shared_ptr<pyrel::Texture> getTexture(const std::string& storeName, const std::string& name);
    MediaSoundPtr getMedia(const std::string& storeName, const std::string& className);
    std::vector<std::shared_ptr<native::BitmapData>> getBitmapDatas(const std::string& storeName, const std::string& className);
    std::vector<std::shared_ptr<pyrel::TextureAtlas>> getAtlasses(const std::string& storeName) const;
    // A new system of the particle store of that name (see its getParticle); nothing,
    // after an error line, for a name that is not registered.
    std::shared_ptr<pyrel::ParticleSystem> getParticle(const std::string& storeName,
                                                       const std::optional<nlohmann::json>& overrides = std::nullopt,
                                                       bool autoDispose = false);
    std::shared_ptr<VirtualDisplayObject> getVirtualDisplayObjectByName(const std::string& className);
    std::shared_ptr<native::NativeDisplayObject> getDisplayObjectByName(const std::string& className);

    // Captures of display elements (and of fresh instances of layout records' classes):
    // see native::Capture. Nothing (after one warning line) when nothing would show.
    std::shared_ptr<native::BitmapData> getBitmapDataByDisplayObject(native::NativeDisplayObject& element);
    std::shared_ptr<native::BitmapData> getBitmapDataByVirtualDisplayObject(const VirtualDisplayObject& record);
    std::shared_ptr<pyrel::Texture> getTextureByDisplayObject(native::NativeDisplayObject& element);
    std::shared_ptr<pyrel::Texture> getTextureByVirtualDisplayObject(const VirtualDisplayObject& record);
    std::shared_ptr<pyrel::Texture> getTextureByBitmapData(const native::BitmapData& bitmap);

    const std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>>& stores(AmbrixGameFrameworkDepositary::Kind kind) const;
    std::shared_ptr<AmbrixGameFrameworkDepositary> store(AmbrixGameFrameworkDepositary::Kind kind, const std::string& name) const;

private:
    void schedule();
    void load();
    void keep(const std::shared_ptr<AmbrixGameFrameworkDepositary>& store);
    double crashFlag() const;
    std::shared_ptr<AmbrixGameFrameworkAbstractAtlasDepositary> atlasStore(const std::string& name) const;
    std::shared_ptr<AmbrixGameFrameworkAbstractMediaDepositary> mediaStore(const std::string& name) const;
    std::shared_ptr<AmbrixGameFrameworkAbstractParticleDepositary> particleStore(const std::string& name) const;
    // The first non-empty answer of `ask` over the stores of that kind, in registration order.
    template <class Store, class Ask>
    auto firstOf(AmbrixGameFrameworkDepositary::Kind kind, Ask ask) const;

    std::deque<DepositaryClass> _queue;
    bool _inProgress = false;
    std::size_t _amount = 0;
    std::map<AmbrixGameFrameworkDepositary::Kind, std::vector<std::shared_ptr<AmbrixGameFrameworkDepositary>>> _lists;
    std::map<AmbrixGameFrameworkDepositary::Kind, std::map<std::string, std::shared_ptr<AmbrixGameFrameworkDepositary>>> _index;
    platform::Subscription _waiting;
    std::map<std::string, std::vector<std::shared_ptr<pyrel::Texture>>> _symbolTextures;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix

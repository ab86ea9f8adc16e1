/*
 * Looks up display objects and textures in the hub's current depositary. The depositary is fetched
 * anew on every call, and each function returns null when there is none, so callers must check the
 * result.
 */
#include "framework/view/AddonsSymbols.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"

namespace ambrix::AddonsSymbols {
namespace {

std::shared_ptr<AddonsDepositary> store() { return AmbrixGameFrameworkAddons::instance().depositary(); }

}  // namespace

std::shared_ptr<native::NativeDisplayObject> create(const std::string& className) {
    auto depositary = store();
    return depositary ? depositary->getDisplayObjectByName(className) : nullptr;
}

std::shared_ptr<pyrel::Texture> firstTexture(const std::string& className) {
    auto depositary = store();
    if (!depositary) return nullptr;
    auto textures = depositary->getTexturesByDisplayObject(className);
    // An empty list becomes null here, since front() on an empty container is undefined.
    return textures.empty() ? nullptr : textures.front();
}

std::shared_ptr<pyrel::Texture> capture(native::NativeDisplayObject& node) {
    auto depositary = store();
    return depositary ? depositary->getTextureByDisplayObject(node) : nullptr;
}

}  // namespace ambrix::AddonsSymbols

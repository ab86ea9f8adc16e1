/*
 * Parses the game's embedded XML files on request and lists its asset stores as factories. Both
 * named documents go through embeddedXml, which keeps no copy: each call parses anew and the
 * caller owns a share of the result.
 */
#include "game/GameData.hpp"

#include "framework/core/AmbrixTraceModule.hpp"
#include "game/depositary/GameDepositary.hpp"
#include "game/depositary/GameFormDepositary.hpp"
#include "game/depositary/GameFontDepositary.hpp"
#include "game/depositary/GameMediaDepositary.hpp"
#include "platform/files/EmbeddedXml.hpp"

namespace game {
namespace {

template <class Store>
ambrix::DepositaryClass storeClass(const char* className) {
    // The store type is fixed in the lambda, so a store is built when the factory is called, not
    // when the list is made.
    return {className, [] { return std::make_shared<Store>(); }};
}

}  // namespace

std::shared_ptr<const pugi::xml_document> GameData::embeddedXml(const std::string& path) {
    auto document = std::make_shared<pugi::xml_document>();
    // A returned value means failure and carries the reason; the caller then gets null and must
    // check for it.
    if (auto failure = platform::loadEmbeddedXml(path, *document)) {
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data", path, *failure);
        return nullptr;
    }
    return document;
}

std::shared_ptr<const pugi::xml_document> GameData::applicationDescriptor() { return embeddedXml("application.xml"); }
std::shared_ptr<const pugi::xml_document> GameData::forms() { return embeddedXml("forms.xml"); }

std::vector<ambrix::DepositaryClass> GameData::depositaries() {
    return {storeClass<GameFormDepositary>("GameFormDepositary"), storeClass<GameMediaDepositary>("GameMediaDepositary"),
            storeClass<GameFontDepositary>("GameFontDepositary"),
            storeClass<GameDepositary>("GameDepositary")};
}

}  // namespace game

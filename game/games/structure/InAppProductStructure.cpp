/*
 * Reads a store product's properties from its configuration element on demand and picks the store
 * id that fits the running platform.
 */
#include "game/games/structure/InAppProductStructure.hpp"

#include "framework/core/AmbrixGameFramework.hpp"

namespace game {

InAppProductStructure::InAppProductStructure(ConfigElement item) : _item(std::move(item)) {}

std::string InAppProductStructure::id() const { return _item.text("id"); }
std::string InAppProductStructure::value() const { return _item.text("value"); }
std::string InAppProductStructure::iosID() const { return _item.text("ios_id"); }
std::string InAppProductStructure::androidID() const { return _item.text("android_id"); }
std::string InAppProductStructure::facebookID() const { return _item.text("facebook_id"); }
std::string InAppProductStructure::name() const { return _item.text("name"); }
std::string InAppProductStructure::cost() const { return _item.text("cost"); }
bool InAppProductStructure::countable() const { return _item.flag("countable"); }

// An empty optional means that the platform has no store id here. On iOS or Android the optional
// is always filled, so a product without an id for that store returns an empty string, which
// callers must tell apart from none.
std::optional<std::string> InAppProductStructure::billingID() const {
    const auto& core = ambrix::AmbrixGameFramework::instance();
    if (core.isIOs()) return iosID();
    if (core.isAndroid()) return androidID();
    return std::nullopt;
}

}  // namespace game

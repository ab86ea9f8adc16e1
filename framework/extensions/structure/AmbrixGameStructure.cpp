#include "framework/extensions/structure/AmbrixGameStructure.hpp"

#include <sstream>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/core/Numbers.hpp"
#include "platform/files/InstallPaths.hpp"

namespace ambrix {
namespace {

// Stored values are read leniently: the store outlives versions of this code.
bool flagOf(const nlohmann::json& entry, const char* key) {
    auto found = entry.find(key);
    if (found == entry.end()) return false;
    if (found->is_boolean()) return found->get<bool>();
    if (found->is_number()) return found->get<double>() != 0;
    return false;
}

std::uint32_t countOf(const nlohmann::json& entry, const char* key) {
    auto found = entry.find(key);
    if (found == entry.end() || !found->is_number()) return 0;
    return platform::toUnsignedCount(found->get<double>());
}

}  // namespace

AmbrixGameStructure::AmbrixGameStructure(const pugi::xml_node& game, std::uint32_t index) : _index(index) {
    std::ostringstream markup;
    game.print(markup, "", pugi::format_raw);
    _xml = markup.str();
    _id = game.child("id").text().get();
    // The list comes from outside: an icon or page address that is not http(s) is dropped,
    // so a tile never loads or opens a local file or another scheme.
    if (std::string image = game.child("image").text().get(); platform::isWebAddress(image)) _image = std::move(image);
    if (pugi::xml_node offer = game.child(AmbrixGameFrameworkAddons::instance().os().c_str())) {
        _version = offer.child("version").text().get();
        if (std::string url = offer.child("url").text().get(); platform::isWebAddress(url)) _url = std::move(url);
    }
}

std::optional<AmbrixGameStructure> AmbrixGameStructure::restore(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    auto xml = entry.find(KEY_XML);
    if (xml == entry.end() || !xml->is_string()) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_string(xml->get_ref<const std::string&>().c_str())) return std::nullopt;
    pugi::xml_node game = document.child("game");
    if (!game) return std::nullopt;
    AmbrixGameStructure row(game, countOf(entry, KEY_INDEX));
    row.setActive(flagOf(entry, KEY_ACTIVE));
    return row;
}

nlohmann::json AmbrixGameStructure::object() const {
    return {{KEY_XML, _xml}, {KEY_ACTIVE, _active}, {KEY_INDEX, _index}};
}

}  // namespace ambrix

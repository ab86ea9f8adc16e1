#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace ambrix {

// One game of the maker's more-games list: its `game` element, read for the running
// platform (the hub's `os` picks the `android`, `ios` or `web` child), with the player's
// seen flag and the game's place among the list's games for that platform. Stored in the
// hub store as {xml, active, index}.
class AmbrixGameStructure {
public:
    static constexpr const char* KEY_XML = "xml";
    static constexpr const char* KEY_ACTIVE = "active";
    static constexpr const char* KEY_INDEX = "index";

    // A row straight from the list is new to the player until marked seen.
    AmbrixGameStructure(const pugi::xml_node& game, std::uint32_t index);

    // A row from a stored entry; nothing when the entry holds no readable `game` element.
    static std::optional<AmbrixGameStructure> restore(const nlohmann::json& entry);

    const std::string& id() const { return _id; }
    // The icon's address; empty unless http(s).
    const std::string& image() const { return _image; }
    // The version and address for the running platform; empty and nothing when the game
    // is not offered there (or, for the address, when it is not http(s)).
    const std::string& version() const { return _version; }
    const std::optional<std::string>& url() const { return _url; }

    bool active() const { return _active; }
    void setActive(bool active) { _active = active; }
    std::uint32_t index() const { return _index; }
    void setIndex(std::uint32_t index) { _index = index; }

    // A new stored entry: {xml, active, index}.
    nlohmann::json object() const;

private:
    std::string _xml;
    std::string _id;
    std::string _image;
    std::string _version;
    std::optional<std::string> _url;
    bool _active = false;
    std::uint32_t _index = 0;
};

}  // namespace ambrix

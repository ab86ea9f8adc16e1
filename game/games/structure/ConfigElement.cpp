/*
 * Pairs one pugixml node with shared ownership of its document and turns child texts into typed
 * values. Navigation hands the same document on to each element found, while the typed readers go
 * through the static converters. Null nodes need no checks of their own: pugixml answers them with
 * a null child and an empty text, which the converters map to 0, false or null.
 */
#include "game/games/structure/ConfigElement.hpp"

#include <cmath>
#include <limits>

#include "platform/core/NumberText.hpp"
#include "platform/core/Text.hpp"

namespace game {

using platform::trimmed;

ConfigElement::ConfigElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node)
    : _document(std::move(document)), _node(node) {}

ConfigElement ConfigElement::copyOf(const pugi::xml_node& element) {
    auto document = std::make_shared<pugi::xml_document>();
    // A null element gives an empty document and a null node, so the result counts as empty.
    auto copy = element ? document->append_copy(element) : pugi::xml_node();
    return ConfigElement(std::move(document), copy);
}

ConfigElement ConfigElement::child(const char* name) const {
    auto found = _node.child(name);
    if (!found) return {};
    return ConfigElement(_document, found);
}

std::vector<ConfigElement> ConfigElement::children(const char* name) const {
    std::vector<ConfigElement> list;
    for (auto element : _node.children(name)) list.push_back(ConfigElement(_document, element));
    return list;
}

std::string ConfigElement::text(const char* name) const { return _node.child(name).text().get(); }
double ConfigElement::number(const char* name) const { return toNumber(_node.child(name).text().get()); }
bool ConfigElement::flag(const char* name) const { return toFlag(_node.child(name).text().get()); }
nlohmann::json ConfigElement::json(const char* name) const { return toJson(_node.child(name).text().get()); }

// The whole trimmed text must be one finite decimal number ("12.5", "-3", "1e3", "+7").
double ConfigElement::toNumber(std::string_view text) {
    auto digits = trimmed(text);
    if (digits.empty()) return 0;
    // Drops one leading plus, so "+7" is read as "7". In "+-7" the plus stays, because dropping it
    // would turn a malformed text into the number -7.
    if (digits.front() == '+' && digits.size() > 1 && digits[1] != '-') digits.remove_prefix(1);
    auto value = platform::wholeNumber<double>(digits);
    if (!value || !std::isfinite(*value)) return std::numeric_limits<double>::quiet_NaN();
    return *value;
}

bool ConfigElement::toFlag(std::string_view text) {
    double value = toNumber(text);
    // NaN compares unequal to 0, so it needs its own test; the text "true" is no number and
    // therefore reads as false.
    return value != 0 && !std::isnan(value);
}

nlohmann::json ConfigElement::toJson(std::string_view text) {
    auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) return nullptr;
    return value;
}

}  // namespace game

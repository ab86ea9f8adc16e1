#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace game {

// One element of the game configuration and the typed reading of its children's texts.
// It shares ownership of the document it points into, so a record built on it stays valid
// however long it is kept. A default-made element is none: every value reads as absent.
class ConfigElement {
public:
    ConfigElement() = default;
    // Copies the element into a document of its own.
    static ConfigElement copyOf(const pugi::xml_node& element);

    bool empty() const { return !_node; }
    // The first child element of that name, or none.
    ConfigElement child(const char* name) const;
    // Every child element of that name, in document order.
    std::vector<ConfigElement> children(const char* name) const;

    // The child's text; "" when absent.
    std::string text(const char* name) const;
    // The child's text as a number: 0 when absent or empty, NaN when it is no number.
    double number(const char* name) const;
    // The child's number is neither 0 nor NaN.
    bool flag(const char* name) const;
    // The child's text parsed now, a value of the caller's own; null when it is no JSON.
    nlohmann::json json(const char* name) const;

    // The conversions themselves, on a text.
    static double toNumber(std::string_view text);
    static bool toFlag(std::string_view text);
    static nlohmann::json toJson(std::string_view text);

private:
    ConfigElement(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node node);

    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node _node;
};

}  // namespace game

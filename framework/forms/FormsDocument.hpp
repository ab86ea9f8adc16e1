#pragma once
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace ambrix::FormsDocument {

// Names of the document's elements that more than one reader looks at.
inline constexpr const char* ROOT = "forms";
inline constexpr const char* FORM = "form";
inline constexpr const char* NAME = "name";

// The `form` elements of the document, in document order.
pugi::xml_object_range<pugi::xml_named_node_iterator> forms(const pugi::xml_document& document);

// The name of the start screen: the first form whose `default` text is exactly "1".
// Nothing when no form is marked.
std::optional<std::string> startFormName(const pugi::xml_document& document);

}  // namespace ambrix::FormsDocument

#include "framework/forms/FormsDocument.hpp"

#include "framework/forms/FormValues.hpp"

namespace ambrix::FormsDocument {

pugi::xml_object_range<pugi::xml_named_node_iterator> forms(const pugi::xml_document& document) {
    return document.child(ROOT).children(FORM);
}

std::optional<std::string> startFormName(const pugi::xml_document& document) {
    for (pugi::xml_node form : forms(document)) {
        // Compared as text: "01" or "1.0" do not mark the start screen.
        if (FormValues::text(form.child("default")) == "1") return FormValues::text(form.child(NAME));
    }
    return std::nullopt;
}

}  // namespace ambrix::FormsDocument

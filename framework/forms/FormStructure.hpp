#pragma once
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "framework/forms/FormItem.hpp"

namespace ambrix {

// The read-only record of one screen of the forms document: the requested name and the
// `form` elements carrying that name. Every property reads the document when asked, from
// the first of them (names are meant to be unique); with none, texts are empty and the
// numbers are their defaults. It holds the document, so it never outlives what it reads.
class FormStructure {
public:
    FormStructure(std::string requestedName, std::shared_ptr<const pugi::xml_document> document);

    const std::string& requestedName() const { return _requestedName; }
    // Whether any form carries the requested name.
    bool found() const { return !_forms.empty(); }

    std::string name() const;
    std::string gate() const;
    std::string mainClass() const;
    std::string asset() const;
    std::string music() const;
    bool popup() const;
    // Opacity a popup's dim background fades to; 0.5 unless a number is given.
    double popup_bg_alpha() const;
    // Colour of a popup's dim background as 0xRRGGBB; black unless a number is given.
    double popup_bg_color() const;
    // The items of the form's `structure`, in document order.
    std::vector<FormItem> structure() const;

private:
    pugi::xml_node form() const;
    std::string text(const char* element) const;

    std::string _requestedName;
    std::shared_ptr<const pugi::xml_document> _document;
    std::vector<pugi::xml_node> _forms;
};

}  // namespace ambrix

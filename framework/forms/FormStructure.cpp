/*
 * Picks the forms with the requested name once, at construction, and answers every property from
 * the first of them. Getters go through form(), whose null node stands in for an unknown name, so
 * none of them checks for a match. Duplicates of the name are collected but not read.
 */
#include "framework/forms/FormStructure.hpp"

#include "framework/forms/FormValues.hpp"
#include "framework/forms/FormsDocument.hpp"

namespace ambrix {

namespace {

constexpr double DEFAULT_POPUP_BG_ALPHA = 0.5;
constexpr double DEFAULT_POPUP_BG_COLOR = 0;

}  // namespace

// The body uses the members because both parameters have been moved from. A null document leaves
// the list empty, the same state as a name no form has.
FormStructure::FormStructure(std::string requestedName, std::shared_ptr<const pugi::xml_document> document)
    : _requestedName(std::move(requestedName)), _document(std::move(document)) {
    if (!_document) return;
    for (pugi::xml_node form : FormsDocument::forms(*_document)) {
        // The element's text is trimmed but the requested name is not, so a request with a space
        // around it matches nothing.
        if (FormValues::text(form.child(FormsDocument::NAME)) == _requestedName) _forms.push_back(form);
    }
}

// An empty node when no form matched: every read of it is then absent.
pugi::xml_node FormStructure::form() const { return _forms.empty() ? pugi::xml_node() : _forms.front(); }
std::string FormStructure::text(const char* element) const { return FormValues::text(form().child(element)); }

std::string FormStructure::name() const { return text(FormsDocument::NAME); }
std::string FormStructure::gate() const { return text("gate"); }
std::string FormStructure::mainClass() const { return text("class"); }
std::string FormStructure::asset() const { return text("asset"); }
std::string FormStructure::music() const { return text("music"); }
bool FormStructure::popup() const { return FormValues::flag(form().child("popup")); }

// An explicit "0" stays 0, and no range is applied: "2" gives 2.
double FormStructure::popup_bg_alpha() const {
    return FormValues::number(form().child("popup_bg_alpha")).value_or(DEFAULT_POPUP_BG_ALPHA);
}

double FormStructure::popup_bg_color() const {
    return FormValues::number(form().child("popup_bg_color")).value_or(DEFAULT_POPUP_BG_COLOR);
}

// Builds a new list per call; each item shares ownership of the document and may outlive this
// record.
std::vector<FormItem> FormStructure::structure() const {
    std::vector<FormItem> items;
    for (pugi::xml_node item : form().child("structure").children("item")) items.emplace_back(_document, item);
    return items;
}

}  // namespace ambrix

/*
 * Reads one item element into typed values, looking each child up again on every call and keeping
 * no parsed copy. A missing child is a null node in pugixml, and FormValues reads that as empty
 * text, no number or false. Lookups such as font then size can therefore be chained without a
 * check at each level.
 */
#include "framework/forms/FormItem.hpp"

#include "framework/forms/FormValues.hpp"
#include "framework/forms/FormsDocument.hpp"

namespace ambrix {

namespace {

constexpr double DEFAULT_FRAMERATE = 12;
constexpr const char* FONT = "font";

std::optional<std::string> presentText(pugi::xml_node element) {
    auto value = FormValues::text(element);
    if (value.empty()) return std::nullopt;
    return value;
}

}  // namespace

// The node is only a handle into the document's memory, so it must come from this same document,
// which the shared pointer keeps alive.
FormItem::FormItem(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node item)
    : _document(std::move(document)), _item(item) {}

std::string FormItem::name() const { return FormValues::text(_item.child(FormsDocument::NAME)); }
bool FormItem::below() const { return FormValues::flag(_item.child("below")); }
// "0" is an offset of 0 and differs from an absent one, so callers must test the optional, not the
// number.
std::optional<double> FormItem::top() const { return FormValues::number(_item.child("top")); }
std::optional<double> FormItem::bottom() const { return FormValues::number(_item.child("bottom")); }
std::optional<double> FormItem::left() const { return FormValues::number(_item.child("left")); }
std::optional<double> FormItem::right() const { return FormValues::number(_item.child("right")); }

// "24" gives 24, while "0" and "-5" give 12, just as a missing element does.
double FormItem::framerate() const {
    auto value = FormValues::number(_item.child("framerate"));
    return value && *value > 0 ? *value : DEFAULT_FRAMERATE;
}

std::string FormItem::sound() const { return FormValues::text(_item.child("sound")); }
std::string FormItem::caption() const { return FormValues::text(_item.child("caption")); }

std::optional<std::string> FormItem::fontName() const { return presentText(_item.child(FONT).child(FormsDocument::NAME)); }
std::optional<double> FormItem::fontSize() const { return FormValues::number(_item.child(FONT).child("size")); }
std::optional<double> FormItem::fontColor() const { return FormValues::number(_item.child(FONT).child("color")); }
std::optional<std::string> FormItem::fontAlign() const { return presentText(_item.child(FONT).child("align")); }
bool FormItem::uppercase() const { return FormValues::flag(_item.child(FONT).child("uppercase")); }

}  // namespace ambrix

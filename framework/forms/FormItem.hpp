#pragma once
#include <memory>
#include <optional>
#include <string>

#include <pugixml.hpp>

namespace ambrix {

// One `item` of a form's `structure`: a layout element to build, with its placement and
// text settings. Read-only; it holds the document, so it stays valid on its own. Values
// whose default depends on the kind of element (caption, font) read as nothing when
// absent, empty or not a number, and the screen that builds the element fills them in.
class FormItem {
public:
    FormItem(std::shared_ptr<const pugi::xml_document> document, pugi::xml_node item);

    std::string name() const;
    // True: the element goes into the screen's below layer.
    bool below() const;
    // Offsets from the visible band's edges in design units; nothing when not anchored.
    std::optional<double> top() const;
    std::optional<double> bottom() const;
    std::optional<double> left() const;
    std::optional<double> right() const;
    // Frames per second of a clip; 12 unless a positive number is given.
    double framerate() const;
    std::string sound() const;
    std::string caption() const;

    std::optional<std::string> fontName() const;
    std::optional<double> fontSize() const;
    std::optional<double> fontColor() const;
    std::optional<std::string> fontAlign() const;
    bool uppercase() const;

private:
    std::shared_ptr<const pugi::xml_document> _document;
    pugi::xml_node _item;
};

}  // namespace ambrix

#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/depositary/FilterDescriptions.hpp"

namespace native {
class NativeDisplayObject;
}

namespace ambrix {

// One screen-layout record of a library symbol (or of one of its elements) with typed
// access to its keys, and its children wrapped in turn. The record is shared, never
// copied: a wrapper keeps the whole document it lies in alive and points at its node,
// and records are never changed by a reader, so any number of wrappers may read one.
// The child wrappers and the name index always match the record they were built from.
class VirtualDisplayObject {
public:
    using Record = nlohmann::json;
    using Child = std::shared_ptr<VirtualDisplayObject>;

    // Element kinds (`t`).
    static constexpr std::uint32_t KIND_CLIP = 0;
    static constexpr std::uint32_t KIND_BUTTON = 1;
    static constexpr std::uint32_t KIND_TEXT = 2;

    // Record keys.
    static constexpr const char* X = "x";
    static constexpr const char* Y = "y";
    static constexpr const char* DX_X = "dxX";
    static constexpr const char* DY_Y = "dyY";
    static constexpr const char* WIDTH = "w";
    static constexpr const char* HEIGHT = "h";
    static constexpr const char* SCALE_X = "sx";
    static constexpr const char* SCALE_Y = "sy";
    static constexpr const char* ROTATION = "r";
    static constexpr const char* CLASS_NAME = "cl";
    static constexpr const char* NAME = "n";
    static constexpr const char* KIND = "t";
    static constexpr const char* FRAMES = "nf";
    static constexpr const char* PARAMS = "pr";
    static constexpr const char* CHILDREN = "ch";
    static constexpr const char* FONT_NAME = "fn";
    static constexpr const char* FONT_SIZE = "fs";
    static constexpr const char* FONT_COLOR = "fc";
    static constexpr const char* FONT_ALIGN = "fa";
    static constexpr const char* TEXT = "txt";
    static constexpr const char* FILTERS = "ff";
    static constexpr const char* FILTER_CLASS = "class";

    // Empty until a record is set.
    VirtualDisplayObject() = default;
    // Over a new record converted from a live element (see convert()).
    explicit VirtualDisplayObject(native::NativeDisplayObject& element);

    // A new wrapper over `node`, a record inside `root` (the root itself when null).
    static Child cloneByObject(std::shared_ptr<const Record> root, const Record* node = nullptr);

    // The record of a live native element and of its recorded children. Buttons are
    // kind 1, text fields kind 2 (with their font, size, colour, alignment word, text and
    // an empty filter list: native text fields have no filters), everything else kind 0.
    // The class name is the symbol's name when Symbols made the node, else the node
    // type's generic name ("native::SimpleButton", "native::NativeMovieClip",
    // "native::NativeTextField", "native::Bitmap", "native::Sprite"). Unnamed nodes carry
    // the automatic name "instance1". Clips and containers get `nf` (a container has 1
    // frame), `pr` (their `params` object, their `className` and every other property)
    // and `ch`: unless they have parameters, their children from the bottom that have a
    // `className` or a name without "instance". A clip is sent to its first frame first.
    static Record convert(native::NativeDisplayObject& element);

    // The record; an empty object when none is set.
    const Record& object() const;
    // Sets the record and rebuilds the child wrappers and the name index from it.
    void setObject(std::shared_ptr<const Record> root, const Record* node = nullptr);

    std::uint32_t type() const;
    std::string text() const { return textAt(TEXT); }
    double x() const { return numberAt(X); }
    double y() const { return numberAt(Y); }
    double dxX() const { return numberAt(DX_X); }
    double dyY() const { return numberAt(DY_Y); }
    double width() const { return numberAt(WIDTH); }
    double height() const { return numberAt(HEIGHT); }
    double rotation() const { return numberAt(ROTATION); }  // degrees
    double scaleX() const { return numberAt(SCALE_X); }
    double scaleY() const { return numberAt(SCALE_Y); }
    std::string className() const { return textAt(CLASS_NAME); }
    std::string name() const { return textAt(NAME); }
    std::string fontName() const { return textAt(FONT_NAME); }
    double fontSize() const { return numberAt(FONT_SIZE); }
    double fontColor() const { return numberAt(FONT_COLOR); }
    std::string fontAlign() const { return textAt(FONT_ALIGN); }
    // The parameter object itself; an empty object when the record has none.
    const Record& params() const;
    // Not a number when the record has no frame count.
    double totalFrames() const;

    // A new list of the text field's filter descriptions, in order; records of other
    // filter classes are skipped.
    std::vector<FontFilterDescription> fontFilters() const;

    const std::vector<Child>& childrens() const { return _children; }
    // The direct child of that instance name (the later of two), or nothing.
    Child getChildrenByName(const std::string& name) const;

private:
    double numberAt(const char* key) const;
    std::string textAt(const char* key) const;
    void buildChildren();

    std::shared_ptr<const Record> _root;
    const Record* _record = nullptr;  // inside *_root
    std::vector<Child> _children;
    std::map<std::string, Child> _byName;
};

}  // namespace ambrix

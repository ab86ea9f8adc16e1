/*
 * Converts a live native display tree into a JSON record, and reads such records back through a
 * tree of wrappers. convert() works downward: it writes the common keys, then those that depend on
 * the kind, and calls itself for the children that recorded() lets through. Reading starts in
 * setObject(), which stores the shared root and the node and has buildChildren() wrap the child
 * records; the wrappers below share that root, so their node pointers stay valid. The getters look
 * their key up at each call and fall back to a default when it is missing or of another type.
 */
#include "framework/depositary/VirtualDisplayObject.hpp"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/Numbers.hpp"
#include "platform/native/Bitmap.hpp"
#include "platform/native/Capture.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/NativeTextField.hpp"
#include "platform/native/SimpleButton.hpp"

namespace ambrix {

using Record = VirtualDisplayObject::Record;

namespace {

// The name the art tool gives an element left unnamed; children named so are not recorded.
constexpr const char* AUTOMATIC_NAME = "instance1";
constexpr const char* AUTOMATIC_PREFIX = "instance";
// Dynamic properties of a clip that its record's parameters are made of.
constexpr const char* PARAMS_PROPERTY = "params";
constexpr const char* CLASS_NAME_PROPERTY = "className";

// Built once and kept until the program ends, so object() and params() can return a reference to
// it when they have nothing else to refer to.
const Record& emptyObject() {
    static const Record empty = Record::object();
    return empty;
}

// A missing key, or one of another type, reads as 0 or as empty text.
double numberIn(const Record& record, const char* key) {
    // On a JSON value that is not an object find() yields end(), so a list entry of the wrong type
    // reads as defaults instead of throwing.
    auto found = record.find(key);
    return found != record.end() && found->is_number() ? found->get<double>() : 0;
}

std::string textIn(const Record& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string classNameOf(const native::NativeDisplayObject& element) {
    if (!element.symbolName().empty()) return element.symbolName();
    if (dynamic_cast<const native::SimpleButton*>(&element)) return "native::SimpleButton";
    if (dynamic_cast<const native::NativeMovieClip*>(&element)) return "native::NativeMovieClip";
    if (dynamic_cast<const native::NativeTextField*>(&element)) return "native::NativeTextField";
    if (dynamic_cast<const native::Bitmap*>(&element)) return "native::Bitmap";
    return "native::Sprite";
}

const char* alignWord(pyrel::HAlign align) {
    switch (align) {
        case pyrel::HAlign::LEFT: return "left";
        case pyrel::HAlign::RIGHT: return "right";
        case pyrel::HAlign::CENTER: break;
    }
    return "center";
}

// The `className` property when it holds a value (neither null nor empty text).
const Record* classNameProperty(const native::NativeDisplayObject& element) {
    auto found = element.properties().find(CLASS_NAME_PROPERTY);
    if (found == element.properties().end() || found->is_null() || *found == "") return nullptr;
    return &*found;
}

// A clip's parameters: its `params` object, its `className`, then every other property.
Record paramsOf(const native::NativeDisplayObject& clip) {
    Record params = Record::object();
    const Record& properties = clip.properties();
    if (auto found = properties.find(PARAMS_PROPERTY); found != properties.end() && found->is_object())
        params = *found;
    // Written after the `params` object is copied, so the clip's own className replaces one inside
    // it. The loop below overrides equal keys likewise: `params` of {"a": 1} and a property a of 5
    // give a = 5. A `params` property that is not an object is left out.
    if (const Record* className = classNameProperty(clip)) params[CLASS_NAME_PROPERTY] = *className;
    for (const auto& [name, value] : properties.items()) {
        if (name != PARAMS_PROPERTY && name != CLASS_NAME_PROPERTY) params[name] = value;
    }
    return params;
}

// Children named in the art, or given a class name, are recorded; unnamed ones are not.
bool recorded(const native::NativeDisplayObject& child) {
    // Tested before the name, so a child still called "instance7" is recorded when it has a class
    // name.
    if (classNameProperty(child)) return true;
    return !child.name().empty() && child.name().find(AUTOMATIC_PREFIX) == std::string::npos;
}

}  // namespace

VirtualDisplayObject::VirtualDisplayObject(native::NativeDisplayObject& element) {
    setObject(std::make_shared<const Record>(convert(element)));
}

VirtualDisplayObject::Child VirtualDisplayObject::cloneByObject(std::shared_ptr<const Record> root, const Record* node) {
    auto wrapper = std::make_shared<VirtualDisplayObject>();
    wrapper->setObject(std::move(root), node);
    return wrapper;
}

Record VirtualDisplayObject::convert(native::NativeDisplayObject& element) {
    const bool button = dynamic_cast<const native::SimpleButton*>(&element) != nullptr;
    const auto* text = dynamic_cast<const native::NativeTextField*>(&element);
    auto* clip = dynamic_cast<native::NativeMovieClip*>(&element);
    // Moves the live clip itself, and before any measuring, so that the rectangles and the
    // children listed further down belong to the first frame, whichever frame the clip was on.
    if (clip) clip->gotoAndStop(1);

    // A text field covers its box, whatever its text.
    const platform::Rect own =
        text ? platform::Rect{0, 0, text->boxWidth(), text->boxHeight()} : native::Capture::localRect(element);
    const platform::Rect drawing = text ? own : native::Capture::drawingRect(element);
    // Measured as if unrotated: the scale applies, the rotation does not.
    const platform::Rect unrotated = platform::Matrix::scaling(element.scaleX(), element.scaleY()).bounds(own);
    // A list of pairs that each begin with a string becomes a JSON object. DX_X and DY_Y are the
    // corner of the drawing, not the origin: x = 50 with drawing.x = -10 gives 40. A box of 100 by
    // 20 at scale 2 by 1 is recorded as 200 by 20 even when the element is rotated. The rotation
    // is turned from radians into degrees, so pi / 2 becomes 90.
    Record record = {
        {X, element.x()},
        {Y, element.y()},
        {DX_X, element.x() + drawing.x},
        {DY_Y, element.y() + drawing.y},
        {WIDTH, unrotated.width},
        {HEIGHT, unrotated.height},
        {SCALE_X, element.scaleX()},
        {SCALE_Y, element.scaleY()},
        {ROTATION, element.rotation() * 180 / std::numbers::pi},
        {CLASS_NAME, classNameOf(element)},
        {NAME, element.name().empty() ? AUTOMATIC_NAME : element.name()},
        {KIND, button ? KIND_BUTTON : text ? KIND_TEXT : KIND_CLIP},
    };
    if (text) {
        record[FONT_NAME] = text->fontFamily();
        record[FONT_SIZE] = text->fontSize();
        record[FONT_COLOR] = text->color();
        record[FONT_ALIGN] = alignWord(text->align());
        record[TEXT] = text->text();
        record[FILTERS] = Record::array();  // native text fields carry no filters
        return record;
    }
    // Buttons and bitmaps end here, without frames, parameters or children. A bitmap still has
    // KIND_CLIP, so for its record buildChildren() finds no list and totalFrames() is not a
    // number.
    if (button || dynamic_cast<const native::Bitmap*>(&element)) return record;

    record[FRAMES] = clip ? clip->totalFrames() : 1;
    // A className alone makes this object non-empty, and then `ch` is written as an empty array.
    record[PARAMS] = paramsOf(element);
    Record children = Record::array();
    // A clip with parameters stands for itself: its children are not recorded.
    if (record[PARAMS].empty()) {
        for (const auto& child : element.children()) {
            if (recorded(*child)) children.push_back(convert(*child));
        }
    }
    record[CHILDREN] = std::move(children);
    return record;
}

const Record& VirtualDisplayObject::object() const { return _record != nullptr ? *_record : emptyObject(); }

void VirtualDisplayObject::setObject(std::shared_ptr<const Record> root, const Record* node) {
    _root = std::move(root);
    // The node must lie inside the root, because _root is what keeps it alive. _root is assigned
    // first, so a null node picks the new document and not the previous one.
    _record = node != nullptr ? node : _root.get();
    buildChildren();
}

void VirtualDisplayObject::buildChildren() {
    _children.clear();
    _byName.clear();
    if (type() != KIND_CLIP) return;  // buttons and text fields never have children
    auto list = object().find(CHILDREN);
    if (list == object().end() || !list->is_array()) return;
    for (const Record& entry : *list) {
        // The entry's address stays good because the wrappers read the document as const and each
        // child holds _root. cloneByObject() runs this method for the child too, so the whole
        // subtree is wrapped before setObject() returns.
        Child child = cloneByObject(_root, &entry);
        _children.push_back(child);
        _byName[child->name()] = child;  // a later child of the same name wins
    }
}

std::uint32_t VirtualDisplayObject::type() const { return platform::toUnsignedCount(numberAt(KIND)); }

const Record& VirtualDisplayObject::params() const {
    auto found = object().find(PARAMS);
    return found != object().end() && found->is_object() ? *found : emptyObject();
}

double VirtualDisplayObject::totalFrames() const {
    auto found = object().find(FRAMES);
    // Not a number, unlike the 0 of the other getters, keeps a missing count apart from a recorded
    // 0.
    return found != object().end() && found->is_number() ? found->get<double>()
                                                          : std::numeric_limits<double>::quiet_NaN();
}

std::vector<FontFilterDescription> VirtualDisplayObject::fontFilters() const {
    std::vector<FontFilterDescription> filters;
    auto list = object().find(FILTERS);
    if (list == object().end() || !list->is_array()) return filters;
    for (const Record& filter : *list) {
        // A filter without a class reads as empty text and matches neither branch, so it is
        // skipped.
        std::string kind = textIn(filter, FILTER_CLASS);
        if (kind == DropShadowFilterDescription::CLASS) {
            filters.emplace_back(DropShadowFilterDescription::fromJson(filter));
        } else if (kind == GlowFilterDescription::CLASS) {
            filters.emplace_back(GlowFilterDescription::fromJson(filter));
        }
    }
    return filters;
}

VirtualDisplayObject::Child VirtualDisplayObject::getChildrenByName(const std::string& name) const {
    auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second;
}

double VirtualDisplayObject::numberAt(const char* key) const { return numberIn(object(), key); }

std::string VirtualDisplayObject::textAt(const char* key) const { return textIn(object(), key); }

}  // namespace ambrix

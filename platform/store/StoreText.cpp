#include "platform/store/StoreText.hpp"

#include <cstddef>

#include "platform/core/JsonText.hpp"

namespace platform::store_text {

using nlohmann::json;

namespace {

enum class Shape { Whole, TooDeep, Malformed };

// Walks a text as the parser does, building nothing, only to measure how deep it nests;
// it stops at the first container past the limit. (The parser's own callback cannot
// stand in: with one set, the parser searches a container's members for a dropped one
// each time a member ends, which makes reading a long list quadratic.)
class NestingCheck final : public nlohmann::json_sax<json> {
public:
    Shape shape = Shape::Whole;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        shape = Shape::Malformed;
        return false;
    }

private:
    bool open() {
        if (++_depth <= MAX_DEPTH) return true;
        shape = Shape::TooDeep;
        return false;
    }
    bool close() {
        --_depth;
        return true;
    }

    int _depth = 0;
};

Shape shapeOf(const std::string& text) {
    NestingCheck check;
    json::sax_parse(text, &check);
    return check.shape;
}

std::optional<json> parsed(const std::string& text) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) return std::nullopt;
    return document;
}

}  // namespace

std::optional<json> read(const std::string& text) {
    switch (shapeOf(text)) {
        case Shape::Whole: return parsed(text);
        case Shape::TooDeep: return std::nullopt;
        case Shape::Malformed: break;
    }
    // Repaired only when the text does not read as it is: a valid one is never copied.
    const std::string repairedText = repairedUtf8(text);
    if (repairedText == text || shapeOf(repairedText) != Shape::Whole) return std::nullopt;
    return parsed(repairedText);
}

json repaired(const json& value) { return json::parse(jsonText(value)); }

}  // namespace platform::store_text

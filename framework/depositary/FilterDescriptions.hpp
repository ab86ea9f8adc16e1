#pragma once
#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace ambrix {

// The filters a text field of a screen layout carries, as plain descriptions: each
// property under the name the layout records it by, defaults where a record lacks one.
// Filling one from a filter record sets every property the record names and ignores
// its other keys (among them "class") and values of the wrong type.

namespace filterfields {

inline void read(const nlohmann::json& record, const char* key, double& field) {
    auto found = record.find(key);
    if (found != record.end() && found->is_number()) field = found->get<double>();
}

inline void read(const nlohmann::json& record, const char* key, bool& field) {
    auto found = record.find(key);
    if (found != record.end() && found->is_boolean()) field = found->get<bool>();
}

inline void read(const nlohmann::json& record, const char* key, std::uint32_t& field) {
    auto found = record.find(key);
    if (found != record.end() && found->is_number() && found->get<double>() >= 0)
        field = static_cast<std::uint32_t>(found->get<double>());
}

}  // namespace filterfields

struct DropShadowFilterDescription {
    static constexpr const char* CLASS = "DropShadowFilter";

    double alpha = 1;     // 0 to 1
    double angle = 45;    // degrees
    double blurX = 4;     // pixels
    double blurY = 4;
    std::uint32_t color = 0;  // 0xRRGGBB
    double distance = 4;  // pixels
    bool hideObject = false;
    bool inner = false;
    bool knockout = false;
    double quality = 1;   // blur passes
    double strength = 1;

    static DropShadowFilterDescription fromJson(const nlohmann::json& record) {
        using filterfields::read;
        DropShadowFilterDescription d;
        read(record, "alpha", d.alpha);
        read(record, "angle", d.angle);
        read(record, "blurX", d.blurX);
        read(record, "blurY", d.blurY);
        read(record, "color", d.color);
        read(record, "distance", d.distance);
        read(record, "hideObject", d.hideObject);
        read(record, "inner", d.inner);
        read(record, "knockout", d.knockout);
        read(record, "quality", d.quality);
        read(record, "strength", d.strength);
        return d;
    }
};

struct GlowFilterDescription {
    static constexpr const char* CLASS = "GlowFilter";

    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    std::uint32_t color = 0xFF0000;
    bool inner = false;
    bool knockout = false;
    double quality = 1;
    double strength = 2;

    static GlowFilterDescription fromJson(const nlohmann::json& record) {
        using filterfields::read;
        GlowFilterDescription d;
        read(record, "alpha", d.alpha);
        read(record, "blurX", d.blurX);
        read(record, "blurY", d.blurY);
        read(record, "color", d.color);
        read(record, "inner", d.inner);
        read(record, "knockout", d.knockout);
        read(record, "quality", d.quality);
        read(record, "strength", d.strength);
        return d;
    }
};

using FontFilterDescription = std::variant<DropShadowFilterDescription, GlowFilterDescription>;

}  // namespace ambrix
